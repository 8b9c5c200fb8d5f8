#include "ui/common/CommandButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace tintwright::ui {

CommandButton::CommandButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    // No button is an automatic default: Enter presses the focused button only.
    setAutoDefault(false);
}

void CommandButton::setFaceColour(const QColor &colour)
{
    QPalette face = palette();
    face.setColor(QPalette::Button, colour);
    setPalette(face);
}

QRect CommandButton::captionRect() const
{
    const int frame = (isDefault() ? defaultFrameWidth : 0) + borderWidth;
    return rect().adjusted(frame, frame, -frame, -frame);
}

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && isEnabled()) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CommandButton::drawEdges(QPainter &painter, const QRect &area, const QColor &topLeft,
                              const QColor &bottomRight)
{
    // Whole pixels filled, not lines drawn: lines one pixel wide come out
    // half as thick on a screen with twice as many pixels.
    painter.fillRect(area.left(), area.top(), area.width() - 1, 1, topLeft);
    painter.fillRect(area.left(), area.top(), 1, area.height() - 1, topLeft);
    painter.fillRect(area.left(), area.bottom(), area.width(), 1, bottomRight);
    painter.fillRect(area.right(), area.top(), 1, area.height(), bottomRight);
}

void CommandButton::paintEvent(QPaintEvent *)
{
    // Drawn here rather than by the style: Fusion lays a lighter gradient over
    // the face, so a given colour never shows as itself.
    QPainter painter(this);
    const QPalette &colours = palette();
    QRect face = rect();
    if (isDefault()) {
        drawEdges(painter, face, colours.color(QPalette::Shadow), colours.color(QPalette::Shadow));
        face.adjust(defaultFrameWidth, defaultFrameWidth, -defaultFrameWidth, -defaultFrameWidth);
    }
    // Raised: light at the top left, dark at the bottom right, the face
    // inside; pressed: the other way round.
    const bool pressed = isDown() || isChecked();
    const QColor light = colours.color(QPalette::Light);
    const QColor dark = colours.color(QPalette::Dark);
    const QColor shadow = colours.color(QPalette::Shadow);
    const QColor faceColour = colours.color(QPalette::Button);
    drawEdges(painter, face, pressed ? shadow : light, pressed ? light : shadow);
    face.adjust(1, 1, -1, -1);
    drawEdges(painter, face, pressed ? dark : faceColour, pressed ? faceColour : dark);
    painter.fillRect(face.adjusted(1, 1, -1, -1), faceColour);

    QStyleOptionButton option;
    initStyleOption(&option);
    int flags = Qt::AlignCenter | Qt::TextSingleLine;
    flags |= style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) ? Qt::TextShowMnemonic
                                                                             : Qt::TextHideMnemonic;
    QRect caption = captionRect();
    if (pressed)
        caption.translate(1, 1);
    style()->drawItemText(&painter, caption, flags, colours, isEnabled(), text(), QPalette::ButtonText);
}

} // namespace tintwright::ui
