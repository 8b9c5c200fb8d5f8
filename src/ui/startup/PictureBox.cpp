/*
 * Shows one prepared picture in a sunken panel sized to fit it, and emits clicked() for a left
 * click. paintEvent and image() both draw through paintInnerArea, so the screen and the captured
 * image match: the background fill, then the picture clipped to the inner area.
 */
#include "ui/startup/PictureBox.h"

#include "ui/common/PreparedImage.h"
#include "ui/common/WindowStyle.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

namespace tintwright::ui {

PictureBox::PictureBox(const QString &name, const QString &pictureResource, QWidget *parent)
    : QFrame(parent)
    , m_picture(prepared::fromResource(pictureResource))
{
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setCursor(QCursor(programIcon().pixmap(32, 32)));
    setInnerSize(m_picture.size());
}

void PictureBox::setInnerSize(QSize size)
{
    // The frame width is added on all four sides: with a 2-pixel panel line, a 300 by 200 picture
    // makes a 304 by 204 box.
    setFixedSize(size.grownBy(QMargins(frameWidth(), frameWidth(), frameWidth(), frameWidth())));
}

QSize PictureBox::innerSize() const
{
    return contentsRect().size();
}

QColor PictureBox::backgroundColour() const
{
    // The system's button face, the usual ground of a picture box.
    return palette().color(QPalette::Button);
}

QImage PictureBox::image() const
{
    // RGB32 has no alpha; the background fill covers every pixel before the picture is drawn on
    // top.
    QImage shown(innerSize(), QImage::Format_RGB32);
    QPainter painter(&shown);
    paintInnerArea(painter, QPoint(0, 0));
    return shown;
}

void PictureBox::paintInnerArea(QPainter &painter, QPoint topLeft) const
{
    const QRect inner(topLeft, innerSize());
    painter.fillRect(inner, backgroundColour());
    painter.save();
    painter.setClipRect(inner);
    painter.drawImage(topLeft, m_picture);
    painter.restore();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    paintInnerArea(painter, contentsRect().topLeft());
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms a click; any other press disarms it.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a left press and release both on the box.
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}

} // namespace tintwright::ui
