#include "ui/common/CommandButton.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleFactory>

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
    // The Windows Vista style paints buttons with the system's theme and
    // leaves out their colour; the classic Windows style paints the face in it.
    if (style()->name().compare(QLatin1String("windowsvista"), Qt::CaseInsensitive) == 0) {
        QStyle *classic = QStyleFactory::create(QStringLiteral("Windows"));
        classic->setParent(this);
        setStyle(classic);
    }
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
