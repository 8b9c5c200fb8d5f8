/*
 * Keeps the packager's rows in one vector behind a list model: clear resets it, append adds
 * batches at the end, setBoldRow repaints the bold rows, and data answers each role from a row's
 * text, target, kind and level.
 */
#include "ui/packager/EntryList.h"

#include <QApplication>
#include <QFont>
#include <QStyle>

namespace tintwright::ui {

EntryList::EntryList(bool folderIcons, QObject *parent)
    : QAbstractListModel(parent)
    , m_folderIcons(folderIcons)
{
    if (folderIcons) {
        m_open = QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon);
        m_closed = QApplication::style()->standardIcon(QStyle::SP_DirClosedIcon);
    }
}

void EntryList::clear(const QString &folder)
{
    beginResetModel();
    // The old rows go to m_gone within the reset instead of being destroyed here, so clearing a
    // huge list costs little at once.
    m_gone.take(m_rows);
    // Ends the prefix in a slash: "/home/a" becomes "/home/a/", "/home/a/" stays, and an empty
    // folder leaves subfolder paths as bare names.
    m_prefix = folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    m_bold = -1;
    endResetModel();
}

void EntryList::append(const std::vector<Row> &rows)
{
    if (rows.empty())
        return;
    const int first = int(m_rows.size());
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    m_rows.insert(m_rows.end(), rows.begin(), rows.end());
    endInsertRows();
}

void EntryList::setBoldRow(int row)
{
    const int old = m_bold;
    m_bold = row;
    // Repaints both the row losing bold and the row gaining it; -1 and rows outside the list are
    // skipped.
    for (const int changed : {old, row}) {
        if (changed >= 0 && changed < int(m_rows.size()))
            emit dataChanged(index(changed), index(changed), {Qt::FontRole});
    }
}

int EntryList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant EntryList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const Row &row = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return row.text;
    case Qt::DecorationRole:
        if (m_folderIcons && !row.target.isEmpty())
            return row.subfolder ? m_closed : m_open;
        return {};
    case Qt::FontRole:
        if (index.row() == m_bold) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case PathRole:
        if (row.target.isEmpty())
            return {};
        // A subfolder's name joins the prefix: "/home/a/" and "b" give "/home/a/b".
        return row.subfolder ? m_prefix + row.target : row.target;
    case LevelRole:
        return row.level;
    default:
        return {};
    }
}

} // namespace tintwright::ui
