// Starts and ends the program as main() does, ending after the editor's first
// paint. With --all it then opens every other window once before it ends. Under
// callgrind (bench/run.sh callgrind) it dumps the counts after each part.
#include "FirstPaint.h"
#include "app/App.h"
#include "app/Windows.h"
#include "ui/about/AboutWindow.h"
#include "ui/colourfinder/ColourFinder.h"
#include "ui/editor/EditorWindow.h"
#include "ui/startup/PicturePageOne.h"
#include "ui/startup/PicturePageTwo.h"
#include "ui/startup/SplashPreview.h"
#include "ui/themetext/ThemeTextWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define PART_DONE(name) CALLGRIND_DUMP_STATS_AT(name)
#else
#define PART_DONE(name)
#endif

using namespace tintwright;

namespace {

template <class Window> void open(QElapsedTimer &timer, QStringList &parts, const char *name)
{
    const qint64 before = timer.nsecsElapsed();
    app::show<Window>();
    QCoreApplication::processEvents(); // lay out and paint it
    PART_DONE(name);
    parts << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg((timer.nsecsElapsed() - before) / 1000);
}

void openEveryWindow()
{
    QElapsedTimer timer;
    timer.start();
    QStringList parts;
    open<ui::ColourFinder>(timer, parts, "colour finder");
    open<ui::ThemeTextWindow>(timer, parts, "theme text + packager"); // its load step brings up the packager
    open<ui::PicturePageOne>(timer, parts, "chooser page 1");
    open<ui::PicturePageTwo>(timer, parts, "chooser page 2");
    open<ui::SplashPreview>(timer, parts, "splash preview");
    open<ui::AboutWindow>(timer, parts, "about");
    QTextStream(stderr) << "all windows: " << timer.nsecsElapsed() / 1000 << " us ("
                        << parts.join(QLatin1String(", ")) << ")\n";
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const bool all = QCoreApplication::arguments().contains(QStringLiteral("--all"));
    app::start();
    FirstPaint done(app::existing<ui::EditorWindow>(), [all] {
        PART_DONE("editor up to its first paint");
        if (all)
            openEveryWindow();
        QCoreApplication::exit(0);
    });
    return app::finish(QApplication::exec());
}
