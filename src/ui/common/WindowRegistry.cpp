#include "ui/common/WindowRegistry.h"

#include "platform/LeakCheck.h"

#include <QApplication>
#include <QByteArray>
#include <QHash>
#include <QWindow>

#include <utility>

namespace tintwright::ui {
namespace {

QHash<QByteArray, QPointer<QWidget>> &registry()
{
    static QHash<QByteArray, QPointer<QWidget>> windows;
    return windows;
}

// Top-level windows by the time they were last active, the latest first.
QList<QPointer<QWidget>> &activationOrder()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

void noteActivation(QWindow *activated)
{
    if (!activated)
        return;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->windowHandle() == activated) {
            QList<QPointer<QWidget>> &order = activationOrder();
            order.removeIf([window](const QPointer<QWidget> &seen) { return !seen || seen == window; });
            order.prepend(window);
            return;
        }
    }
}

} // namespace

namespace detail {

QPointer<QWidget> &slot(const char *className)
{
    static const bool cleanupConnected = [] {
        if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            // When the event loop ends, the process ends, and the system
            // takes the windows back faster than deleting them one by one
            // (bench/README.md); only a leak checker needs them deleted.
            if (platform::leakChecked)
                QObject::connect(application, &QCoreApplication::aboutToQuit, application, &destroyAll);
            QObject::connect(application, &QGuiApplication::focusWindowChanged, application, &noteActivation);
        }
        return true;
    }();
    Q_UNUSED(cleanupConnected);
    return registry()[QByteArray(className)];
}

} // namespace detail

void keepWindow(QWidget *window)
{
    detail::slot(window->metaObject()->className()) = window;
}

void bringToFront(QWidget *window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

QWidget *lastActiveWindow()
{
    for (const QPointer<QWidget> &window : std::as_const(activationOrder())) {
        if (window && window->isVisible())
            return window;
    }
    return nullptr;
}

void destroyAll()
{
    // Take the list first: deleting a window may touch the registry.
    const auto windows = std::exchange(registry(), {});
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
}

} // namespace tintwright::ui
