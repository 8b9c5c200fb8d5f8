// The fixed table of the 47 theme values: which editor control holds each,
// its label, the prefix written before it in the theme text and its initial
// text. The table holds no values; they live in the editor's controls.
#pragma once

#include <QStringList>

#include <optional>
#include <span>

namespace tintwright::theme {

enum class ThemeFieldKind { Colour, FontName, FontStyle, FontSize };

struct ThemeField
{
    std::optional<int> index; // colour index 0..28; none for a font part
    ThemeFieldKind kind;
    const char *controlName;
    const char *labelCaption;
    const char *keyPrefix;
    const char *defaultText;
    const char *fontGroup; // nullptr for colours

    bool isColour() const { return kind == ThemeFieldKind::Colour; }
};

namespace ThemeCatalogue {

inline constexpr int colourCount = 29;
inline constexpr int fieldCount = 47;

// All 47 entries: the colours by index, then the six font groups as name,
// style and size.
std::span<const ThemeField> fieldsInTextOrder();

// The colour entry with this index, or nullptr outside 0..28.
const ThemeField *colourFieldByIndex(int index);

// The items of a style or size list; empty for the other kinds.
QStringList listItems(const ThemeField &field);

} // namespace ThemeCatalogue
} // namespace tintwright::theme
