// Finds a window's control by its object name: the names that tests and
// accessibility tools rely on, not the C++ members behind them.
#pragma once

#include <QObject>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace tintwright::test {

template <class T = QWidget> T *control(const QObject *window, const QString &name)
{
    T *found = window ? window->findChild<T *>(name) : nullptr;
    if (!found) {
        // A missing control is a broken window, not a failed comparison.
        std::fprintf(stderr, "no control named %s\n", qPrintable(name));
        std::abort();
    }
    return found;
}

// How many of the window's objects carry the name: one, or a look-up by name
// may find another object than the one a test or a screen reader means.
inline qsizetype namedCount(const QObject *window, const QString &name)
{
    return window->findChildren<QObject *>(name).size();
}

// The pick button of a colour index in the editor.
inline QString pickButtonName(int index)
{
    return QStringLiteral("B_%1").arg(index);
}

} // namespace tintwright::test
