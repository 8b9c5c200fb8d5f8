// Renders the theme preview for the README: the example themes and the
// editor's initial values, and writes each example as the program saves it
// (theme-NAME.txt), for Swing's rendering beside it (tests/swing/run.sh png).
// Usage: themepreview OUTPUT_FOLDER (offscreen is fine).
#include "ExampleThemes.h"
#include "app/Windows.h"
#include "io/TextFileSaver.h"
#include "theme/ThemeCatalogue.h"
#include "theme/ThemeText.h"
#include "ui/editor/EditorWindow.h"
#include "ui/themepreview/ThemePreviewWindow.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

using namespace tintwright;
namespace Catalogue = theme::ThemeCatalogue;

namespace {

bool save(QWidget *window, const QDir &folder, const QString &name)
{
    // The preview reads the editor's values one turn of the event loop later.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QString path = folder.filePath(QStringLiteral("themepreview-%1.png").arg(name));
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
        QTextStream(stderr) << "usage: themepreview OUTPUT_FOLDER\n";
        return 2;
    }
    QDir output(QDir(arguments.at(1)).absolutePath());
    output.mkpath(QStringLiteral("."));

    auto *editor = app::window<ui::EditorWindow>();
    auto *preview = app::show<ui::ThemePreviewWindow>();
    // The offscreen screen is small; the pictures show the whole sample.
    preview->resize(preview->fullSize());
    bool ok = save(preview, output, QStringLiteral("initial"));
    const auto fields = Catalogue::fieldsInTextOrder();
    for (const tools::ExampleTheme &theme : tools::exampleThemes) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            editor->setText(fields[i], QString::fromLatin1(theme.values[i]));
        ok &= save(preview, output, QString::fromLatin1(theme.name));
        theme::ThemeValues values;
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = QString::fromLatin1(theme.values[i]);
        const QString themeFile =
            output.filePath(QStringLiteral("theme-%1.txt").arg(QString::fromLatin1(theme.name)));
        if (io::saveText(theme::assembleThemeText(QStringLiteral("1.0"), values), themeFile)) {
            QTextStream(stderr) << "cannot write " << themeFile << '\n';
            ok = false;
        }
    }
    app::destroyAll();
    return ok ? 0 : 1;
}
