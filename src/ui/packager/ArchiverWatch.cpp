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
    m_notifier = new QSocketNotifier(m_process.endDescriptor(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ArchiverWatch::processEnded);
}

void ArchiverWatch::processEnded()
{
    m_notifier->setEnabled(false);
    const platform::ProcessEnd end = m_process.finish(OutputBytes);
    emit ended(end);
    deleteLater();
}

} // namespace tintwright::ui
