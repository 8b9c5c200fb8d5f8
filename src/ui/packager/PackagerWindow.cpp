/*
 * Runs the packager window: a drive box, a folder list showing the path from the root down to the
 * open folder and then its subfolders, and a file list. Every way of opening a folder (a drive, a
 * double-click, Enter or setOpenFolder) ends in folderChanged. That call rebuilds the path rows at
 * once and lets FolderFill stream subfolders and files into the two EntryList models through
 * addFolders and addFiles. Make Project asks before packing a whole home or root folder, appends
 * the theme text to Theme.txt, refreshes the files and starts the archiver, whose ArchiverWatch
 * reports a failed end. m_folder, m_drive and m_archiver are the state these steps share.
 */
#include "ui/packager/PackagerWindow.h"

#include "io/NativeNames.h"
#include "io/TextAppend.h"
#include "platform/Archiver.h"
#include "platform/Drives.h"
#include "ui/common/Message.h"
#include "ui/common/WindowStyle.h"
#include "ui/packager/ArchiverWatch.h"
#include "ui/packager/EntryList.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>

#include <utility>

namespace tintwright::ui {
namespace {

// The roles read back from EntryList rows: PathRole holds the folder that opening a row goes to,
// LevelRole the depth that sets its indent.
constexpr int PathRole = EntryList::PathRole;
constexpr int LevelRole = EntryList::LevelRole;
// Pixels per level of depth: the root row is level 0 and drawn flush, and the third row of the
// path is level 2 and drawn 20 pixels in.
constexpr int IndentPerLevel = 10;

// Draws each folder entry indented by its depth, so that the path reads as
// a staircase down to the open folder with its subfolders one step further.
class FolderIndent : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Only the left edge moves, so icon and text start further right while the row keeps the
        // height and right edge the view gave it.
        QStyleOptionViewItem shifted(option);
        shifted.rect.setLeft(option.rect.left() + indent(index));
        QStyledItemDelegate::paint(painter, shifted, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Widened by the same indent, so that the view's width and horizontal scroll range still
        // cover the shifted text.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(indent(index), 0);
    }

private:
    static int indent(const QModelIndex &index) { return index.data(LevelRole).toInt() * IndentPerLevel; }
};

// The last lines that a failed archiver wrote, for its Error box.
constexpr int ShownOutputLines = 10;

void reportArchiverEnd(QWidget *window, const platform::ProcessEnd &end)
{
    // Only a normal exit with code 0 passes silently; a signalled end is reported whatever number
    // it carries.
    if (!end.signalled && end.code == 0)
        return;
    QString text = end.signalled ? QStringLiteral("The archiver was stopped by signal %1 (%2).")
                                       .arg(end.code)
                                       .arg(QString::fromLocal8Bit(end.signalName))
                                 : QStringLiteral("The archiver failed with exit code %1.").arg(end.code);
    // The output is split into lines and any trailing carriage return is dropped, so that Windows
    // line ends do not double up when joined again with \r\n.
    QStringList lines = QString::fromLocal8Bit(end.output).split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // Blank lines at the end are removed, so that the tail shown is real output and an empty
    // output adds no "last words" at all.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (!lines.isEmpty()) {
        text += QStringLiteral(" Its last words:\r\n") +
                lines.mid(qMax(0, lines.size() - ShownOutputLines)).join(QStringLiteral("\r\n"));
    }
    text += QStringLiteral("\r\nTheme.txt is written, but the archive may be missing or out of date.");
    showError(window, text);
}

QString fromPlatform(const std::string &path)
{
    // fromStdString reads the platform's path as UTF-8, and the separators become '/', the form
    // that m_folder and the drive box data keep.
    return QDir::fromNativeSeparators(QString::fromStdString(path));
}

} // namespace

PackagerWindow::PackagerWindow(std::function<QString()> themeText, QWidget *parent)
    : QWidget(parent)
    , m_themeText(std::move(themeText))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Complete Project."));
    // A fixed tool window: narrow title bar with a close box only, no
    // taskbar entry.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setProgramFont(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(463, 296);

    // Created in focus order.
    // Laid out a batch at a time, so that 100,000 entries never hold the
    // window up.
    m_folders = new QListView(this);
    // The object names here and below match the controls' old names.
    m_folders->setObjectName(QStringLiteral("Dir1"));
    m_folders->setGeometry(8, 30, 217, 111);
    m_folders->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_folders->setLayoutMode(QListView::Batched);
    m_folderRows = new EntryList(true, this);
    m_folders->setModel(m_folderRows);
    // Each row is drawn indented by its LevelRole depth; the delegate is a child of the view and
    // is deleted with it.
    m_folders->setItemDelegate(new FolderIndent(m_folders));
    // The filter routes key presses on this list through eventFilter, which turns Return or Enter
    // into opening the current entry.
    m_folders->installEventFilter(this);
    connect(m_folders, &QListView::doubleClicked, this, &PackagerWindow::openEntry);

    m_drives = new QComboBox(this);
    m_drives->setObjectName(QStringLiteral("Drive1"));
    m_drives->setGeometry(8, 4, 217, 22);

    m_files = new QListView(this);
    m_files->setObjectName(QStringLiteral("File1"));
    m_files->setGeometry(8, 144, 217, 149);
    m_files->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_files->setLayoutMode(QListView::Batched);
    m_fileRows = new EntryList(false, this);
    m_files->setModel(m_fileRows);

    auto *hint = new QLabel(
        QStringLiteral("Find Your Project Folder with all the Images for your Theme In it."), this);
    hint->setObjectName(QStringLiteral("Label1"));
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hint->setGeometry(240, 8, 215, 80);

    auto *makeButton = new CommandButton(QStringLiteral("Make Project"), this);
    makeButton->setObjectName(QStringLiteral("Command1"));
    makeButton->setGeometry(240, 260, 215, 33);
    connect(makeButton, &QPushButton::clicked, this, &PackagerWindow::makeProject);

    m_listing = new FolderFill(this);
    connect(m_listing, &FolderFill::foldersFound, this, &PackagerWindow::addFolders);
    connect(m_listing, &FolderFill::filesFound, this, &PackagerWindow::addFiles);

    // Tab moves from the folder list to the drive box, then to the file list and the button.
    setTabOrder(m_folders, m_drives);
    setTabOrder(m_drives, m_files);
    setTabOrder(m_files, makeButton);

    // The order matters: the drives are listed and the start folder's drive is selected with
    // signals blocked, and the lists are filled. Only then is currentIndexChanged connected, so
    // building the window never runs driveChanged.
    fillDrives();
    const QString start = startFolder();
    selectDriveOf(start);
    m_folder = start;
    folderChanged();
    connect(m_drives, &QComboBox::currentIndexChanged, this, &PackagerWindow::driveChanged);
    m_folders->setFocus();
}

QString PackagerWindow::startFolder()
{
    // The current folder may be gone: removed after the program started,
    // it has no path at all. Packing "" would aim at the root.
    const QString current = QDir::currentPath();
    // checkFolder yields an error when the folder cannot be opened and nothing when it can; an
    // empty path is not checked, because it is known to be gone already.
    const std::optional<platform::OsError> error =
        current.isEmpty() ? std::nullopt : platform::checkFolder(io::nativePath(current));
    if (!current.isEmpty() && !error)
        return current;

    // The home folder is tried next; if it cannot be opened either, the root is used without a
    // further check.
    QString instead = QDir::homePath();
    if (platform::checkFolder(io::nativePath(instead)))
        instead = QDir::rootPath();
    // *error is read only when current is not empty, and at this point that means checkFolder ran
    // on it and failed.
    QString text = current.isEmpty()
                       ? QStringLiteral("The folder this program was started in no longer exists.")
                       : QStringLiteral("The folder this program was started in,\r\n") +
                             QDir::toNativeSeparators(current) + QStringLiteral("\r\ncannot be opened:\r\n") +
                             io::describe(*error);
    text +=
        QStringLiteral("\r\nThe packager opens this folder instead:\r\n") + QDir::toNativeSeparators(instead);
    // Once the window is up; this window is made once per run, so the user
    // is told once.
    QMetaObject::invokeMethod(
        this,
        [this, text] { message(this, QStringLiteral("Project Folder"), text, QMessageBox::Information); },
        Qt::QueuedConnection);
    return instead;
}

QString PackagerWindow::openFolder() const
{
    // m_folder keeps '/' separators; only the returned copy changes, so C:/Themes/Blue comes back
    // as C:\Themes\Blue on Windows.
    return QDir::toNativeSeparators(m_folder);
}

bool PackagerWindow::setOpenFolder(const QString &folder)
{
    // A relative name, such as a subfolder row's entry name, is resolved against the open folder,
    // and cleanPath folds '..' away. With m_folder C:/Themes and folder ../Other the result is
    // C:/Other; the absolute paths of the path rows pass through unchanged.
    const QString path = QDir::cleanPath(QDir(m_folder).absoluteFilePath(QDir::fromNativeSeparators(folder)));
    if (const auto error = platform::checkFolder(io::nativePath(path))) {
        showError(this, QStringLiteral("The folder\r\n") + QDir::toNativeSeparators(io::shownName(path)) +
                            QStringLiteral("\r\ncannot be opened:\r\n") + io::describe(*error));
        return false;
    }
    // m_folder changes only after the check has passed, so a failure leaves the open folder and
    // both lists as they were.
    m_folder = path;
    folderChanged();
    return true;
}

void PackagerWindow::driveChanged()
{
    // The drive's root, stored as item data by fillDrives or selectDriveOf, is turned by the
    // platform layer into the folder to open on that drive.
    const QString root = m_drives->currentData().toString();
    const QString folder = fromPlatform(platform::currentFolderOn(io::nativePath(root)));
    if (const auto error = platform::checkFolder(io::nativePath(folder))) {
        showError(this, QStringLiteral("Drive ") + m_drives->currentText() +
                            QStringLiteral(" is not ready:\r\n") + io::describe(*error));
        // The lists stay as they were, the drive list included.
        const QSignalBlocker quiet(m_drives);
        // m_drive still holds the entry last shown, so the box goes back to it; the blocker keeps
        // that change from running driveChanged again.
        m_drives->setCurrentIndex(m_drive);
        return;
    }
    // Recorded only on success, so that it is the entry a later failure returns to.
    m_drive = m_drives->currentIndex();
    m_folder = folder;
    folderChanged();
}

void PackagerWindow::folderChanged()
{
    // The path rows are rebuilt and the file rows cleared at once; start() then discards a listing
    // under way, and a small folder's first batch may arrive before it returns.
    fillPath();
    m_fileRows->clear();
    m_listing->start(m_folder, true, true);
}

bool PackagerWindow::listing() const
{
    return m_listing->busy();
}

PackagerWindow::~PackagerWindow()
{
    // An archiver still running outlives the window: its failure is still
    // reported, until the program ends. On Windows there may be several.
    const auto watches = findChildren<ArchiverWatch *>(Qt::FindDirectChildrenOnly);
    // Handed to the application so that deleting the window does not delete them; their ended
    // handlers hold the window by QPointer, which is then null.
    for (ArchiverWatch *watch : watches)
        watch->setParent(QCoreApplication::instance());
}

bool PackagerWindow::archiverRunning() const
{
    // True only while the watch of the last archiver started exists and has not ended: the
    // QPointer goes null when the watch is deleted, and the ended handler clears it.
    return m_archiver;
}

void PackagerWindow::makeProject()
{
    // A second press is refused only where the platform runs one archiver at a time; elsewhere a
    // new run starts beside the one still watched.
    if (m_archiver && platform::archiverRunsOneAtATime()) {
        message(this, QStringLiteral("Make Project"),
                QStringLiteral("The archiver is still packing the project.\r\n"
                               "Press Make Project again once it has finished."),
                QMessageBox::Information);
        return;
    }
    if (!confirmWholeFolder())
        return;
    // The theme text is fetched at the moment of the press, and Theme.txt is appended before the
    // archiver starts, so the archive can include it.
    const QString project = openFolder();
    const QString text = m_themeText();
    if (const auto error = io::appendTextLine(project + QStringLiteral("/Theme.txt"), text)) {
        showError(this, QStringLiteral("Theme.txt could not be written in the folder\r\n") +
                            io::shownName(project) + QStringLiteral("\r\n") + io::describe(*error) +
                            QStringLiteral("\r\nThe archiver was not started."));
        return;
    }
    // Show the file that is now there; a listing still under way starts over.
    if (m_listing->busy()) {
        // A listing still running may have read the folder before Theme.txt existed, so everything
        // is listed again. Otherwise only the files are read again, and the subfolder rows stay.
        folderChanged();
    } else {
        m_fileRows->clear();
        m_listing->start(m_folder, false, true);
    }
    startArchiver(project + QStringLiteral("/"), QStringLiteral("c:/theme.txl"));
}

bool PackagerWindow::confirmWholeFolder()
{
    QString what;
    // Compared in canonical form, so a symbolic link or '..' to the home folder still matches; a
    // folder that no longer exists has an empty canonical path and never matches.
    const QString canonical = QFileInfo(m_folder).canonicalFilePath();
    if (!canonical.isEmpty() && canonical == QFileInfo(QDir::homePath()).canonicalFilePath())
        what = QStringLiteral("is your home folder.");
    else if (QDir(m_folder).isRoot() || platform::isFileSystemRoot(io::nativePath(m_folder)))
        what = QStringLiteral("is the root of a file system.");
    else
        return true;
    // No is the default button, so a hurried Enter does not pack the folder; only Yes lets Make
    // Project go on.
    return message(this, QStringLiteral("Make Project"),
                   QStringLiteral("The folder\r\n") + io::shownName(openFolder()) + QStringLiteral("\r\n") +
                       what +
                       QStringLiteral("\r\nPack all of it, with every folder in it, into the archive?"),
                   QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::No) == QMessageBox::Yes;
}

void PackagerWindow::startArchiver(const QString &folder, const QString &archive)
{
    // Passed as written: the folder ends in "/" whatever separators it has.
    const platform::Command command =
        platform::archiverCommand(io::toNativeName(folder), io::toNativeName(archive));
    platform::WatchedProcess process;
    if (const auto error = platform::startWatched(command, platform::WindowShow::Minimised, process)) {
        showError(this, QStringLiteral("Theme.txt is written, but the archiver could not be started:\r\n") +
                            QString::fromStdString(command.program) + QStringLiteral("\r\n") +
                            io::describe(*error));
        return;
    }
    // A started process that cannot be watched gets no ArchiverWatch, so m_archiver keeps its
    // earlier value and that run's failure is never reported.
    if (!process.watched())
        return;
    // The watch is a child of the window until the destructor hands it to the application.
    auto *watch = new ArchiverWatch(std::move(process), this);
    m_archiver = watch;
    // The watch is the context, so the handler goes with the watch; the window is held by QPointer
    // because it may be closed before the archiver ends.
    connect(watch, &ArchiverWatch::ended, watch,
            [window = QPointer<PackagerWindow>(this), watch](const platform::ProcessEnd &end) {
                // An earlier WinZip ending leaves the last one's watch alone.
                if (window && window->m_archiver == watch)
                    window->m_archiver.clear();
                reportArchiverEnd(window, end);
            });
}

bool PackagerWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Return and Enter on the folder list open the current entry and are consumed, so the list's
    // own handling of those keys does not run as well.
    if (watched == m_folders && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openEntry(m_folders->currentIndex());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PackagerWindow::fillDrives()
{
    const QSignalBlocker quiet(m_drives);
    // Each item shows the drive's name and keeps its root, in '/' form, as data; selectDriveOf and
    // driveChanged look entries up and read them back by that root.
    m_drives->clear();
    for (const platform::Drive &drive : platform::drives())
        m_drives->addItem(QString::fromStdString(drive.name), fromPlatform(drive.root));
}

void PackagerWindow::selectDriveOf(const QString &folder)
{
    // findData matches only if this root is in the same '/' form as the roots stored by
    // fillDrives; an unmatched root gets its own entry, shown with native separators.
    const QString root = fromPlatform(platform::driveOf(io::nativePath(folder)));
    const QSignalBlocker quiet(m_drives);
    int index = m_drives->findData(root);
    if (index < 0) {
        // A drive outside the list, such as a network share: show it anyway.
        m_drives->addItem(QDir::toNativeSeparators(root), root);
        index = m_drives->count() - 1;
    }
    m_drives->setCurrentIndex(index);
    m_drive = index;
}

void PackagerWindow::fillPath()
{
    // The open folder and its parents up to the root, found in the path
    // itself: a folder whose name is not UTF-8 cannot be looked up by Qt.
    QStringList chain{m_folder};
    // Each pass cuts the first path at its last '/'. C:/Themes/Blue gives C:/Themes and then C:,
    // which becomes C:/, a root. /srv/themes gives /srv and then an empty string, which becomes /.
    while (!QDir(chain.first()).isRoot()) {
        const qsizetype slash = chain.first().lastIndexOf(QLatin1Char('/'));
        // A path with no '/' left, which QDir does not take for a root, stops the climb instead of
        // looping.
        if (slash < 0)
            break;
        QString parent = chain.first().left(slash);
        if (parent.isEmpty() || parent.endsWith(QLatin1Char(':')))
            parent += QLatin1Char('/'); // "/" or "C:/"
        chain.prepend(parent);
    }

    std::vector<EntryList::Row> rows;
    for (const QString &path : chain) {
        // A root row shows its whole path with native separators, such as C:\; any other row shows
        // only its last name. Each row's level is its position, 0 for the root.
        const QString text = QDir(path).isRoot()
                                 ? QDir::toNativeSeparators(path)
                                 : io::shownName(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
        rows.push_back({text, path, false, int(rows.size())});
    }
    // Subfolders sit one step below the open folder: after three path rows, such as C:/, C:/Themes
    // and C:/Themes/Blue, they get level 3.
    m_subfolderLevel = int(rows.size());
    // The old rows, path and subfolders alike, go before the new path rows are added, so
    // FolderFill's subfolder batches land after them.
    m_folderRows->clear(m_folder);
    m_folderRows->append(rows);
    // The open folder is the target: bold, so that it stands out while
    // another entry is highlighted.
    const int current = int(rows.size()) - 1;
    m_folderRows->setBoldRow(current);
    // The open folder becomes current, so Return on a fresh list opens it again rather than the
    // root.
    m_folders->setCurrentIndex(m_folderRows->index(current));
}

void PackagerWindow::addFolders(const QList<FolderFill::Entry> &batch)
{
    std::vector<EntryList::Row> rows;
    rows.reserve(std::size_t(batch.size()));
    for (const FolderFill::Entry &found : batch)
        rows.push_back({found.shown, found.name, true, m_subfolderLevel});
    m_folderRows->append(rows);
}

void PackagerWindow::addFiles(const QList<FolderFill::Entry> &batch)
{
    std::vector<EntryList::Row> rows;
    rows.reserve(std::size_t(batch.size()));
    for (const FolderFill::Entry &found : batch)
        rows.push_back({found.shown, {}, false, 0});
    m_fileRows->append(rows);
}

void PackagerWindow::openEntry(const QModelIndex &entry)
{
    // An invalid index, such as Enter with no current row, does nothing.
    if (entry.isValid())
        setOpenFolder(entry.data(PathRole).toString());
}

} // namespace tintwright::ui
