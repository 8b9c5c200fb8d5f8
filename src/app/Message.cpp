/*
 * Shows the program's modal message boxes. message() builds and runs one box; askQuit(),
 * showError() and showOsError() are fixed forms of it.
 */
#include "app/Message.h"

#include <QCoreApplication>

namespace tintwright::app {

QMessageBox::StandardButton message(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    // A hidden parent (the editor after "Compile Into Text") would leave the
    // box without a window to centre on; such a box stands alone instead.
    QWidget *owner = parent && parent->isVisible() ? parent->window() : nullptr;
    // An empty title falls back to the application's name.
    QMessageBox box(icon, title.isEmpty() ? QCoreApplication::applicationName() : title, text, buttons,
                    owner);
    box.setObjectName(QStringLiteral("message"));
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // Application-modal, so no other window of the program takes input while exec() runs the box's
    // own event loop.
    box.setWindowModality(Qt::ApplicationModal);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

bool askQuit(QWidget *parent)
{
    // Yes is the default button, so pressing Enter confirms the quit.
    return message(parent, QStringLiteral("Exit?"), QStringLiteral("Are you sure you want to quit?"),
                   QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes) == QMessageBox::Yes;
}

void showError(QWidget *parent, const QString &text)
{
    message(parent, QStringLiteral("Error"), text, QMessageBox::Critical);
}

void showOsError(QWidget *parent, int number, const QString &description)
{
    // Puts the error number and its description on separate lines.
    showError(parent,
              QStringLiteral("Error ") + QString::number(number) + QStringLiteral("\r\n") + description);
}

} // namespace tintwright::app
