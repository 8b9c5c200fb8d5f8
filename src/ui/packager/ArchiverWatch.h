// Watches a started archiver until it ends, without holding up the window:
// the end of its process arrives as an event, like a click. One file per
// system: a descriptor's notifier on Unix, the process handle's on Windows.
#pragma once

#include "platform/Process.h"

#include <QObject>

namespace tintwright::ui {

class ArchiverWatch : public QObject
{
    Q_OBJECT

public:
    // Watches `process`, which must be watched (process.watched()).
    // Destroying the watch leaves the process running to its end.
    ArchiverWatch(platform::WatchedProcess process, QObject *parent);

Q_SIGNALS:
    // The archiver has ended; the watch deletes itself afterwards.
    void ended(const tintwright::platform::ProcessEnd &end);

private:
    void processEnded();

    platform::WatchedProcess m_process;
    QObject *m_notifier = nullptr; // this system's notifier of the end
};

} // namespace tintwright::ui
