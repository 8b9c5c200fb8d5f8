// The program's message boxes: real modal QMessageBoxes with a fixed title,
// text, buttons and icon.
#pragma once

#include <QMessageBox>
#include <QString>

namespace tintwright::ui {

// Shows a modal message box, centred over the window of `parent` or, when that
// is hidden or missing, over the window the user was in last, and returns the
// button the user chose. An empty title shows the application's own name, as
// a box without a title of its own does.
QMessageBox::StandardButton message(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::Icon icon = QMessageBox::NoIcon,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// The same box with `details` behind its "Show Details..." button, for a list
// too long to read at a glance in the text; empty details show no button.
QMessageBox::StandardButton
messageWithDetails(QWidget *parent, const QString &title, const QString &text, const QString &details,
                   QMessageBox::Icon icon = QMessageBox::NoIcon,
                   QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                   QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// "Are you sure you want to quit?", asked by both main windows on close.
// Returns true when the user answered Yes.
bool askQuit(QWidget *parent);

// The "Error" box with the critical icon and an OK button, for every failure
// the program reports in its own words.
void showError(QWidget *parent, const QString &text);

// The "Error" box of a failure that the operating system reported: its
// number, CR LF, and its description.
void showOsError(QWidget *parent, int number, const QString &description);

} // namespace tintwright::ui
