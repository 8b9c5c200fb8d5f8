// The single instance of every window, kept by its class.
//
// Windows and controls keep fixed object names ("F", "Hexform", "Compile",
// "B_0", "PC1", "Go", "Dir1", ...): they are the program's stable names for
// tests and accessibility tools, while the C++ names say what things do.
//
// Windows are created and connected to each other in app/ (app/Windows.h);
// here they are only kept. Windows that the user can close for good set
// Qt::WA_DeleteOnClose; once deleted, the next use creates a fresh one.
#pragma once

#include <QPointer>
#include <QWidget>

namespace tintwright::ui {

namespace detail {
QPointer<QWidget> &slot(const char *className);
} // namespace detail

// The instance of T, or nullptr when none exists.
template <class T> T *existing()
{
    return static_cast<T *>(detail::slot(T::staticMetaObject.className()).data());
}

// Keeps a newly created window as the instance of its class.
void keepWindow(QWidget *window);

// Shows a window, restored if minimised, in front of the others.
void bringToFront(QWidget *window);

// The visible window that the user was in last, or nullptr: where a message
// box goes whose own window is hidden.
QWidget *lastActiveWindow();

// Deletes every window without running close handlers. Used between tests,
// and under a leak checker when the event loop has ended.
void destroyAll();

} // namespace tintwright::ui
