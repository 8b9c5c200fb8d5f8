#include "theme/ThemeText.h"

#include <initializer_list>

namespace tintwright::theme {
namespace {

// The second header line; the version goes where %1 stands.
constexpr char versionLine[] = "# Theme Created With Tintwright %1.";

// Every fixed line of the theme text, written once, and where the values go:
// each section's fixed lines come first, then the next `values` entries of the
// catalogue, each as its key prefix followed by its value.
struct Section
{
    std::initializer_list<const char *> lines;
    int values;
};

constexpr char nothingHere[] = "# nothing in 1.4 or 1.3";

constexpr Section sections[] = {
    {{"##############", versionLine, "# A Qorvell Product.", "##############", "", ""},
     ThemeCatalogue::colourCount},
    {{"", "", "#######################", "", "# Tabs and window labels"}, 3},
    {{"", "# nothing in 1.4, results list File Title and Library folder names in 1.3"}, 3},
    {{"", "# results list font in 1.4, results list details in 1.3"}, 3},
    {{"", nothingHere}, 3},
    {{"", nothingHere}, 3},
    {{"", nothingHere}, 3},
};

constexpr int valueCount()
{
    int count = 0;
    for (const Section &section : sections)
        count += section.values;
    return count;
}
static_assert(valueCount() == ThemeCatalogue::fieldCount, "every value has its place, once");

} // namespace

QString assembleThemeText(const QString &versionText, const ThemeValues &values)
{
    const auto fields = ThemeCatalogue::fieldsInTextOrder();
    const QString lineEnd = QStringLiteral("\r\n");
    QString text;
    std::size_t next = 0;
    for (const Section &section : sections) {
        for (const char *line : section.lines) {
            if (line == versionLine)
                text += QString::fromLatin1(line).arg(versionText);
            else
                text += QString::fromLatin1(line);
            text += lineEnd;
        }
        for (int i = 0; i < section.values; ++i, ++next)
            text += QString::fromLatin1(fields[next].keyPrefix) + values[next] + lineEnd;
    }
    return text;
}

} // namespace tintwright::theme
