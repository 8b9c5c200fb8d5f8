#include "ui/common/CommandButton.h"

#include <QKeyEvent>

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

} // namespace tintwright::ui
