/*
 * Every box goes through messageWithDetails. It picks a visible owner window, builds the
 * QMessageBox on the stack, and falls back to the application name for an empty title. It adds
 * details and a default button only when given, then runs the box application-modal and returns
 * the pressed button. message() passes no details; askQuit, showError and showOsError are fixed
 * texts on top of message().
 */
#include "ui/common/Message.h"

#include "ui/common/WindowRegistry.h"

#include <QCoreApplication>

namespace tintwright::ui {

QMessageBox::StandardButton message(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    return messageWithDetails(parent, title, text, {}, icon, buttons, defaultButton);
}

QMessageBox::StandardButton messageWithDetails(QWidget *parent, const QString &title, const QString &text,
                                               const QString &details, QMessageBox::Icon icon,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    // Centred over the window that asks; when that window is hidden (a chooser
    // page after a choice, the editor after "Compile Into Text"), over the
    // window the user was in last.
    QWidget *owner = parent ? parent->window() : nullptr;
    // A hidden parent window would place the box over nothing the user sees.
    if (!owner || !owner->isVisible())
        owner = lastActiveWindow();
    QMessageBox box(icon, title.isEmpty() ? QCoreApplication::applicationName() : title, text, buttons,
                    owner);
    box.setObjectName(QStringLiteral("message"));
    if (!details.isEmpty())
        box.setDetailedText(details);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // Application-modal blocks input to every window, not just the owner.
    box.setWindowModality(Qt::ApplicationModal);
    // exec() returns the StandardButton value that was pressed.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

bool askQuit(QWidget *parent)
{
    // Yes is the default button, so Enter quits.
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
    // The number and the description sit on separate lines, as "Error 2", CR LF, then the
    // description.
    showError(parent,
              QStringLiteral("Error ") + QString::number(number) + QStringLiteral("\r\n") + description);
}

} // namespace tintwright::ui
