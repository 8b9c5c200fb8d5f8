#include "ui/common/CommandButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <qdrawutil.h>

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

void CommandButton::paintEvent(QPaintEvent *)
{
    // Drawn here rather than by the style: Fusion lays a lighter gradient over
    // the face, so a given colour never shows as itself.
    QPainter painter(this);
    const QPalette &colours = palette();
    QRect face = rect();
    if (isDefault()) {
        painter.setPen(colours.color(QPalette::Shadow));
        painter.drawRect(face.adjusted(0, 0, -1, -1));
        face.adjust(defaultFrameWidth, defaultFrameWidth, -defaultFrameWidth, -defaultFrameWidth);
    }
    const bool pressed = isDown() || isChecked();
    qDrawWinButton(&painter, face, colours, pressed, &colours.brush(QPalette::Button));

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
