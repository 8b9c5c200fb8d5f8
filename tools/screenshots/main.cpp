// Renders every window of the program in its initial state into PNG files
// for the README. Usage: screenshots OUTPUT_FOLDER (offscreen is fine).
#include "app/App.h"
#include "app/Windows.h"
#include "ui/about/About.h"
#include "ui/colourfinder/Hexform.h"
#include "ui/editor/F.h"
#include "ui/packager/Form1.h"
#include "ui/startup/P1.h"
#include "ui/startup/P2.h"
#include "ui/startup/PPD.h"
#include "ui/themetext/Compile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

using namespace tintwright;

namespace {

bool save(QWidget *window, const QDir &folder, const QString &name)
{
    QCoreApplication::processEvents();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(path)) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        return false;
    }
    QTextStream(stdout) << path << '\n';
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: screenshots OUTPUT_FOLDER\n";
        return 2;
    }
    QDir output(QDir(arguments.at(1)).absolutePath());
    output.mkpath(QStringLiteral("."));

    // The program writes and reads splash.gif in its current folder.
    QTemporaryDir scratch;
    QDir::setCurrent(scratch.path());
    QFile::copy(QStringLiteral(":/assets/pic3.gif"), QStringLiteral("splash.gif"));

    app::start();
    bool ok = save(app::existing<ui::F>(), output, QStringLiteral("editor"));
    ok &= save(app::show<ui::Hexform>(), output, QStringLiteral("colourfinder"));
    auto *compile = app::show<ui::Compile>();
    compile->Go_Click();
    ok &= save(compile, output, QStringLiteral("themetext"));
    ok &= save(app::show<ui::Form1>(), output, QStringLiteral("packager"));
    ok &= save(app::show<ui::P1>(), output, QStringLiteral("chooser1"));
    ok &= save(app::show<ui::P2>(), output, QStringLiteral("chooser2"));
    auto *preview = app::show<ui::PPD>();
    preview->loadSplash();
    ok &= save(preview, output, QStringLiteral("preview"));
    ok &= save(app::show<ui::About>(), output, QStringLiteral("about"));
    app::destroyAll();
    return ok ? 0 : 1;
}
