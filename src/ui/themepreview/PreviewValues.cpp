/*
 * Turns the theme's typed values into preview data. colourFromText accepts exactly six hex digits.
 * fontShape reads a style digit and a digit-only size, and falls back to 12 pixels plain.
 * fromTheme fills every colour and the six font groups. colour() checks FixedColour's negative
 * values before it indexes the array.
 */
#include "ui/themepreview/PreviewValues.h"

#include <algorithm>
#include <limits>

namespace tintwright::ui {
namespace {

namespace Catalogue = theme::ThemeCatalogue;

// Only ASCII digits and letters pass, so toUInt in base 16 reads the whole text.
bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

bool isDigits(const QString &text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

std::optional<QColor> colourFromText(const QString &text)
{
    // For example, "1a2B3c" passes and gives 0x1A2B3C, while "#1a2b3c" has seven characters and is
    // rejected. fromRgb ignores the zero alpha byte, so the colour is opaque.
    if (text.size() != 6 || !std::all_of(text.begin(), text.end(), isHexDigit))
        return std::nullopt;
    return QColor::fromRgb(static_cast<QRgb>(text.toUInt(nullptr, 16)));
}

FontShape fontShape(const QString &style, const QString &size)
{
    FontShape shape;
    shape.styleValid = style.size() == 1 && style[0] >= u'0' && style[0] <= u'3';
    if (isDigits(size)) {
        // Any number of digits: leading zeros do not count, and a value too
        // large for an int is still a whole number from 1 up.
        QStringView rest(size);
        // "007" becomes "7". "000" becomes empty and so is no valid size.
        while (rest.startsWith(u'0'))
            rest = rest.sliced(1);
        shape.sizeValid = !rest.isEmpty();
        // Nine digits always fit in an int, but ten may not. For example, "12345678901" saturates
        // to the largest int instead of overflowing.
        shape.pixelSize = rest.size() > 9 ? std::numeric_limits<int>::max() : rest.toInt();
    }
    if (shape.valid()) {
        // style[0] is safe to read because valid() implies styleValid, which means exactly one
        // character. For example, '3' gives 3: bold and italic.
        const int bits = style[0].unicode() - u'0';
        shape.bold = bits & 1;
        shape.italic = bits & 2;
        shape.drawnPixelSize = std::min(shape.pixelSize, FontShape::largestDrawnPixelSize);
    } else {
        // This also covers a valid size paired with a bad style. Bold and italic stay false, and
        // drawnPixelSize keeps its default of 12.
        shape.pixelSize = FontShape::fallbackPixelSize;
    }
    return shape;
}

PreviewValues PreviewValues::fromTheme(const theme::ThemeValues &values)
{
    PreviewValues preview;
    // The colours fill the first colourCount positions of values, so position i is also colour
    // index i.
    for (std::size_t i = 0; i < preview.colours.size(); ++i) {
        preview.colourTexts[i] = values[i];
        preview.colours[i] = colourFromText(values[i]);
    }
    for (std::size_t group = 0; group < preview.fonts.size(); ++group) {
        // Each group's name, style and size sit in the three positions that start at its first
        // field.
        const std::size_t first =
            Catalogue::positionOf(Catalogue::fontGroupFields(static_cast<int>(group))[0]);
        PreviewFont &font = preview.fonts[group];
        font.name = values[first];
        font.style = values[first + 1];
        font.size = values[first + 2];
        font.shape = fontShape(font.style, font.size);
    }
    return preview;
}

std::optional<QColor> PreviewValues::colour(int role) const
{
    if (role == FixedColour::white)
        return QColor(Qt::white);
    if (role == FixedColour::black)
        return QColor(Qt::black);
    return colours[static_cast<std::size_t>(role)];
}

QString fontGroupName(FontGroup group)
{
    return QString::fromLatin1(Catalogue::fontGroupFields(static_cast<int>(group))[0].fontGroup);
}

} // namespace tintwright::ui
