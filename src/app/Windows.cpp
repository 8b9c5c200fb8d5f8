/*
 * Keeps one window per class name in a registry of guarded pointers. slot() hands out the entry
 * for a class, bringToFront() shows a window, and destroyAll() empties the registry and deletes
 * every window in it.
 */
#include "app/Windows.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>

#include <utility>

namespace tintwright::app {
namespace {

QHash<QByteArray, QPointer<QWidget>> &registry()
{
    static QHash<QByteArray, QPointer<QWidget>> windows;
    return windows;
}

} // namespace

namespace detail {

QPointer<QWidget> &slot(const char *className)
{
    // Connected once, at the first lookup. It is connected only if an application object exists by
    // then.
    static const bool cleanupConnected = [] {
        if (auto *application = QCoreApplication::instance())
            QObject::connect(application, &QCoreApplication::aboutToQuit, application, &destroyAll);
        return true;
    }();
    Q_UNUSED(cleanupConnected);
    return registry()[QByteArray(className)];
}

void bringToFront(QWidget *window)
{
    // Clears only the minimized flag, so a maximized or full-screen window keeps that state.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace detail

void destroyAll()
{
    // Take the list first: deleting a window may touch the registry.
    const auto windows = std::exchange(registry(), {});
    // A pointer to a window already deleted reads as null, and deleting null does nothing.
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
}

} // namespace tintwright::app
