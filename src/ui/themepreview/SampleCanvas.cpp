/*
 * Paints the sample through a borrowed QPainter, looking each colour role up in PreviewValues and
 * falling back to a red-on-white diagonal hatch where a role has no colour. The hatch is built
 * once per canvas, as a brush and as a 64 by 64 pixmap for fast tiling. Text passes through a
 * TextCache owned by the caller, so laid-out words outlive any one canvas. The fill, frame and
 * text calls by role all branch the same way: paint with the colour, or mark the spot as hatched.
 */
#include "ui/themepreview/SampleCanvas.h"

#include <QFontMetrics>

namespace tintwright::ui {
namespace {

// An 8 by 8 tile whose ink pixels satisfy (x + y) % 8 == 0. That is one diagonal stroke per tile,
// for example (0,0), (1,7) and (7,1), so the strokes join from tile to tile.
QBrush hatchBrush()
{
    QImage tile(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            tile.setPixel(x, y, (x + y) % 8 == 0 ? hatchInkRgb : hatchPaperRgb);
    return QBrush(tile);
}

} // namespace

SampleCanvas::SampleCanvas(QPainter &painter, const PreviewValues &values, const QFont &captionFont,
                           TextCache &texts)
    : m_painter(painter)
    , m_values(values)
    , m_captionFont(captionFont)
    , m_hatch(hatchBrush())
    , m_texts(texts)
{
    // Opaque, in the format of the pictures it is drawn on, so that
    // tiling it is a plain copy.
    QImage tile(64, 64, QImage::Format_RGB32);
    // 64 is a multiple of 8, so the brush tiles across the pixmap without a seam, and the pixmap
    // tiles again in the same step.
    QPainter(&tile).fillRect(tile.rect(), m_hatch);
    m_hatchTile = QPixmap::fromImage(tile);
}

// A caption appears only for a hatched area with a valid captionArea. The default empty QRect is
// invalid, so plain fills never carry words.
void SampleCanvas::fill(const QRect &area, int role, const QRect &captionArea)
{
    if (const std::optional<QColor> value = colour(role)) {
        m_painter.fillRect(area, *value);
        return;
    }
    hatch(area);
    if (captionArea.isValid())
        hatchCaption(captionArea, colourCaption(role));
}

void SampleCanvas::frame(const QRect &area, int role)
{
    // QRect's bottom() and right() are the last pixels inside the area, so all four one-pixel
    // lines lie within it. The corners are painted twice.
    fill(QRect(area.left(), area.top(), area.width(), 1), role);
    fill(QRect(area.left(), area.bottom(), area.width(), 1), role);
    fill(QRect(area.left(), area.top(), 1, area.height()), role);
    fill(QRect(area.right(), area.top(), 1, area.height()), role);
}

void SampleCanvas::text(const QRect &area, int flags, const QString &words, const QFont &font, int role)
{
    if (const std::optional<QColor> value = colour(role))
        text(area, flags, words, font, QPen(*value));
    else
        text(area, flags, words, font, QPen(QColor(hatchInkRgb)), true);
}

// The boxed form draws the hatch's frame around the words. The role form uses it where a colour is
// missing.
void SampleCanvas::text(const QRect &area, int flags, const QString &words, const QFont &font,
                        const QPen &pen, bool boxed)
{
    // Laid out once per text and font: shaping the words again on every
    // paint would take most of the paint's time.
    const QString key = font.key() + QChar(0x1F) + words;
    auto laidOut = m_texts.find(key);
    if (laidOut == m_texts.end()) {
        // Past 2000 entries the whole cache is dropped rather than trimmed, and laying out starts
        // afresh.
        if (m_texts.size() > 2000)
            m_texts.clear();
        QStaticText text(words);
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), font);
        laidOut = m_texts.insert(key, text);
    }
    const QSize size = laidOut->size().toSize();
    int x = area.left();
    // Horizontal placement example: with area left 10, width 100 and text 40 wide, centring gives
    // x = 10 + 30 = 40. Right alignment puts the last glyph pixel on area.right().
    if (flags & Qt::AlignHCenter)
        x += (area.width() - size.width()) / 2;
    else if (flags & Qt::AlignRight)
        x = area.right() + 1 - size.width();
    // Only AlignTop is honoured vertically. Any other flag centres the words in the height.
    const int y = flags & Qt::AlignTop ? area.top() : area.top() + (area.height() - size.height()) / 2;
    const bool overflows = size.width() > area.width() || size.height() > area.height();
    // The clip is pushed only when the words are larger than the area, and save/restore keeps any
    // clip already set by the caller.
    if (overflows) {
        m_painter.save();
        m_painter.setClipRect(area, Qt::IntersectClip);
    }
    if (boxed) {
        // The box reaches 3 pixels left and right and 1 above and below the words, cut to the area
        // so its hatched frame never leaves it.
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

// Tries the long wording with the field's caption first, then the short one. Each needs its width
// plus 8 to fit within the area less 4, and its height plus 2 within the area less 2. When neither
// fits, nothing is drawn and the area stays plain hatch.
void SampleCanvas::hatchCaption(const QRect &area, const QString &caption)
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

} // namespace tintwright::ui
