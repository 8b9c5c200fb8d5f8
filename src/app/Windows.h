// The program's windows by their class: each is created on first use, wired
// to the theme and to the windows it opens (app/WindowFlow.cpp, which says
// which window opens which), and reused while it exists.
#pragma once

#include "theme/ThemeModel.h"
#include "ui/common/WindowRegistry.h"

namespace tintwright::app {

namespace detail {
// Creates the window whose class this is, wired and with its load step run.
QWidget *create(const QMetaObject &type);
} // namespace detail

// The instance of T, or nullptr when none exists.
template <class T> T *existing()
{
    return ui::existing<T>();
}

// The instance of T, created hidden (running its load step) when none exists.
template <class T> T *window()
{
    if (T *found = existing<T>())
        return found;
    return static_cast<T *>(detail::create(T::staticMetaObject));
}

// Shows the instance of T, creating it first if needed, and brings it to the
// front.
template <class T> T *show()
{
    T *instance = window<T>();
    ui::bringToFront(instance);
    return instance;
}

// The theme that every window shows: the application's one model, at its
// initial values until something changes them.
theme::ThemeModel &themeModel();

// Deletes every window without running close handlers, and starts the theme
// afresh. Used between tests, and by tools before they end.
void destroyAll();

} // namespace tintwright::app
