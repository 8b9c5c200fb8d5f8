// Theme fields by the name of the editor control that holds them, the way
// tests name them, and the values the editor starts with.
#pragma once

#include "theme/ThemeCatalogue.h"
#include "theme/ThemeText.h"

#include <QString>
#include <QtGlobal>

#include <cstddef>

namespace tintwright::test {

// A misspelt name is a broken test, not a failed comparison.
inline const theme::ThemeField &field(const char *controlName)
{
    for (const theme::ThemeField &candidate : theme::ThemeCatalogue::fieldsInTextOrder())
        if (qstrcmp(candidate.controlName, controlName) == 0)
            return candidate;
    qFatal("no field %s", controlName);
}

// The place of a field in text order: its index into ThemeValues.
inline std::size_t position(const char *controlName)
{
    return static_cast<std::size_t>(&field(controlName) - theme::ThemeCatalogue::fieldsInTextOrder().data());
}

// Every field at its initial text, as a fresh editor holds them.
inline theme::ThemeValues initialValues()
{
    theme::ThemeValues values;
    const auto fields = theme::ThemeCatalogue::fieldsInTextOrder();
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = QString::fromLatin1(fields[i].defaultText);
    return values;
}

} // namespace tintwright::test
