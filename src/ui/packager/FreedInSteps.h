// Frees what the packager's lists let go of a batch at a time on the event
// loop: 100,000 entries freed at once hold the window up (bench/README.md).
#pragma once

#include <QTimer>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tintwright::ui {

// At most this many items are freed in one pass of the event loop.
inline constexpr std::size_t freedPerStep = 2000;

template <class T> class FreedInSteps
{
public:
    FreedInSteps()
    {
        m_next.setInterval(0);
        QObject::connect(&m_next, &QTimer::timeout, [this] { freeSome(); });
    }
    FreedInSteps(const FreedInSteps &) = delete;
    FreedInSteps &operator=(const FreedInSteps &) = delete;

    // Takes `items` over, leaving them empty, and frees them soon.
    void take(std::vector<T> &items)
    {
        if (items.empty())
            return;
        m_gone.push_back(std::move(items));
        items = {};
        m_next.start();
    }

private:
    void freeSome()
    {
        std::size_t budget = freedPerStep;
        while (budget > 0 && !m_gone.empty()) {
            std::vector<T> &items = m_gone.back();
            const std::size_t freed = std::min(budget, items.size());
            items.resize(items.size() - freed);
            budget -= freed;
            if (items.empty())
                m_gone.pop_back();
        }
        if (m_gone.empty())
            m_next.stop();
    }

    std::vector<std::vector<T>> m_gone;
    QTimer m_next;
};

} // namespace tintwright::ui
