// Window frames, sizes and colours shared by the program's windows.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QSize>

class QMainWindow;
class QWidget;

namespace tintwright::ui {

// The program's 32 x 32 window icon.
QIcon programIcon();

// The look shared by the whole application, set once at start: the program's
// icon on every window and message box, a visible focus mark on the control
// that has the keyboard focus, and the style that draws repeated frames once.
void setUpApplicationLook();

// A top-level window with a fixed single border: title bar, minimise button
// and close box, no maximise button.
void setFixedSingleBorder(QWidget *window);

// Fixes a main window's client area below its menu bar to `size`.
void fixClientSize(QMainWindow *window, QSize size);

// The windows' small text: 11 pixels of one sans-serif family, with every
// property fixed, so that the captions fit the fixed pixel layouts whatever
// the desktop's font settings and scaling are.
QFont programFont();

// Gives the widget and its children the program's font.
void setProgramFont(QWidget *widget);

// Gives a main window its client area below the menu bar: the program's font
// on a solid background. Returns the client widget to place controls on.
QWidget *setUpClientArea(QMainWindow *window, const QColor &background);

// Fills the widget's background with a solid colour.
void setBackground(QWidget *widget, const QColor &colour);

// A colour given as red, green and blue in hexadecimal, as the windows name
// their fixed colours (light green C0FFC0, light grey E0E0E0, ...).
QColor rgb(unsigned int rrggbb);

} // namespace tintwright::ui
