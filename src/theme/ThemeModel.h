// The theme being designed: its values, one per catalogue field, exactly as
// the user typed them. The application holds one; the editor binds its
// controls to it, and the theme text and the preview read it.
#pragma once

#include "theme/ThemeCatalogue.h"
#include "theme/ThemeText.h"

#include <QObject>

#include <array>
#include <optional>

namespace tintwright::theme {

class ThemeModel : public QObject
{
    Q_OBJECT

public:
    // Every value at its catalogue's initial text.
    explicit ThemeModel(QObject *parent = nullptr);

    const QString &value(const ThemeField &field) const;
    // Every value, in theme text order.
    const ThemeValues &values() const { return m_values; }

    // Sets one value; a value set to the text it holds changes nothing.
    void setValue(const ThemeField &field, const QString &text);
    // Sets every field that `values` holds and keeps the others, with one
    // valuesReplaced() at the end; then takes the result as unchanged.
    void replaceValues(const std::array<std::optional<QString>, ThemeCatalogue::fieldCount> &values);

    // Whether any value differs from what it was at the start or at the last
    // replaceValues(). Typing a value back counts as unchanged.
    bool isChanged() const { return m_values != m_unchanged; }

Q_SIGNALS:
    void valueChanged(const theme::ThemeField &field);
    // Many values changed at once (a theme file opened).
    void valuesReplaced();

private:
    ThemeValues m_values;
    ThemeValues m_unchanged;
};

} // namespace tintwright::theme
