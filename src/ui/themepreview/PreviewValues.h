// What the theme values mean to the preview: colours read as six
// hexadecimal digits, font styles and sizes as numbers. Plain data; the
// preview paints from it and knows nothing of where the values came from.
#pragma once

#include "theme/ThemeText.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace tintwright::ui {

// The colour indices by the element they paint in the client, looked up in
// the catalogue by key: a key that is not there does not compile.
namespace ColourRole {
consteval int byKey(std::string_view key)
{
    const int index = theme::ThemeCatalogue::colourIndexOfKey(key);
    if (index < 0)
        throw "no colour field has this key";
    return index;
}
inline constexpr int primary1 =
    byKey("PRIMARY1_COLOR"); // dark accent: borders of selected controls, separators
inline constexpr int primary2 =
    byKey("PRIMARY2_COLOR"); // middle accent: focus ring, selected menu item and row
inline constexpr int primary3 =
    byKey("PRIMARY3_COLOR"); // light accent: active title bar, selected tab, text selection
inline constexpr int secondary1 = byKey("SECONDARY1_COLOR"); // dark shadow, control borders
inline constexpr int secondary2 =
    byKey("SECONDARY2_COLOR"); // control shadow, inactive title bar, disabled text
inline constexpr int secondary3 = byKey("SECONDARY3_COLOR"); // control face, menu background
// WINDOW1 to WINDOW12, in a row: no documented element.
inline constexpr int window1 = byKey("WINDOW1_COLOR");
inline constexpr int windowColourCount = 12;
static_assert(byKey("WINDOW12_COLOR") == window1 + windowColourCount - 1,
              "the window colours stand in a row");
inline constexpr int tableHeader = byKey("TABLE_HEADER_BACKGROUND_COLOR");
inline constexpr int tableBackground = byKey("TABLE_BACKGROUND_COLOR");
inline constexpr int tableAlternate = byKey("TABLE_ALTERNATE_COLOR");
inline constexpr int notSharingLabel = byKey("NOT_SHARING_LABEL_COLOR");
inline constexpr int filterTitleTop = byKey("SEARCH_FILTER_TITLE_TOP_COLOR");
inline constexpr int filterTitle = byKey("SEARCH_FILTER_TITLE_COLOR");
inline constexpr int searchGrid = byKey("SEARCH_GRID_COLOR");
inline constexpr int searchPanel1 = byKey("SEARCH_PANEL_BG_1");
inline constexpr int searchPanel2 = byKey("SEARCH_PANEL_BG_2");
inline constexpr int privateIp = byKey("SEARCH_PRIVATE_IP_COLOR");
inline constexpr int resultSpeed = byKey("SEARCH_RESULT_SPEED_COLOR");
} // namespace ColourRole

// Colours the theme cannot set: Metal's highlights are always white and
// its text always black. They stand beside the colour indices.
namespace FixedColour {
inline constexpr int white = -1;
inline constexpr int black = -2;
} // namespace FixedColour

// The six font groups in catalogue order.
enum class FontGroup { ControlText, SystemText, UserText, MenuText, WindowTitle, SubText };
inline constexpr int fontGroupCount = 6;
static_assert(fontGroupCount == theme::ThemeCatalogue::fontGroupCount, "the preview draws every font group");

// Six hexadecimal digits, either case, and nothing else (no "#", no blanks):
// the text the client gets after "=#". Anything else is no colour.
std::optional<QColor> colourFromText(const QString &text);

// A font's style and size as Java reads them: style 0 plain, 1 bold, 2
// italic, 3 bold italic; size a whole number of pixels from 1 up. When either
// is anything else the font is drawn at 12 pixels plain and flagged.
struct FontShape
{
    static constexpr int fallbackPixelSize = 12;
    // Larger sizes are valid but drawn at this size, so that one value
    // cannot push the rest of the sample out of the window.
    static constexpr int largestDrawnPixelSize = 72;

    bool styleValid = false;
    bool sizeValid = false;
    bool bold = false;
    bool italic = false;
    int pixelSize = fallbackPixelSize; // the size given, when valid
    int drawnPixelSize = fallbackPixelSize;

    bool valid() const { return styleValid && sizeValid; }
};
FontShape fontShape(const QString &style, const QString &size);

struct PreviewFont
{
    QString name; // as typed
    QString style;
    QString size;
    FontShape shape;
};

struct PreviewValues
{
    std::array<std::optional<QColor>, theme::ThemeCatalogue::colourCount> colours;
    // The colour texts as typed, for the captions of those that are no colour.
    std::array<QString, theme::ThemeCatalogue::colourCount> colourTexts;
    std::array<PreviewFont, fontGroupCount> fonts;

    // Reads the values in theme text order.
    static PreviewValues fromTheme(const theme::ThemeValues &values);

    const PreviewFont &font(FontGroup group) const { return fonts[static_cast<std::size_t>(group)]; }
    // A colour index's colour, none where its text is no colour; a
    // FixedColour's white or black.
    std::optional<QColor> colour(int role) const;
};

// The name of a font group as the editor's labels give it ("Control Text").
QString fontGroupName(FontGroup group);

} // namespace tintwright::ui
