// Renders the theme preview for the README: two contrasting themes and the
// editor's initial values. Usage: themepreview OUTPUT_FOLDER (offscreen is fine).
#include "app/Windows.h"
#include "theme/ThemeCatalogue.h"
#include "ui/editor/EditorWindow.h"
#include "ui/themepreview/ThemePreviewWindow.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

using namespace tintwright;
namespace Catalogue = theme::ThemeCatalogue;

namespace {

struct Theme
{
    const char *name;
    // The 47 values in theme text order.
    std::array<const char *, Catalogue::fieldCount> values;
};

// Warm and light against cool and blue; every value valid, one font name
// that the system lacks in each, to show the fallback caption.
const Theme themes[] = {
    {"ember", {"7A2E0E",      "D9782D", "F6C28B", "5C4033",       "A88B77", "EFE3D3", // roles
               "FCEBD6",      "F6D3A8", "EFB97E", "E59A5A",       "D07838", "B0582A", // window 1-6
               "8E4324",      "6E321C", "F2E6C8", "C9B38A",       "9A8466", "5E4E3C", // window 7-12
               "E8C9A0",      "FFFAF2", "F7EBDA", "A01818",       "FFF0DC", "D9A066",
               "D8C2A8",      "FBF1E4",           // table, search
               "F1E0CA",      "7B3FA0", "1F6F3F", //
               "DejaVu Sans", "1",      "9",      "DejaVu Serif", "1",      "10",
               "DejaVu Sans", "0",      "9", // fonts
               "verdana",     "0",      "10",     "georgia",      "1",      "12",
               "Nimbus Sans", "0",      "9"}},
    {"harbour", {"1F3A68",           "5A8AD0", "A8C8F0", "3C4658",       "8A96AA", "C8D2E0", // roles
                 "E6EEF8",           "C8DAF0", "A4C0E6", "7EA2D8",       "5A84C4", "3C68AC", // window 1-6
                 "2A5090",           "1C3A70", "D0F0EC", "90D0C8",       "50A8A0", "207870", // window 7-12
                 "9FB4D4",           "EEF3FA", "DCE5F2", "C02030",       "E0ECFF", "6F92C8",
                 "A8B8D0",           "D8E2F0",           // table, search
                 "C0CEE4",           "8A2BE2", "007A5E", //
                 "Nimbus Sans",      "0",      "10",     "Nimbus Sans",  "1",      "10",
                 "DejaVu Sans Mono", "0",      "9", // fonts
                 "tahoma",           "0",      "10",     "Nimbus Roman", "1",      "13",
                 "URW Gothic",       "0",      "9"}},
};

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
    bool ok = save(preview, output, QStringLiteral("initial"));
    const auto fields = Catalogue::fieldsInTextOrder();
    for (const Theme &theme : themes) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            editor->setText(fields[i], QString::fromLatin1(theme.values[i]));
        ok &= save(preview, output, QString::fromLatin1(theme.name));
    }
    app::destroyAll();
    return ok ? 0 : 1;
}
