#include "ui/packager/ArchiverWatch.h"

#include <QSocketNotifier>

namespace tintwright::ui {
namespace {

// Enough for the last lines of any message; a program that writes more only
// shows its end.
constexpr std::size_t OutputBytes = 4096;

} // namespace

ArchiverWatch::ArchiverWatch(platform::WatchedProcess process, QObject *parent)
    : QObject(parent)
    , m_process(std::move(process))
{
    // The end descriptor becomes readable once the process has ended.
    auto *notifier = new QSocketNotifier(m_process.endDescriptor(), QSocketNotifier::Read, this);
    m_notifier = notifier;
    connect(notifier, &QSocketNotifier::activated, this, &ArchiverWatch::processEnded);
}

void ArchiverWatch::processEnded()
{
    static_cast<QSocketNotifier *>(m_notifier)->setEnabled(false);
    const platform::ProcessEnd end = m_process.finish(OutputBytes);
    emit ended(end);
    deleteLater();
}

} // namespace tintwright::ui
