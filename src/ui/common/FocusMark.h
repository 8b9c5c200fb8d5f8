// The keyboard focus made plainly visible: a 2-pixel ring on the control that
// has the focus, however it got there (Tab, a click or the program), in black
// or white, whichever stands out more from the control's face. The style's own
// marks are faint, and Fusion shows them only after a Tab.
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace tintwright::ui {

class FocusMark : public QWidget
{
    Q_OBJECT

public:
    // Marks the application's focus widget from now on, in every window and
    // message box. Call once, after the QApplication exists.
    static void followApplicationFocus();

    // The ring's colour on a face of `face`: black or white.
    static QColor ringColour(const QColor &face);

    // Width of the ring in pixels.
    static constexpr int ringWidth = 2;

    // The control that `focusWidget` stands for: an editable list rather than
    // its text box, for example.
    static QWidget *markedControl(QWidget *focusWidget);

    explicit FocusMark(QWidget *parent);

    // Moves the mark onto `control`, or hides it for nullptr.
    void follow(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void place();
    QRect ringRect() const;
    QColor faceColour() const;

    QPointer<QWidget> m_control;
};

} // namespace tintwright::ui
