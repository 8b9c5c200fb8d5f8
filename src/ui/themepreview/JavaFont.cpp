#include "ui/themepreview/JavaFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>

#include <array>

namespace tintwright::ui {
namespace {

struct LogicalName
{
    const char *name; // lower case, as Java compares them
    const char *logical;
    const char *linuxPattern;  // what Java asks fontconfig for
    const char *windowsFamily; // what Java's font configuration names
};

constexpr std::array<LogicalName, 5> logicalNames{{
    {"dialog", "Dialog", "sans-serif", "Arial"},
    {"sansserif", "SansSerif", "sans-serif", "Arial"},
    {"serif", "Serif", "serif", "Times New Roman"},
    {"monospaced", "Monospaced", "monospace", "Courier New"},
    {"dialoginput", "DialogInput", "monospace", "Courier New"},
}};

// Fontconfig names a family offered by two foundries "Family [Foundry]".
QString withoutFoundry(QString family)
{
    const qsizetype bracket = family.indexOf(QStringLiteral(" ["));
    if (bracket > 0 && family.endsWith(u']'))
        family.truncate(bracket);
    return family;
}

QString installedFamily(const QString &name)
{
    if (name.isEmpty())
        return {};
    for (const QString &family : QFontDatabase::families()) {
        const QString plain = withoutFoundry(family);
        if (plain.compare(name, Qt::CaseInsensitive) == 0)
            return plain;
    }
    return {};
}

QString platformSans()
{
    return withoutFoundry(QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family());
}

// The family behind a logical name on this system; the system's own sans
// where that is missing.
QString systemFamily(const LogicalName &logical)
{
#ifdef Q_OS_WIN
    const QString family = installedFamily(QString::fromLatin1(logical.windowsFamily));
    return family.isEmpty() ? platformSans() : family;
#else
    // Fontconfig's answer for the generic name, as Java asks it.
    QFont font;
    font.setFamilies({QString::fromLatin1(logical.linuxPattern)});
    const QString family = withoutFoundry(QFontInfo(font).family());
    return installedFamily(family).isEmpty() ? platformSans() : family;
#endif
}

JavaFontFamily logicalFamily(const LogicalName &logical)
{
    return {QString::fromLatin1(logical.logical), systemFamily(logical), false};
}

} // namespace

namespace {

JavaFontFamily lookUp(const QString &name)
{
    for (const LogicalName &logical : logicalNames)
        if (name.compare(QLatin1String(logical.name), Qt::CaseInsensitive) == 0)
            return logicalFamily(logical);
    if (const QString family = installedFamily(name); !family.isEmpty())
        return {QString(), family, false};
    JavaFontFamily dialog = logicalFamily(logicalNames[0]);
    dialog.replaced = true;
    return dialog;
}

} // namespace

JavaFontFamily javaFontFamily(const QString &name)
{
    // Every edit of the theme asks again; the font database's list of
    // families is long and asking fontconfig is slow. The answers hold until
    // the system's fonts change.
    static QHash<QString, JavaFontFamily> known;
    static const QMetaObject::Connection forget =
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [] { known.clear(); });
    Q_UNUSED(forget);
    auto found = known.constFind(name);
    if (found == known.constEnd()) {
        if (known.size() > 1000)
            known.clear();
        found = known.insert(name, lookUp(name));
    }
    return *found;
}

QFont javaFont(const QString &family, const FontShape &shape)
{
    QFont font;
    font.setFamilies({family});
    font.setPixelSize(shape.drawnPixelSize);
    font.setBold(shape.bold);
    font.setItalic(shape.italic);
    // Java draws what the family has; a substitute family would change the
    // widths the client lays out with.
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

MetalDefaultFont metalDefaultFont(FontGroup group)
{
    switch (group) {
    case FontGroup::ControlText:
    case FontGroup::MenuText:
    case FontGroup::WindowTitle:
        return {true, 12};
    case FontGroup::SystemText:
    case FontGroup::UserText:
        break;
    case FontGroup::SubText:
        return {false, 10};
    }
    return {false, 12};
}

bool readByClient(FontGroup group)
{
    // "Tabs and window labels" and "results list font in 1.4"; the others
    // say "nothing in 1.4".
    return group == FontGroup::ControlText || group == FontGroup::UserText;
}

} // namespace tintwright::ui
