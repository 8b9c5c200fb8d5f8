// Paints the sample with a theme's colours: fills, lines, outlines and words
// by colour role, and the hatch where a value is no colour.
#pragma once

#include "ui/themepreview/MetalRules.h"
#include "ui/themepreview/PreviewValues.h"

#include <QBrush>
#include <QFontMetrics>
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

inline QBrush hatchBrush()
{
    QImage tile(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            tile.setPixel(x, y, (x + y) % 8 == 0 ? hatchInkRgb : hatchPaperRgb);
    return QBrush(tile);
}

// Paints with the theme's colours; a colour that is no colour paints the hatch.
// A colour that is no colour paints the hatch.
class SampleCanvas
{
public:
    SampleCanvas(QPainter &painter, const PreviewValues &values, const QFont &captionFont, TextCache &texts)
        : m_painter(painter)
        , m_values(values)
        , m_captionFont(captionFont)
        , m_hatch(hatchBrush())
        , m_texts(texts)
    {
        // Opaque, in the format of the pictures it is drawn on, so that
        // tiling it is a plain copy.
        QImage tile(64, 64, QImage::Format_RGB32);
        QPainter(&tile).fillRect(tile.rect(), m_hatch);
        m_hatchTile = QPixmap::fromImage(tile);
    }

    // Tiles the hatch over an area, in step with the hatch brush: much
    // faster than filling with the brush itself.
    void hatch(const QRect &area)
    {
        m_painter.drawTiledPixmap(area, m_hatchTile, QPoint(area.left() % 8, area.top() % 8));
    }

    std::optional<QColor> colour(int role) const
    {
        if (role == FixedColour::white)
            return QColor(whiteRgb);
        if (role == FixedColour::black)
            return QColor(textRgb);
        return m_values.colours[static_cast<std::size_t>(role)];
    }

    QPainter &painter() { return m_painter; }

    QBrush brush(int role) const
    {
        const std::optional<QColor> value = colour(role);
        return value ? QBrush(*value) : m_hatch;
    }

    // Fills an area; where the colour is none, the hatch says so in words
    // within `captionArea`, when they fit there.
    void fill(const QRect &area, int role, const QRect &captionArea = {})
    {
        if (const std::optional<QColor> value = colour(role)) {
            m_painter.fillRect(area, *value);
            return;
        }
        hatch(area);
        if (captionArea.isValid())
            hatchCaption(captionArea, colourCaption(role));
    }

    void line(const QRect &thin, int role) { fill(thin, role); }
    void fill(const QRect &area, sample::Element element, const QRect &captionArea = {})
    {
        fill(area, MetalRules::colour(element), captionArea);
    }
    void line(const QRect &thin, sample::Element element) { fill(thin, MetalRules::colour(element)); }
    void frame(const QRect &area, sample::Element element) { frame(area, MetalRules::colour(element)); }

    // A one-pixel outline just inside `area`.
    void frame(const QRect &area, int role)
    {
        fill(QRect(area.left(), area.top(), area.width(), 1), role);
        fill(QRect(area.left(), area.bottom(), area.width(), 1), role);
        fill(QRect(area.left(), area.top(), 1, area.height()), role);
        fill(QRect(area.right(), area.top(), 1, area.height()), role);
    }

    // Words in a theme colour. Where the colour is none, hatched glyphs
    // could not be read: the words stand in the hatch's ink on a white box
    // framed by the hatch.
    void text(const QRect &area, int flags, const QString &words, const QFont &font, int role)
    {
        if (const std::optional<QColor> value = colour(role))
            text(area, flags, words, font, QPen(*value));
        else
            text(area, flags, words, font, QPen(QColor(hatchInkRgb)), true);
    }

    void text(const QRect &area, int flags, const QString &words, const QFont &font, const QPen &pen,
              bool boxed = false)
    {
        // Laid out once per text and font: shaping the words again on every
        // paint would take most of the paint's time.
        const QString key = font.key() + QChar(0x1F) + words;
        auto laidOut = m_texts.find(key);
        if (laidOut == m_texts.end()) {
            if (m_texts.size() > 2000)
                m_texts.clear();
            QStaticText text(words);
            text.setTextFormat(Qt::PlainText);
            text.prepare(QTransform(), font);
            laidOut = m_texts.insert(key, text);
        }
        const QSize size = laidOut->size().toSize();
        int x = area.left();
        if (flags & Qt::AlignHCenter)
            x += (area.width() - size.width()) / 2;
        else if (flags & Qt::AlignRight)
            x = area.right() + 1 - size.width();
        const int y = flags & Qt::AlignTop ? area.top() : area.top() + (area.height() - size.height()) / 2;
        const bool overflows = size.width() > area.width() || size.height() > area.height();
        if (overflows) {
            m_painter.save();
            m_painter.setClipRect(area, Qt::IntersectClip);
        }
        if (boxed) {
            const QRect box = QRect(x - 3, y - 1, size.width() + 6, size.height() + 2) & area;
            m_painter.fillRect(box, QColor(hatchPaperRgb));
            hatch(QRect(box.left(), box.top(), box.width(), 1));
            hatch(QRect(box.left(), box.bottom(), box.width(), 1));
            hatch(QRect(box.left(), box.top(), 1, box.height()));
            hatch(QRect(box.right(), box.top(), 1, box.height()));
        }
        m_painter.setFont(font);
        m_painter.setPen(pen);
        m_painter.drawStaticText(x, y, *laidOut);
        if (overflows)
            m_painter.restore();
    }

    // Words on a white box in the middle of a hatched area, if they fit.
    void hatchCaption(const QRect &area, const QString &caption)
    {
        const QFontMetrics metrics(m_captionFont);
        for (const QString &words :
             {caption + QStringLiteral(": not a colour"), QStringLiteral("not a colour")}) {
            const QSize box(metrics.horizontalAdvance(words) + 8, metrics.height() + 2);
            if (box.width() > area.width() - 4 || box.height() > area.height() - 2)
                continue;
            QRect place(QPoint(), box);
            place.moveCenter(area.center());
            m_painter.fillRect(place, QColor(hatchPaperRgb));
            text(place, Qt::AlignCenter, words, m_captionFont, QPen(QColor(textRgb)));
            return;
        }
    }

private:
    QPainter &m_painter;
    const PreviewValues &m_values;
    QFont m_captionFont;
    QBrush m_hatch;
    QPixmap m_hatchTile;
    TextCache &m_texts;
};

} // namespace tintwright::ui
