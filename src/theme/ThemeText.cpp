#include "theme/ThemeText.h"

#include <initializer_list>

namespace tintwright::theme {
namespace {

// The second header line; the version goes where %1 stands.
constexpr char versionLine[] = "# Theme Created With Tintwright %1.";

// Every fixed line of the theme text, written once, and where the values go:
// the header, then the colours; then each font group's comment lines, then
// its values. Each value is written as its key prefix followed by the value.
constexpr char nothingHere[] = "# nothing in 1.4 or 1.3";

constexpr std::initializer_list<const char *> header = {"##############", versionLine, "# A Qorvell Product.",
                                                        "##############", "",          ""};

// Before each font group, in catalogue order.
constexpr std::initializer_list<const char *> fontGroupLines[] = {
    {"", "", "#######################", "", "# Tabs and window labels"},
    {"", "# nothing in 1.4, results list File Title and Library folder names in 1.3"},
    {"", "# results list font in 1.4, results list details in 1.3"},
    {"", nothingHere},
    {"", nothingHere},
    {"", nothingHere},
};
static_assert(std::size(fontGroupLines) == ThemeCatalogue::fontGroupCount, "each font group has its comment");

} // namespace

QString assembleThemeText(const QString &versionText, const ThemeValues &values)
{
    const auto fields = ThemeCatalogue::fieldsInTextOrder();
    const QString lineEnd = QStringLiteral("\r\n");
    QString text;
    const auto addLines = [&](std::initializer_list<const char *> lines) {
        for (const char *line : lines) {
            if (line == versionLine)
                text += QString::fromLatin1(line).arg(versionText);
            else
                text += QString::fromLatin1(line);
            text += lineEnd;
        }
    };
    const auto addValues = [&](std::size_t first, std::size_t count) {
        for (std::size_t i = first; i < first + count; ++i)
            text += QString::fromLatin1(fields[i].keyPrefix) + values[i] + lineEnd;
    };
    addLines(header);
    addValues(0, ThemeCatalogue::colourCount);
    for (int group = 0; group < ThemeCatalogue::fontGroupCount; ++group) {
        addLines(fontGroupLines[group]);
        addValues(ThemeCatalogue::positionOf(ThemeCatalogue::fontGroupFields(group).front()),
                  ThemeCatalogue::fontGroupSize);
    }
    return text;
}

} // namespace tintwright::theme
