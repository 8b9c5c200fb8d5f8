// The rows of the packager's folder and file lists. A plain model rather
// than list widget items: a folder of 100,000 entries is added a batch at a
// time and cleared at once, without 100,000 item objects to make and free.
#pragma once

#include "ui/packager/FreedInSteps.h"

#include <QAbstractListModel>
#include <QIcon>

#include <vector>

namespace tintwright::ui {

class EntryList : public QAbstractListModel
{
    Q_OBJECT

public:
    // Besides the text: the folder an entry opens, and its indent.
    static constexpr int PathRole = Qt::UserRole;
    static constexpr int LevelRole = Qt::UserRole + 1;

    struct Row
    {
        QString text;
        // The folder the row opens: a path, or for a subfolder its name in
        // the listed folder (the path is made when asked for); empty for a file.
        QString target;
        bool subfolder = false;
        int level = 0;
    };

    // `folderIcons`: rows with a path show an open or closed folder.
    EntryList(bool folderIcons, QObject *parent);

    // Empties the list; subfolders added from now on lie in `folder`. The
    // rows that go are freed a batch at a time afterwards.
    void clear(const QString &folder = {});
    void append(const std::vector<Row> &rows);
    // The row shown in bold; -1 for none.
    void setBoldRow(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    std::vector<Row> m_rows;
    FreedInSteps<Row> m_gone; // rows cleared, still to be freed
    QString m_prefix;         // the listed folder, ending in "/"
    bool m_folderIcons;
    QIcon m_open;
    QIcon m_closed;
    int m_bold = -1;
};

} // namespace tintwright::ui
