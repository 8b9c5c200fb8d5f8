// The packager: the user opens the project folder that holds the theme's
// images, and "Make Project" appends the theme text to its Theme.txt and
// starts the archiver on the folder.
#pragma once

#include "ui/common/CommandButton.h"
#include "ui/packager/FolderFill.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QComboBox;
class QListView;
class QModelIndex;

namespace tintwright::ui {

class ArchiverWatch;
class EntryList;

class PackagerWindow : public QWidget
{
    Q_OBJECT

public:
    // `themeText` gives the theme text to write, as the theme text window
    // holds it when "Make Project" is pressed.
    explicit PackagerWindow(std::function<QString()> themeText, QWidget *parent = nullptr);
    ~PackagerWindow() override;

    // The folder open in the folder list, with native separators; only a root folder
    // ends in a separator. Names that are not UTF-8 are held as io/NativeNames.h
    // says: io::nativePath() gives the folder's bytes.
    QString openFolder() const;

    // Opens the folder in the folder list when it can be read; otherwise reports why
    // and leaves the lists as they were.
    bool setOpenFolder(const QString &folder);

    // A drive chosen: opens its current folder, or says why it cannot.
    void driveChanged();
    // The open folder changed: lists its path and, a batch at a time while
    // the window goes on working, its subfolders and files.
    void folderChanged();
    // Whether subfolders or files of the open folder are still to come.
    bool listing() const;
    // "Make Project": appends the theme text to Theme.txt in the open folder,
    // then starts the archiver on the folder. The home folder or the root of
    // a file system is packed only when the user says Yes to packing all of
    // it; while zip still runs, nothing is written or started (WinZip, a
    // window that may stay open, is started again).
    void makeProject();

    // Starts the archiver, without waiting, to add `folder` to `archive`;
    // reports a failed start, and its failure once it has ended.
    void startArchiver(const QString &folder, const QString &archive);

    // Whether the archiver that "Make Project" started last is still
    // running.
    bool archiverRunning() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Asks before packing a folder that holds far more than a theme: the home
    // folder or a file system's root. True when the folder may be packed.
    bool confirmWholeFolder();
    // The folder the lists open with: the current folder, or when that is
    // gone or cannot be read the home folder (failing that the root), which
    // the user is told about.
    QString startFolder();
    void fillDrives();
    void selectDriveOf(const QString &folder);
    // The folder list's path from the root down to the open folder.
    void fillPath();
    void addFolders(const QList<FolderFill::Entry> &batch);
    void addFiles(const QList<FolderFill::Entry> &batch);
    void openEntry(const QModelIndex &entry);

    std::function<QString()> m_themeText;
    // The drives; choosing one moves the folder list to it.
    QComboBox *m_drives = nullptr;
    // The path from the root down to the open folder, then its subfolders. A
    // double-click or Enter opens an entry; a single click only highlights it.
    QListView *m_folders = nullptr;
    EntryList *m_folderRows = nullptr;
    // The files of the open folder, hidden and system files left out.
    QListView *m_files = nullptr;
    EntryList *m_fileRows = nullptr;
    // Fills the folder list's subfolders and the file list.
    FolderFill *m_listing = nullptr;
    int m_subfolderLevel = 0; // the indent of the subfolders in the folder list
    // The open folder, '/' separators, names held as io/NativeNames.h says.
    QString m_folder;
    int m_drive = -1;                   // the entry of Drive1 that the lists show
    QPointer<ArchiverWatch> m_archiver; // while the last archiver started runs
};

} // namespace tintwright::ui
