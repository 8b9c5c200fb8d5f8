// A command button as the program's windows expect it: a flat face in exactly
// its colour inside a raised border that sinks when pressed, and Enter or
// Return on a focused button presses it and goes no further, in any window (a
// plain QPushButton outside a dialog ignores Enter and hands it to its window).
#pragma once

#include <QColor>
#include <QPushButton>

namespace tintwright::ui {

class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(const QString &text, QWidget *parent);

    // Paints the button's face with a solid colour; without one the face has
    // the system's button colour.
    void setFaceColour(const QColor &colour);

    // Width of the raised border, and of the black frame a default button has
    // around it.
    static constexpr int borderWidth = 2;
    static constexpr int defaultFrameWidth = 1;

    // Where the caption goes: inside the border.
    QRect captionRect() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // One pixel around `area`: the top and left edges in one colour, the
    // bottom and right edges, corners included, in the other.
    static void drawEdges(QPainter &painter, const QRect &area, const QColor &topLeft,
                          const QColor &bottomRight);
};

} // namespace tintwright::ui
