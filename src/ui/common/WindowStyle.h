// Window frames, sizes and colours shared by the program's windows.
#pragma once

#include <QColor>
#include <QIcon>
#include <QSize>

class QMainWindow;
class QWidget;

namespace tintwright::ui {

// The program's 32 x 32 window icon.
QIcon programIcon();

// A top-level window with a fixed single border: title bar, minimise button
// and close box, no maximise button. Also sets the program's icon.
void setFixedSingleBorder(QWidget *window);

// Fixes a main window's client area below its menu bar to `size`.
void fixClientSize(QMainWindow *window, QSize size);

// The windows' small text: 11 pixels, whatever the screen's scaling, so that
// the captions fit the fixed pixel layouts.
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
