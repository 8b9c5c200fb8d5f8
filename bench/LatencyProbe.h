// How long the window stays unresponsive: a timer that should tick every
// millisecond, and the longest gap between two of its ticks while something
// runs. A gap is what a user feels as a frozen window; a frame is 16 ms.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

class LatencyProbe
{
public:
    LatencyProbe()
    {
        m_ticks.setInterval(1);
        QObject::connect(&m_ticks, &QTimer::timeout, [this] { tick(); });
    }

    // Starts measuring; `work` runs from the event loop, as a user's action
    // does, and the loop goes on for `afterMs` milliseconds after it.
    template <class Work> double longestGapMs(Work work, int afterMs)
    {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
        m_ticks.start();
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            work();
            QTimer::singleShot(afterMs, &loop, &QEventLoop::quit);
        });
        loop.exec();
        m_ticks.stop();
        tick();
        return double(m_longest) / 1e6;
    }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }

    QTimer m_ticks;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};
