// Paints the sample with a theme's colours: fills, lines, outlines and words
// by colour role, and the hatch where a value is no colour.
#pragma once

#include "ui/themepreview/MetalRules.h"
#include "ui/themepreview/PreviewValues.h"

#include <QBrush>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QStaticText>

#include <optional>

namespace tintwright::ui {

// The sample's texts laid out, by font and words.
using TextCache = QHash<QString, QStaticText>;

inline constexpr QRgb hatchInkRgb = 0xFFD01010;
inline constexpr QRgb hatchPaperRgb = 0xFFFFFFFF;
inline constexpr QRgb textRgb = 0xFF000000;
inline constexpr QRgb whiteRgb = 0xFFFFFFFF;

inline QString colourCaption(int role)
{
    return QString::fromLatin1(theme::ThemeCatalogue::colourFieldByIndex(role)->labelCaption);
}

// Paints with the theme's colours; a colour that is no colour paints the hatch.
class SampleCanvas
{
public:
    SampleCanvas(QPainter &painter, const PreviewValues &values, const QFont &captionFont, TextCache &texts);

    // Tiles the hatch over an area, in step with the hatch brush: much
    // faster than filling with the brush itself.
    void hatch(const QRect &area)
    {
        m_painter.drawTiledPixmap(area, m_hatchTile, QPoint(area.left() % 8, area.top() % 8));
    }

    std::optional<QColor> colour(int role) const { return m_values.colour(role); }

    QPainter &painter() { return m_painter; }

    QBrush brush(int role) const
    {
        const std::optional<QColor> value = colour(role);
        return value ? QBrush(*value) : m_hatch;
    }

    // Fills an area; where the colour is none, the hatch says so in words
    // within `captionArea`, when they fit there.
    void fill(const QRect &area, int role, const QRect &captionArea = {});

    void line(const QRect &thin, int role) { fill(thin, role); }
    void fill(const QRect &area, sample::Element element, const QRect &captionArea = {})
    {
        fill(area, MetalRules::colour(element), captionArea);
    }
    void line(const QRect &thin, sample::Element element) { fill(thin, MetalRules::colour(element)); }
    void frame(const QRect &area, sample::Element element) { frame(area, MetalRules::colour(element)); }

    // A one-pixel outline just inside `area`.
    void frame(const QRect &area, int role);

    // Words in a theme colour. Where the colour is none, hatched glyphs
    // could not be read: the words stand in the hatch's ink on a white box
    // framed by the hatch.
    void text(const QRect &area, int flags, const QString &words, const QFont &font, int role);

    void text(const QRect &area, int flags, const QString &words, const QFont &font, const QPen &pen,
              bool boxed = false);

    // Words on a white box in the middle of a hatched area, if they fit.
    void hatchCaption(const QRect &area, const QString &caption);

private:
    QPainter &m_painter;
    const PreviewValues &m_values;
    QFont m_captionFont;
    QBrush m_hatch;
    QPixmap m_hatchTile;
    TextCache &m_texts;
};

} // namespace tintwright::ui
