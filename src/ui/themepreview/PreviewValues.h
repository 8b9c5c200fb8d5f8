// What the 47 theme values mean to the preview: colours read as six
// hexadecimal digits, font styles and sizes as numbers. Plain data; the
// preview paints from it and knows nothing of where the values came from.
#pragma once

#include "theme/ThemeText.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <array>
#include <optional>

namespace tintwright::ui {

// The colour indices by the element they paint in the client.
namespace ColourRole {
inline constexpr int primary1 = 0;   // dark accent: borders of selected controls, separators
inline constexpr int primary2 = 1;   // middle accent: focus ring, selected menu item and row
inline constexpr int primary3 = 2;   // light accent: active title bar, selected tab, text selection
inline constexpr int secondary1 = 3; // dark shadow, control borders
inline constexpr int secondary2 = 4; // control shadow, inactive title bar, disabled text
inline constexpr int secondary3 = 5; // control face, menu background
inline constexpr int window1 = 6;    // WINDOW1 to WINDOW12 follow: no documented element
inline constexpr int windowColourCount = 12;
inline constexpr int tableHeader = 18;
inline constexpr int tableBackground = 19;
inline constexpr int tableAlternate = 20;
inline constexpr int notSharingLabel = 21;
inline constexpr int filterTitleTop = 22;
inline constexpr int filterTitle = 23;
inline constexpr int searchGrid = 24;
inline constexpr int searchPanel1 = 25;
inline constexpr int searchPanel2 = 26;
inline constexpr int privateIp = 27;
inline constexpr int resultSpeed = 28;
} // namespace ColourRole

// The six font groups in catalogue order.
enum class FontGroup { ControlText, SystemText, UserText, MenuText, WindowTitle, SubText };
inline constexpr int fontGroupCount = 6;

// Six hexadecimal digits, either case, and nothing else (no "#", no blanks):
// the text the client gets after "=#". Anything else is no colour.
std::optional<QColor> colourFromText(const QString &text);

// A font's style and size as the client reads them: style 0 plain or 1 bold,
// size a whole number of points from 1 up. When either is anything else the
// font is drawn at 12 points plain and flagged.
struct FontShape
{
    static constexpr int fallbackPointSize = 12;
    // Larger sizes are valid but drawn at this size, so that one value
    // cannot push the rest of the sample out of the window.
    static constexpr int largestDrawnPointSize = 72;

    bool styleValid = false;
    bool sizeValid = false;
    bool bold = false;
    int pointSize = fallbackPointSize; // the size given, when valid
    int drawnPointSize = fallbackPointSize;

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

    // Reads the 47 values in theme text order.
    static PreviewValues fromTheme(const theme::ThemeValues &values);

    const PreviewFont &font(FontGroup group) const { return fonts[static_cast<std::size_t>(group)]; }
};

// The name of a font group as the editor's labels give it ("Control Text").
QString fontGroupName(FontGroup group);

} // namespace tintwright::ui
