#include "app/App.h"

#include "app/Windows.h"
#include "platform/LeakCheck.h"
#include "ui/common/Message.h"
#include "ui/common/WindowStyle.h"
#include "ui/editor/EditorWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tintwright::app {
namespace {

std::function<void()> &endProcessHook()
{
    static std::function<void()> hook;
    return hook;
}

// Runs `action` once, as soon as `window` is on the screen. A message box
// opened before that is placed before the window manager has placed the
// window, away from it; after it, the box opens centred over the window.
class WhenOnScreen : public QObject
{
public:
    WhenOnScreen(QWidget *window, std::function<void()> action)
        : QObject(window)
        , m_window(window)
        , m_action(std::move(action))
    {
        QWindow *handle = window->windowHandle();
        if (!handle || handle->isExposed())
            run();
        else
            handle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            run();
        }
        return false;
    }

private:
    void run()
    {
        // After the turn of the event loop that shows the window, so that
        // it is painted before a modal box's own loop starts.
        QMetaObject::invokeMethod(m_window, std::move(m_action), Qt::QueuedConnection);
        deleteLater();
    }

    QWidget *m_window;
    std::function<void()> m_action;
};

} // namespace

void start(const QStringList &arguments)
{
    // The process ends only through endProcess(); closing the last visible
    // window (the packager, say) must not quit behind the user's back.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("Tintwright"));
    QApplication::setApplicationVersion(QStringLiteral(TINTWRIGHT_VERSION));
    ui::setUpApplicationLook();
    ui::EditorWindow *editor = show<ui::EditorWindow>();
    if (arguments.size() == 2)
        new WhenOnScreen(editor, [editor, path = arguments.at(1)] { editor->openTheme(path); });
    else if (arguments.size() > 2)
        new WhenOnScreen(editor, [editor, count = arguments.size() - 1] {
            ui::showError(
                editor,
                QStringLiteral("Tintwright opens one theme file at a time, not %1. Nothing was opened.")
                    .arg(count));
        });
}

void endProcess()
{
    if (const auto &hook = endProcessHook()) {
        hook();
        return;
    }
    // exit(), not quit(): quit() would first ask every window to close and so
    // run their close handlers, which ask the quit question again.
    QCoreApplication::exit(0);
}

int finish(int status)
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (platform::leakChecked || clipboard->ownsClipboard() || clipboard->ownsSelection() ||
        clipboard->ownsFindBuffer())
        return status;
    std::fflush(nullptr);
    std::_Exit(status);
}

void setEndProcessHook(std::function<void()> hook)
{
    endProcessHook() = std::move(hook);
}

} // namespace tintwright::app
