// The single instance of every window, looked up by its class.
//
// Windows and controls keep fixed object names ("F", "Hexform", "Compile",
// "B_0", "PC1", "Go", "Dir1", ...): they are the program's stable names for
// tests and accessibility tools, while the C++ names say what things do.
//
// A window is created on first use and reused while it exists. Windows that
// the user can close for good set Qt::WA_DeleteOnClose; once deleted, the next
// use creates a fresh one in its initial state.
#pragma once

#include <QPointer>
#include <QWidget>

namespace tintwright::app {

namespace detail {
QPointer<QWidget> &slot(const char *className);
void bringToFront(QWidget *window);
} // namespace detail

// The instance of T, or nullptr when none exists.
template <class T> T *existing()
{
    return static_cast<T *>(detail::slot(T::staticMetaObject.className()).data());
}

// The instance of T, created hidden (running its load step) when none exists.
template <class T> T *window()
{
    if (T *found = existing<T>())
        return found;
    // Top-level windows have no parent; the registry owns them and
    // destroyAll() deletes what is left. The slot is looked up again after
    // construction because a load step may create other windows meanwhile.
    auto *created = new T;
    detail::slot(T::staticMetaObject.className()) = created;
    return created;
}

// Shows the instance of T, creating it first if needed, and brings it to the
// front.
template <class T> T *show()
{
    T *instance = window<T>();
    detail::bringToFront(instance);
    return instance;
}

// The visible window that the user was in last, or nullptr: where a message
// box goes whose own window is hidden.
QWidget *lastActiveWindow();

// Deletes every window without running close handlers. Used when the event
// loop has ended and between tests.
void destroyAll();

} // namespace tintwright::app
