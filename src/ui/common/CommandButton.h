// A command button as the program's windows expect it: Enter or Return on a
// focused button presses it and goes no further, in any window (a plain
// QPushButton outside a dialog ignores Enter and hands it to its window).
#pragma once

#include <QColor>
#include <QPushButton>

namespace tintwright::ui {

class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(const QString &text, QWidget *parent);

    // Paints the button's face with a solid colour.
    void setFaceColour(const QColor &colour);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace tintwright::ui
