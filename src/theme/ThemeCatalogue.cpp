#include "theme/ThemeCatalogue.h"

#include <array>
#include <cstring>

namespace tintwright::theme::ThemeCatalogue {
namespace {

using K = ThemeFieldKind;

constexpr ThemeField colour(int index, const char *control, const char *caption, const char *prefix)
{
    return {index, K::Colour, control, caption, prefix, "", nullptr};
}

constexpr ThemeField font(K kind, const char *group, const char *control, const char *caption,
                          const char *prefix, const char *initial)
{
    return {std::nullopt, kind, control, caption, prefix, initial, group};
}

// Captions and prefixes are the client's own, spelling included ("Primary
// color 1", "Ip", "BG").
constexpr std::array<ThemeField, fieldCount> catalogue{{
    colour(0, "PC1", "Primary color 1", "PRIMARY1_COLOR=#"),
    colour(1, "PC2", "Primary Color 2", "PRIMARY2_COLOR=#"),
    colour(2, "PC3", "Primary Color 3", "PRIMARY3_COLOR=#"),
    colour(3, "SC1", "Secondary Color 1", "SECONDARY1_COLOR=#"),
    colour(4, "SC2", "Secondary Color 2", "SECONDARY2_COLOR=#"),
    colour(5, "SC3", "Secondary Color 3", "SECONDARY3_COLOR=#"),
    colour(6, "WC1", "Window Color 1", "WINDOW1_COLOR=#"),
    colour(7, "WC2", "Window Color 2", "WINDOW2_COLOR=#"),
    colour(8, "WC3", "Window Color 3", "WINDOW3_COLOR=#"),
    colour(9, "WC4", "Window Color 4", "WINDOW4_COLOR=#"),
    colour(10, "WC5", "Window Color 5", "WINDOW5_COLOR=#"),
    colour(11, "WC6", "Window Color 6", "WINDOW6_COLOR=#"),
    colour(12, "WC7", "Window Color 7", "WINDOW7_COLOR=#"),
    colour(13, "WC8", "Window Color 8", "WINDOW8_COLOR=#"),
    colour(14, "WC9", "Window Color 9", "WINDOW9_COLOR=#"),
    colour(15, "WC10", "Window Color 10", "WINDOW10_COLOR=#"),
    colour(16, "WC11", "Window Color 11", "WINDOW11_COLOR=#"),
    colour(17, "WC12", "Window Color 12", "WINDOW12_COLOR=#"),
    colour(18, "THBC", "Table Header Background Color", "TABLE_HEADER_BACKGROUND_COLOR=#"),
    colour(19, "TBC", "Table Background Color", "TABLE_BACKGROUND_COLOR=#"),
    colour(20, "TAC", "Table Alternate Color", "TABLE_ALTERNATE_COLOR=#"),
    colour(21, "NSLC", "Not Sharing Label Color", "NOT_SHARING_LABEL_COLOR=#"),
    colour(22, "SFTTC", "Search Filter Title Top Color", "SEARCH_FILTER_TITLE_TOP_COLOR=#"),
    colour(23, "SFTC", "Search Filter Title Color", "SEARCH_FILTER_TITLE_COLOR=#"),
    colour(24, "SGC", "Search Grid Color", "SEARCH_GRID_COLOR=#"),
    colour(25, "SPBC1", "Search Panel Background Color 1", "SEARCH_PANEL_BG_1=#"),
    colour(26, "SPBC2", "Search Panel Background Color 2", "SEARCH_PANEL_BG_2=#"),
    colour(27, "SPIC", "Search Private Ip Color", "SEARCH_PRIVATE_IP_COLOR=#"),
    colour(28, "SRSC", "Search Result Speed Color", "SEARCH_RESULT_SPEED_COLOR=#"),

    font(K::FontName, "Control Text", "CTFN", "Control Text Font Name", "CONTROL_TEXT_FONT_NAME=", "dialog"),
    font(K::FontStyle, "Control Text", "CTFS", "Control Text Font Style", "CONTROL_TEXT_FONT_STYLE=", "0"),
    font(K::FontSize, "Control Text", "CTFSize", "Control Text Font Size", "CONTROL_TEXT_FONT_SIZE=", "0"),
    font(K::FontName, "System Text", "STFN", "System Text Font Name", "SYSTEM_TEXT_FONT_NAME=", "verdana"),
    font(K::FontStyle, "System Text", "STFS", "System Text Font Style", "SYSTEM_TEXT_FONT_STYLE=", "0"),
    font(K::FontSize, "System Text", "STFSize", "System Text Font Size", "SYSTEM_TEXT_FONT_SIZE=", "0"),
    font(K::FontName, "User Text", "UTFN", "User Text Font Name", "USER_TEXT_FONT_NAME=", "verdana"),
    font(K::FontStyle, "User Text", "UTFS", "User Text Font Style", "USER_TEXT_FONT_STYLE=", "0"),
    font(K::FontSize, "User Text", "UTFSize", "User Text Font Size", "USER_TEXT_FONT_SIZE=", "0"),
    font(K::FontName, "Menu Text", "MTFN", "Menu Text Font Name", "MENU_TEXT_FONT_NAME=", "verdana"),
    font(K::FontStyle, "Menu Text", "MTFS", "Menu Text Font Style", "MENU_TEXT_FONT_STYLE=", "0"),
    font(K::FontSize, "Menu Text", "MTFSize", "Menu Text Font Size", "MENU_TEXT_FONT_SIZE=", "0"),
    font(K::FontName, "Window Title", "WTFN", "Window Title Font Name", "WINDOW_TITLE_FONT_NAME=", "georgia"),
    font(K::FontStyle, "Window Title", "WTFS", "Window Title Font Style", "WINDOW_TITLE_FONT_STYLE=", "0"),
    font(K::FontSize, "Window Title", "WTFSize", "Window Title Font Size", "WINDOW_TITLE_FONT_SIZE=", "0"),
    font(K::FontName, "Sub Text", "SubTFN", "Sub Text Font Name", "SUB_TEXT_FONT_NAME=", "georgia"),
    font(K::FontStyle, "Sub Text", "SubTFS", "Sub Text Font Style", "SUB_TEXT_FONT_STYLE=", "0"),
    font(K::FontSize, "Sub Text", "SubTFSize", "Sub Text Font Size", "SUB_TEXT_FONT_SIZE=", "0"),
}};

} // namespace

std::span<const ThemeField> fieldsInTextOrder()
{
    return catalogue;
}

const ThemeField *colourFieldByIndex(int index)
{
    if (index < 0 || index >= colourCount)
        return nullptr;
    // Colours stand first, in index order.
    return &catalogue[static_cast<std::size_t>(index)];
}

QStringList listItems(const ThemeField &field)
{
    switch (field.kind) {
    case ThemeFieldKind::FontStyle:
        return {QStringLiteral("0"), QStringLiteral("1")};
    case ThemeFieldKind::FontSize: {
        // The Control Text size list starts at 1, although its text starts at "0".
        const int first = std::strcmp(field.controlName, "CTFSize") == 0 ? 1 : 0;
        QStringList items;
        for (int size = first; size <= 17; ++size)
            items << QString::number(size);
        return items;
    }
    case ThemeFieldKind::Colour:
    case ThemeFieldKind::FontName:
        break;
    }
    return {};
}

} // namespace tintwright::theme::ThemeCatalogue
