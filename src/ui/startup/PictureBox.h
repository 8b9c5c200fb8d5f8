// A picture box of the chooser pages: a sunken frame around an inner area that
// shows one picture from its top left corner at natural size, with the
// program's icon as mouse pointer. A left click on it emits clicked().
#pragma once

#include <QFrame>
#include <QImage>

namespace tintwright::ui {

class PictureBox : public QFrame
{
    Q_OBJECT

public:
    // A box named `name` that sizes itself to its picture, the first frame of
    // a startup picture, prepared in the resource `pictureResource`
    // (ui/common/PreparedImage.h).
    PictureBox(const QString &name, const QString &pictureResource, QWidget *parent);

    // Fixes the inner area to `size`, whatever the picture's size.
    void setInnerSize(QSize size);
    QSize innerSize() const;

    // The colour of the inner area where the picture does not reach.
    QColor backgroundColour() const;

    // What the inner area shows, one image pixel per pixel of the box: the
    // picture from the top left, the rest in the background colour.
    QImage image() const;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void paintInnerArea(QPainter &painter, QPoint topLeft) const;

    QImage m_picture;
    bool m_pressed = false;
};

} // namespace tintwright::ui
