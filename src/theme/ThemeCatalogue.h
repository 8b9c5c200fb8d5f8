// The fixed table of the theme's values: which editor control holds each,
// its label, the prefix written before it in the theme text, its initial
// text and, for colours, its colour index and editor column. The one list of
// fields: the editor, the theme text, its reader, the preview and the counts
// in messages all come from it. The table holds no values; they live in
// theme::ThemeModel.
#pragma once

#include <QStringList>

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

namespace tintwright::theme {

enum class ThemeFieldKind { Colour, FontName, FontStyle, FontSize };

// Where the editor shows a colour row; font parts have no column.
enum class ScreenColumn { None, Left, Right };

struct ThemeField
{
    std::optional<int> index; // colour index 0..28; none for a font part
    ThemeFieldKind kind;
    const char *controlName;
    const char *labelCaption;
    const char *keyPrefix;
    const char *defaultText;
    const char *fontGroup; // nullptr for colours
    ScreenColumn column;

    constexpr bool isColour() const { return kind == ThemeFieldKind::Colour; }
};

namespace ThemeCatalogue {
namespace detail {

constexpr ThemeField colour(int index, ScreenColumn column, const char *control, const char *caption,
                            const char *prefix)
{
    return {index, ThemeFieldKind::Colour, control, caption, prefix, "", nullptr, column};
}

constexpr ThemeField font(ThemeFieldKind kind, const char *group, const char *control, const char *caption,
                          const char *prefix, const char *initial)
{
    return {std::nullopt, kind, control, caption, prefix, initial, group, ScreenColumn::None};
}

// Captions and prefixes are the client's own, spelling included ("Primary
// color 1", "Ip", "BG").
using F = ThemeFieldKind;
constexpr ScreenColumn L = ScreenColumn::Left;
constexpr ScreenColumn R = ScreenColumn::Right;

inline constexpr ThemeField table[] = {
    colour(0, L, "PC1", "Primary color 1", "PRIMARY1_COLOR=#"),
    colour(1, L, "PC2", "Primary Color 2", "PRIMARY2_COLOR=#"),
    colour(2, L, "PC3", "Primary Color 3", "PRIMARY3_COLOR=#"),
    colour(3, L, "SC1", "Secondary Color 1", "SECONDARY1_COLOR=#"),
    colour(4, L, "SC2", "Secondary Color 2", "SECONDARY2_COLOR=#"),
    colour(5, L, "SC3", "Secondary Color 3", "SECONDARY3_COLOR=#"),
    colour(6, L, "WC1", "Window Color 1", "WINDOW1_COLOR=#"),
    colour(7, L, "WC2", "Window Color 2", "WINDOW2_COLOR=#"),
    colour(8, L, "WC3", "Window Color 3", "WINDOW3_COLOR=#"),
    colour(9, L, "WC4", "Window Color 4", "WINDOW4_COLOR=#"),
    colour(10, L, "WC5", "Window Color 5", "WINDOW5_COLOR=#"),
    colour(11, L, "WC6", "Window Color 6", "WINDOW6_COLOR=#"),
    colour(12, L, "WC7", "Window Color 7", "WINDOW7_COLOR=#"),
    colour(13, L, "WC8", "Window Color 8", "WINDOW8_COLOR=#"),
    colour(14, L, "WC9", "Window Color 9", "WINDOW9_COLOR=#"),
    colour(15, L, "WC10", "Window Color 10", "WINDOW10_COLOR=#"),
    colour(16, L, "WC11", "Window Color 11", "WINDOW11_COLOR=#"),
    colour(17, L, "WC12", "Window Color 12", "WINDOW12_COLOR=#"),
    colour(18, R, "THBC", "Table Header Background Color", "TABLE_HEADER_BACKGROUND_COLOR=#"),
    colour(19, R, "TBC", "Table Background Color", "TABLE_BACKGROUND_COLOR=#"),
    colour(20, R, "TAC", "Table Alternate Color", "TABLE_ALTERNATE_COLOR=#"),
    colour(21, R, "NSLC", "Not Sharing Label Color", "NOT_SHARING_LABEL_COLOR=#"),
    colour(22, R, "SFTTC", "Search Filter Title Top Color", "SEARCH_FILTER_TITLE_TOP_COLOR=#"),
    colour(23, R, "SFTC", "Search Filter Title Color", "SEARCH_FILTER_TITLE_COLOR=#"),
    colour(24, R, "SGC", "Search Grid Color", "SEARCH_GRID_COLOR=#"),
    colour(25, R, "SPBC1", "Search Panel Background Color 1", "SEARCH_PANEL_BG_1=#"),
    colour(26, R, "SPBC2", "Search Panel Background Color 2", "SEARCH_PANEL_BG_2=#"),
    colour(27, R, "SPIC", "Search Private Ip Color", "SEARCH_PRIVATE_IP_COLOR=#"),
    colour(28, R, "SRSC", "Search Result Speed Color", "SEARCH_RESULT_SPEED_COLOR=#"),

    font(F::FontName, "Control Text", "CTFN", "Control Text Font Name", "CONTROL_TEXT_FONT_NAME=", "dialog"),
    font(F::FontStyle, "Control Text", "CTFS", "Control Text Font Style", "CONTROL_TEXT_FONT_STYLE=", "0"),
    font(F::FontSize, "Control Text", "CTFSize", "Control Text Font Size", "CONTROL_TEXT_FONT_SIZE=", "0"),
    font(F::FontName, "System Text", "STFN", "System Text Font Name", "SYSTEM_TEXT_FONT_NAME=", "verdana"),
    font(F::FontStyle, "System Text", "STFS", "System Text Font Style", "SYSTEM_TEXT_FONT_STYLE=", "0"),
    font(F::FontSize, "System Text", "STFSize", "System Text Font Size", "SYSTEM_TEXT_FONT_SIZE=", "0"),
    font(F::FontName, "User Text", "UTFN", "User Text Font Name", "USER_TEXT_FONT_NAME=", "verdana"),
    font(F::FontStyle, "User Text", "UTFS", "User Text Font Style", "USER_TEXT_FONT_STYLE=", "0"),
    font(F::FontSize, "User Text", "UTFSize", "User Text Font Size", "USER_TEXT_FONT_SIZE=", "0"),
    font(F::FontName, "Menu Text", "MTFN", "Menu Text Font Name", "MENU_TEXT_FONT_NAME=", "verdana"),
    font(F::FontStyle, "Menu Text", "MTFS", "Menu Text Font Style", "MENU_TEXT_FONT_STYLE=", "0"),
    font(F::FontSize, "Menu Text", "MTFSize", "Menu Text Font Size", "MENU_TEXT_FONT_SIZE=", "0"),
    font(F::FontName, "Window Title", "WTFN", "Window Title Font Name", "WINDOW_TITLE_FONT_NAME=", "georgia"),
    font(F::FontStyle, "Window Title", "WTFS", "Window Title Font Style", "WINDOW_TITLE_FONT_STYLE=", "0"),
    font(F::FontSize, "Window Title", "WTFSize", "Window Title Font Size", "WINDOW_TITLE_FONT_SIZE=", "0"),
    font(F::FontName, "Sub Text", "SubTFN", "Sub Text Font Name", "SUB_TEXT_FONT_NAME=", "georgia"),
    font(F::FontStyle, "Sub Text", "SubTFS", "Sub Text Font Style", "SUB_TEXT_FONT_STYLE=", "0"),
    font(F::FontSize, "Sub Text", "SubTFSize", "Sub Text Font Size", "SUB_TEXT_FONT_SIZE=", "0"),
};

constexpr int countColours()
{
    return static_cast<int>(std::count_if(std::begin(table), std::end(table),
                                          [](const ThemeField &field) { return field.isColour(); }));
}

constexpr int countFontGroups()
{
    int groups = 0;
    const char *last = nullptr;
    for (const ThemeField &field : table) {
        if (field.fontGroup && (!last || std::string_view(last) != field.fontGroup))
            ++groups;
        last = field.fontGroup;
    }
    return groups;
}

} // namespace detail

inline constexpr int fieldCount = static_cast<int>(std::size(detail::table));
inline constexpr int colourCount = detail::countColours();
inline constexpr int fontGroupCount = detail::countFontGroups();
// Each font group is its name, style and size, in that order.
inline constexpr int fontGroupSize = 3;

// All entries: the colours by index, then the font groups as name, style and
// size.
constexpr std::span<const ThemeField> fieldsInTextOrder()
{
    return detail::table;
}

// Where a field stands in fieldsInTextOrder().
inline std::size_t positionOf(const ThemeField &field)
{
    return static_cast<std::size_t>(&field - detail::table);
}

// The colour entry with this index, or nullptr outside 0..28.
constexpr const ThemeField *colourFieldByIndex(int index)
{
    if (index < 0 || index >= colourCount)
        return nullptr;
    // Colours stand first, in index order.
    return &detail::table[index];
}

// The colour index of a colour key ("PRIMARY1_COLOR", the key prefix without
// "=#"), or -1 when no colour has that key.
constexpr int colourIndexOfKey(std::string_view key)
{
    for (const ThemeField &field : detail::table) {
        const std::string_view prefix(field.keyPrefix);
        if (field.isColour() && prefix.size() == key.size() + 2 && prefix.starts_with(key) &&
            prefix.ends_with("=#"))
            return *field.index;
    }
    return -1;
}

// The name, style and size of font group `group` (0 for the first).
constexpr std::span<const ThemeField> fontGroupFields(int group)
{
    return fieldsInTextOrder().subspan(static_cast<std::size_t>(colourCount + group * fontGroupSize),
                                       fontGroupSize);
}

// The items of a style or size list; empty for the other kinds.
QStringList listItems(const ThemeField &field);

} // namespace ThemeCatalogue
} // namespace tintwright::theme
