#include "ui/packager/ArchiverWatch.h"

#include <QWinEventNotifier>

namespace tintwright::ui {

ArchiverWatch::ArchiverWatch(platform::WatchedProcess process, QObject *parent)
    : QObject(parent)
    , m_process(std::move(process))
{
    // The process's handle is signalled once it has ended.
    auto *notifier = new QWinEventNotifier(m_process.endHandle(), this);
    m_notifier = notifier;
    connect(notifier, &QWinEventNotifier::activated, this, &ArchiverWatch::processEnded);
}

void ArchiverWatch::processEnded()
{
    static_cast<QWinEventNotifier *>(m_notifier)->setEnabled(false);
    // WinZip writes no text: only the exit code comes back.
    const platform::ProcessEnd end = m_process.finish(0);
    emit ended(end);
    deleteLater();
}

} // namespace tintwright::ui
