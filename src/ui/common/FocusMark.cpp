/*
 * Draws one plain focus ring for the whole application. A FocusFollower owned by the QApplication
 * hears each focusChanged, maps the new focus widget through markedControl, and hands the result
 * to a single FocusMark. The mark watches its control through an event filter and sits as its
 * sibling over the control's geometry. It paints a black or white ring, whichever contrasts more
 * with the control's face.
 */
#include "ui/common/FocusMark.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace tintwright::ui {
namespace {

// Moves the one mark to wherever the application's focus goes.
class FocusFollower : public QObject
{
public:
    FocusFollower(QApplication *application, const QString &name)
        : QObject(application)
    {
        setObjectName(name);
        connect(application, &QApplication::focusChanged, this, &FocusFollower::focusChanged);
    }

private:
    void focusChanged(QWidget *, QWidget *now)
    {
        QWidget *control = FocusMark::markedControl(now);
        // The mark is made only once a markable control gets the focus, in that control's window.
        // When that window dies the QPointer turns null, and the next marked control gets a new
        // mark. A null control with a live mark hides it.
        if (control && !m_mark)
            m_mark = new FocusMark(control->parentWidget());
        if (m_mark)
            m_mark->follow(control);
    }

    // Lives in the window of the control it marks and dies with it.
    QPointer<FocusMark> m_mark;
};

// The fifth root of a in (0, 1], by Newton's method from above, which falls
// steadily to the root and stops where a step no longer makes it smaller.
// Not std::pow: the editor's first frame would then bring libm's power
// function and its tables into memory for this alone (bench/README.md).
double fifthRoot(double a)
{
    double root = 1.0;
    for (;;) {
        // Newton's step for x^5 = a is x − (x^5 − a)/(5x^4). For a = 1/32 it runs 1, 0.80625,
        // 0.6598, … down to 0.5.
        const double next = (4.0 * root + a / (root * root * root * root)) / 5.0;
        if (!(next < root))
            return root;
        root = next;
    }
}

// Relative luminance, as contrast ratios are reckoned.
double luminance(const QColor &colour)
{
    auto linear = [](double channel) {
        // Below the sRGB threshold the curve is a straight line; above it comes the 2.4 power.
        if (channel <= 0.04045)
            return channel / 12.92;
        // x^2.4 = x^2 * (x^2)^(1/5)
        const double squared = ((channel + 0.055) / 1.055) * ((channel + 0.055) / 1.055);
        return squared * fifthRoot(squared);
    };
    // White gives 1 and black gives 0; green weighs most.
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

bool showsBase(const QWidget *control)
{
    if (auto *list = qobject_cast<const QComboBox *>(control))
        return list->isEditable();
    return qobject_cast<const QLineEdit *>(control) || qobject_cast<const QAbstractScrollArea *>(control) ||
           qobject_cast<const QAbstractSpinBox *>(control);
}

} // namespace

void FocusMark::followApplicationFocus()
{
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    const QString name = QStringLiteral("focusFollower");
    // Looking for the named direct child makes a second call find the existing follower and do
    // nothing.
    if (application && !application->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        new FocusFollower(application, name);
}

QColor FocusMark::ringColour(const QColor &face)
{
    const double light = luminance(face) + 0.05;
    // Black on the face has contrast (L+0.05)/0.05 and white has 1.05/(L+0.05); a tie goes to
    // black. Mid grey 128 has L≈0.216, so 5.32 beats 3.95 and the ring is black.
    return light / 0.05 >= 1.05 / light ? QColor(Qt::black) : QColor(Qt::white);
}

QWidget *FocusMark::markedControl(QWidget *focusWidget)
{
    // No ring goes on a window itself, or inside a popup such as a list's drop-down.
    if (!focusWidget || focusWidget->isWindow() || focusWidget->window()->windowType() == Qt::Popup)
        return nullptr;
    QWidget *parent = focusWidget->parentWidget();
    // A combo box's child, such as its text box, and a scroll area's viewport are marked as the
    // whole control.
    if (auto *list = qobject_cast<QComboBox *>(parent))
        return list;
    if (auto *area = qobject_cast<QAbstractScrollArea *>(parent); area && area->viewport() == focusWidget)
        return area;
    return focusWidget;
}

FocusMark::FocusMark(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusMark::follow(QWidget *control)
{
    // The filter moves only when the control changes. place() runs on every call, so repeating
    // follow() for the same control refreshes the ring.
    if (m_control != control) {
        if (m_control)
            m_control->removeEventFilter(this);
        m_control = control;
        if (control) {
            control->installEventFilter(this);
            // As the control's sibling, the mark shares its coordinates, so control->geometry()
            // covers the control exactly.
            if (parentWidget() != control->parentWidget())
                setParent(control->parentWidget());
        }
    }
    place();
}

void FocusMark::place()
{
    if (!m_control || !m_control->isVisible()) {
        hide();
        return;
    }
    setGeometry(m_control->geometry());
    // Raised so that later siblings do not paint over the ring.
    raise();
    show();
    update();
}

bool FocusMark::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_control) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            place();
            break;
        // A reparented control's geometry is in other coordinates, so it is let go and the ring
        // stays hidden until the focus moves.
        case QEvent::ParentChange:
            follow(nullptr);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QRect FocusMark::ringRect() const
{
    // Inside a button's raised border and a picture box's sunken one; over
    // the thin frame of boxes, lists and sliders.
    int inset = 0;
    // A default button's 3 pixels are its 2-pixel raised border plus its 1-pixel black frame.
    if (auto *button = qobject_cast<const QPushButton *>(m_control.data()))
        inset = button->isDefault() ? 3 : 2;
    else if (qobject_cast<const QAbstractButton *>(m_control.data()))
        inset = 2;
    else if (auto *frame = qobject_cast<const QFrame *>(m_control.data());
             frame && !qobject_cast<const QAbstractScrollArea *>(frame))
        inset = frame->frameWidth();
    return rect().adjusted(inset, inset, -inset, -inset);
}

QColor FocusMark::faceColour() const
{
    const QPalette &colours = m_control->palette();
    if (qobject_cast<const QAbstractButton *>(m_control.data()) ||
        (qobject_cast<const QComboBox *>(m_control.data()) && !showsBase(m_control)))
        return colours.color(QPalette::Button);
    if (showsBase(m_control))
        return colours.color(QPalette::Base);
    return colours.color(QPalette::Window);
}

void FocusMark::paintEvent(QPaintEvent *)
{
    if (!m_control)
        return;
    const QRect ring = ringRect();
    const QColor colour = ringColour(faceColour());
    QPainter painter(this);
    painter.fillRect(ring.left(), ring.top(), ring.width(), ringWidth, colour);
    // QRect::bottom() is inclusive. On a 20-pixel ring starting at row 0, bottom() is 19, so the
    // band covers rows 18 and 19.
    painter.fillRect(ring.left(), ring.bottom() - ringWidth + 1, ring.width(), ringWidth, colour);
    painter.fillRect(ring.left(), ring.top(), ringWidth, ring.height(), colour);
    painter.fillRect(ring.right() - ringWidth + 1, ring.top(), ringWidth, ring.height(), colour);
}

} // namespace tintwright::ui
