/*
 * Checks at compile time that the field table keeps the layout the header's lookups rely on, and
 * gives the choices for the style and size lists. colourFieldByIndex indexes the table directly
 * and fontGroupFields slices it by offset, so a table edit that breaks either layout stops the
 * build here.
 */
#include "theme/ThemeCatalogue.h"

#include <cstring>

namespace tintwright::theme::ThemeCatalogue {
namespace {

using detail::table;

// Each of the first colourCount entries must be a colour whose index equals its position, and only
// colours may have a column.
constexpr bool coloursFirstByIndex()
{
    for (int i = 0; i < fieldCount; ++i) {
        const ThemeField &field = table[i];
        if (field.isColour() != (i < colourCount) || (field.isColour() && *field.index != i))
            return false;
        if (field.isColour() == (field.column == ScreenColumn::None))
            return false;
    }
    return true;
}

constexpr bool fontGroupsComplete()
{
    constexpr ThemeFieldKind parts[] = {ThemeFieldKind::FontName, ThemeFieldKind::FontStyle,
                                        ThemeFieldKind::FontSize};
    // Besides counting, this proves nothing follows the last font group.
    if (colourCount + fontGroupCount * fontGroupSize != fieldCount)
        return false;
    for (int group = 0; group < fontGroupCount; ++group) {
        const auto fields = fontGroupFields(group);
        for (int part = 0; part < fontGroupSize; ++part)
            if (fields[part].kind != parts[part] ||
                std::string_view(fields[part].fontGroup) != fields[0].fontGroup)
                return false;
    }
    return true;
}

// Compares every pair of entries.
constexpr bool unique(const char *ThemeField::*member)
{
    for (int i = 0; i < fieldCount; ++i)
        for (int j = i + 1; j < fieldCount; ++j)
            if (std::string_view(table[i].*member) == table[j].*member)
                return false;
    return true;
}

static_assert(coloursFirstByIndex(), "colours come first, by index, each in a column");
static_assert(fontGroupsComplete(), "every font group is name, style and size");
static_assert(unique(&ThemeField::controlName), "control names are unique");
static_assert(unique(&ThemeField::keyPrefix), "key prefixes are unique");

} // namespace

QStringList listItems(const ThemeField &field)
{
    switch (field.kind) {
    case ThemeFieldKind::FontStyle:
        return {QStringLiteral("0"), QStringLiteral("1")};
    case ThemeFieldKind::FontSize: {
        // The Control Text size list starts at 1, although its text starts at "0".
        const int first = std::strcmp(field.controlName, "CTFSize") == 0 ? 1 : 0;
        QStringList items;
        // Gives 18 items, "0" to "17", or 17 items, "1" to "17", for CTFSize.
        for (int size = first; size <= 17; ++size)
            items << QString::number(size);
        return items;
    }
    case ThemeFieldKind::Colour:
    case ThemeFieldKind::FontName:
        break;
    }
    // A colour or font name has no list, so it gets an empty one.
    return {};
}

} // namespace tintwright::theme::ThemeCatalogue
