// Renders every window of the program in its initial state into PNG files
// for the README. Usage: screenshots OUTPUT_FOLDER (offscreen is fine).
#include "app/App.h"
#include "app/Windows.h"
#include "ui/about/AboutWindow.h"
#include "ui/colourfinder/ColourFinder.h"
#include "ui/editor/EditorWindow.h"
#include "ui/packager/PackagerWindow.h"
#include "ui/startup/PicturePageOne.h"
#include "ui/startup/PicturePageTwo.h"
#include "ui/startup/SplashPreview.h"
#include "ui/themetext/ThemeTextWindow.h"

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
    bool ok = save(app::existing<ui::EditorWindow>(), output, QStringLiteral("editor"));
    ok &= save(app::show<ui::ColourFinder>(), output, QStringLiteral("colourfinder"));
    auto *compile = app::show<ui::ThemeTextWindow>();
    compile->compile();
    ok &= save(compile, output, QStringLiteral("themetext"));
    auto *packager = app::show<ui::PackagerWindow>();
    while (packager->listing())
        QCoreApplication::processEvents();
    ok &= save(packager, output, QStringLiteral("packager"));
    ok &= save(app::show<ui::PicturePageOne>(), output, QStringLiteral("chooser1"));
    ok &= save(app::show<ui::PicturePageTwo>(), output, QStringLiteral("chooser2"));
    auto *preview = app::show<ui::SplashPreview>();
    preview->loadSplash();
    ok &= save(preview, output, QStringLiteral("preview"));
    ok &= save(app::show<ui::AboutWindow>(), output, QStringLiteral("about"));
    app::destroyAll();
    return ok ? 0 : 1;
}
