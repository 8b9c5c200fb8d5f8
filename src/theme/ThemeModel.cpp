/*
 * Holds one text per catalogue field, indexed by the field's position in text order, plus a
 * snapshot of those texts that isChanged() compares against. The constructor fills both from the
 * catalogue's default texts. setValue() emits per field only when the text really changes.
 * replaceValues() overwrites only the entries present, then resets the snapshot.
 */
#include "theme/ThemeModel.h"

namespace tintwright::theme {

ThemeModel::ThemeModel(QObject *parent)
    : QObject(parent)
{
    const auto fields = ThemeCatalogue::fieldsInTextOrder();
    for (std::size_t i = 0; i < fields.size(); ++i)
        m_values[i] = QString::fromLatin1(fields[i].defaultText);
    m_unchanged = m_values;
}

const QString &ThemeModel::value(const ThemeField &field) const
{
    return m_values[ThemeCatalogue::positionOf(field)];
}

void ThemeModel::setValue(const ThemeField &field, const QString &text)
{
    QString &held = m_values[ThemeCatalogue::positionOf(field)];
    if (held == text)
        return;
    held = text;
    Q_EMIT valueChanged(field);
}

void ThemeModel::replaceValues(const std::array<std::optional<QString>, ThemeCatalogue::fieldCount> &values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i])
            m_values[i] = *values[i];
    m_unchanged = m_values;
    Q_EMIT valuesReplaced();
}

} // namespace tintwright::theme
