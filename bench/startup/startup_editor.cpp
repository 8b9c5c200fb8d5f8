// Starts the program as main() does and ends after the editor's first paint.
// With --all it then opens every other window once before it ends.
#include "FirstPaint.h"
#include "app/App.h"
#include "app/Windows.h"
#include "ui/about/About.h"
#include "ui/colourfinder/Hexform.h"
#include "ui/editor/F.h"
#include "ui/startup/P1.h"
#include "ui/startup/P2.h"
#include "ui/startup/PPD.h"
#include "ui/themetext/Compile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

using namespace tintwright;

namespace {

template <class Window> void open(QElapsedTimer &timer, QStringList &parts, const char *name)
{
    const qint64 before = timer.nsecsElapsed();
    app::show<Window>();
    QCoreApplication::processEvents(); // lay out and paint it
    parts << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg((timer.nsecsElapsed() - before) / 1000);
}

void openEveryWindow()
{
    QElapsedTimer timer;
    timer.start();
    QStringList parts;
    open<ui::Hexform>(timer, parts, "Hexform");
    open<ui::Compile>(timer, parts, "Compile+Form1"); // its load step brings up the packager
    open<ui::P1>(timer, parts, "P1");
    open<ui::P2>(timer, parts, "P2");
    open<ui::PPD>(timer, parts, "PPD");
    open<ui::About>(timer, parts, "About");
    QTextStream(stderr) << "all windows: " << timer.nsecsElapsed() / 1000 << " us ("
                        << parts.join(QLatin1String(", ")) << ")\n";
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const bool all = QCoreApplication::arguments().contains(QStringLiteral("--all"));
    app::start();
    FirstPaint done(app::existing<ui::F>(), [all] {
        if (all)
            openEveryWindow();
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}
