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

void openEveryWindow()
{
    QElapsedTimer timer;
    timer.start();
    app::show<ui::Hexform>();
    app::show<ui::Compile>(); // its load step brings up the packager
    app::show<ui::P1>();
    app::show<ui::P2>();
    app::show<ui::PPD>();
    app::show<ui::About>();
    QCoreApplication::processEvents(); // lay out and paint them
    QTextStream(stderr) << "all windows: " << timer.nsecsElapsed() / 1000 << " us\n";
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
