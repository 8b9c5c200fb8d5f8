#include "app/App.h"

#include "app/Windows.h"
#include "ui/common/Message.h"
#include "ui/common/WindowStyle.h"
#include "ui/editor/EditorWindow.h"

#include <QApplication>

#include <utility>

namespace tintwright::app {
namespace {

std::function<void()> &endProcessHook()
{
    static std::function<void()> hook;
    return hook;
}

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
        editor->openTheme(arguments.at(1));
    else if (arguments.size() > 2)
        ui::showError(editor,
                      QStringLiteral("Tintwright opens one theme file at a time, not %1. Nothing was opened.")
                          .arg(arguments.size() - 1));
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

void setEndProcessHook(std::function<void()> hook)
{
    endProcessHook() = std::move(hook);
}

} // namespace tintwright::app
