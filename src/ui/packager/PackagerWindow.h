// The packager: the user opens the project folder that holds the theme's
// images, and "Make Project" appends the theme text to its Theme.txt and
// starts the archiver on the folder.
#pragma once

#include "ui/common/CommandButton.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace tintwright::ui {

class PackagerWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PackagerWindow(QWidget *parent = nullptr);

    // The drives; choosing one moves Dir1 to it.
    QComboBox *Drive1 = nullptr;
    // The path from the root down to the open folder, then its subfolders. A
    // double-click or Enter opens an entry; a single click only highlights it.
    QListWidget *Dir1 = nullptr;
    // The files of the open folder, hidden and system files left out.
    QListWidget *File1 = nullptr;
    QLabel *Label1 = nullptr;
    CommandButton *Command1 = nullptr;

    // The folder open in Dir1, with native separators; only a root folder
    // ends in a separator.
    QString openFolder() const;

    // Opens the folder in Dir1 when it can be read; otherwise reports why
    // and leaves the lists as they were.
    bool setOpenFolder(const QString &folder);

    void Drive1_Change();
    void Dir1_Change();
    void Command1_Click();

    // Starts the archiver, without waiting, to add `folder` to `archive`;
    // reports a failed start.
    void winZipit(const QString &folder, const QString &archive);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillDrives();
    void selectDriveOf(const QString &folder);
    void fillFolders();
    void openEntry(QListWidgetItem *entry);

    QString m_folder; // the open folder, '/' separators
    int m_drive = -1; // the entry of Drive1 that the lists show
};

} // namespace tintwright::ui
