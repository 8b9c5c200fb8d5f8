#include "ui/common/ProgramStyle.h"

#include <QComboBox>
#include <QFrame>
#include <QIconEngine>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tintwright::ui {
namespace {

std::optional<QColor> solidBackground(const QWidget *widget)
{
    const QBrush &brush = widget->palette().brush(widget->backgroundRole());
    if (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255)
        return std::nullopt;
    return brush.color();
}

// The one colour under the control before it paints itself, where the
// program can be sure of it: its own filled background, or that of a plain
// parent with nothing but outline frames stacked below it.
std::optional<QColor> backdrop(const QWidget *control)
{
    if (!control || control->isWindow())
        return std::nullopt;
    if (control->autoFillBackground())
        return solidBackground(control);
    const QWidget *parent = control->parentWidget();
    if (parent->metaObject() != &QWidget::staticMetaObject || !parent->autoFillBackground())
        return std::nullopt;
    const QRect area = control->geometry();
    for (const QObject *child : parent->children()) {
        if (child == control)
            break;
        const auto *below = qobject_cast<const QWidget *>(child);
        if (!below || below->isHidden() || !below->geometry().intersects(area))
            continue;
        const auto *outline = qobject_cast<const QFrame *>(below);
        const bool paintsOnlyItsEdges = outline && outline->metaObject() == &QFrame::staticMetaObject &&
                                        !outline->autoFillBackground() &&
                                        outline->contentsRect().translated(outline->pos()).contains(area);
        if (!paintsOnlyItsEdges)
            return std::nullopt;
    }
    return solidBackground(parent);
}

// Whether a copy made at the painter's origin lands on the same device pixels
// as drawing directly: whole device pixels, nothing blended or transformed.
bool copiesExactly(const QPainter *painter)
{
    const qreal scale = painter->device()->devicePixelRatio();
    return scale == std::round(scale) && painter->transform().type() == QTransform::TxNone &&
           painter->opacity() == 1.0 && painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

// What a kept drawing depends on, as a cache key: every value it is drawn
// from, side by side, so that two drawings share a key only when they are
// drawn from the same values.
class DrawingKey
{
public:
    DrawingKey(char element, const QStyleOption *option, const QWidget *widget, const QColor &ground,
               qreal scale)
    {
        add(quint32(element));
        addPointer(widget->metaObject());
        addPointer(widget->parentWidget()->metaObject());
        add(quint32(option->rect.width()));
        add(quint32(option->rect.height()));
        add(quint32(scale));
        add(quint32(option->state));
        add(quint32(option->direction));
        add(ground.rgba());
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            add(option->palette.color(QPalette::ColorRole(role)).rgba());
    }

    void add(quint32 value) { m_values.append(value); }

    QString text() const
    {
        return QString(reinterpret_cast<const QChar *>(m_values.constData()), m_values.size() * 2);
    }

private:
    void addPointer(const void *pointer)
    {
        const auto value = quint64(reinterpret_cast<quintptr>(pointer));
        add(quint32(value));
        add(quint32(value >> 32));
    }

    QVarLengthArray<quint32, 48> m_values;
};

// A standard icon that the base style makes when it is first used.
class DeferredIconEngine : public QIconEngine
{
public:
    DeferredIconEngine(QStyle *style, QStyle::StandardPixmap which)
        : m_style(style)
        , m_which(which)
    {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    // Sizes in device pixels, as engines get them.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    // Known without making it: the styles have every standard icon.
    bool isNull() override { return false; }

    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("tintwright-deferred"); }

private:
    QIcon icon()
    {
        if (m_icon.isNull() && m_style)
            m_icon = m_style->standardIcon(m_which);
        return m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
};

// A frame kept for every width: its two ends and a stretch of its middle,
// wide enough that what the ends hold (rounded corners, a list's arrow
// button) stays out of the middle.
struct Pieces
{
    int left;
    int right;
    static constexpr int middle = 64;
    int width() const { return left + middle + right; }
};
constexpr Pieces boxPieces{6, 6};
constexpr Pieces listPieces{6, 32};

// Copies a drawing `pieces.width()` wide over `rect`: its two ends, and its
// middle as often as the width needs. Whole device pixels only: nothing is
// scaled.
void drawPieced(QPainter *painter, const QRect &rect, const QPixmap &kept, Pieces pieces)
{
    const qreal scale = kept.devicePixelRatio();
    const auto part = [&](int x, int from, int width) {
        painter->drawPixmap(QPointF(rect.left() + x, rect.top()), kept,
                            QRectF(from * scale, 0, width * scale, rect.height() * scale));
    };
    part(0, 0, pieces.left);
    const int middleEnd = rect.width() - pieces.right;
    for (int x = pieces.left; x < middleEnd; x += Pieces::middle)
        part(x, pieces.left, std::min(Pieces::middle, middleEnd - x));
    part(middleEnd, pieces.width() - pieces.right, pieces.right);
}

} // namespace

ProgramStyle::ProgramStyle(const QString &baseName)
    : QProxyStyle(QStyleFactory::create(baseName))
    , m_fusion(baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
{}

template <class Draw>
QPixmap ProgramStyle::kept(const QString &key, const QStyleOption *option, QPainter *painter,
                           const QWidget *widget, Draw draw) const
{
    QPixmap kept;
    if (!QPixmapCache::find(key, &kept)) {
        const qreal scale = painter->device()->devicePixelRatio();
        kept = QPixmap(option->rect.size() * scale);
        kept.setDevicePixelRatio(scale);
        kept.fill(*backdrop(widget));
        QPainter onKept(&kept);
        onKept.setRenderHints(painter->renderHints());
        onKept.setPen(painter->pen());
        onKept.setBrush(painter->brush());
        onKept.setFont(painter->font());
        onKept.translate(-option->rect.topLeft());
        draw(&onKept);
        onKept.end();
        QPixmapCache::insert(key, kept);
    }
    return kept;
}

template <class Draw>
void ProgramStyle::drawKept(const QString &key, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget, Draw draw) const
{
    painter->drawPixmap(option->rect.topLeft(), kept(key, option, painter, widget, draw));
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (element == PE_PanelLineEdit && frame && qobject_cast<const QLineEdit *>(widget) &&
        copiesExactly(painter)) {
        if (const std::optional<QColor> ground = backdrop(widget)) {
            // Fusion draws every column of a box's middle alike: one drawing
            // of a narrow box serves every width, with its middle repeated.
            const bool pieced = m_fusion && option->rect.width() > boxPieces.width();
            QStyleOptionFrame drawn = *frame;
            if (pieced)
                drawn.rect.setWidth(boxPieces.width());
            DrawingKey key('p', &drawn, widget, *ground, painter->device()->devicePixelRatio());
            key.add(quint32(frame->lineWidth));
            key.add(quint32(frame->midLineWidth));
            key.add(quint32(frame->features));
            key.add(quint32(frame->frameShape));
            const auto draw = [&](QPainter *onKept) {
                QProxyStyle::drawPrimitive(element, &drawn, onKept, widget);
            };
            if (pieced)
                drawPieced(painter, option->rect, kept(key.text(), &drawn, painter, widget, draw), boxPieces);
            else
                drawKept(key.text(), option, painter, widget, draw);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    // A plain box, such as the editor's outlines: Fusion leaves it to the
    // common style, which draws each ring of its edges as a rectangle with a
    // one-pixel pen that the raster engine sets pixel by pixel. Where one
    // pixel is one device pixel, the same pixels filled as four rectangles
    // per ring take a fraction of that (bench/README.md).
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (element == CE_ShapedFrame && m_fusion && frame && frame->frameShape == QFrame::Box &&
        !(frame->state & (State_Sunken | State_Raised)) && frame->lineWidth >= 0 &&
        frame->rect.width() > 2 * frame->lineWidth && frame->rect.height() > 2 * frame->lineWidth &&
        painter->device()->devicePixelRatio() == 1 && painter->transform().type() == QTransform::TxNone) {
        const QColor colour = frame->palette.color(widget ? widget->foregroundRole() : QPalette::WindowText);
        QRect ring = frame->rect;
        for (int line = 0; line < frame->lineWidth; ++line) {
            painter->fillRect(ring.left(), ring.top(), ring.width(), 1, colour);
            painter->fillRect(ring.left(), ring.bottom(), ring.width(), 1, colour);
            painter->fillRect(ring.left(), ring.top() + 1, 1, ring.height() - 2, colour);
            painter->fillRect(ring.right(), ring.top() + 1, 1, ring.height() - 2, colour);
            ring.adjust(1, 1, -1, -1);
        }
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                      QPainter *painter, const QWidget *widget) const
{
    const auto *list = qstyleoption_cast<const QStyleOptionComboBox *>(option);
    if (control == CC_ComboBox && list && qobject_cast<const QComboBox *>(widget) && copiesExactly(painter)) {
        if (const std::optional<QColor> ground = backdrop(widget)) {
            // As a text box's, with the arrow button in the right end.
            const bool pieced = m_fusion && option->rect.width() > listPieces.width();
            QStyleOptionComboBox drawn = *list;
            if (pieced)
                drawn.rect.setWidth(listPieces.width());
            DrawingKey key('l', &drawn, widget, *ground, painter->device()->devicePixelRatio());
            key.add(quint32(list->editable));
            key.add(quint32(list->frame));
            key.add(quint32(list->subControls));
            key.add(quint32(list->activeSubControls));
            const auto draw = [&](QPainter *onKept) {
                QProxyStyle::drawComplexControl(control, &drawn, onKept, widget);
            };
            if (pieced)
                drawPieced(painter, option->rect, kept(key.text(), &drawn, painter, widget, draw),
                           listPieces);
            else
                drawKept(key.text(), option, painter, widget, draw);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QIcon ProgramStyle::standardIcon(StandardPixmap which, const QStyleOption *option,
                                 const QWidget *widget) const
{
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredIconEngine(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
}

} // namespace tintwright::ui
