#include "ui/packager/PackagerWindow.h"

#include "app/Message.h"
#include "app/Windows.h"
#include "io/TextAppend.h"
#include "platform/Archiver.h"
#include "platform/Drives.h"
#include "ui/common/WindowStyle.h"
#include "ui/themetext/ThemeTextWindow.h"

#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>

namespace tintwright::ui {
namespace {

constexpr int PathRole = Qt::UserRole;
constexpr int LevelRole = Qt::UserRole + 1;
constexpr int IndentPerLevel = 10;

// Draws each folder entry indented by its depth, so that the path reads as
// a staircase down to the open folder with its subfolders one step further.
class FolderIndent : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem shifted(option);
        shifted.rect.setLeft(option.rect.left() + indent(index));
        QStyledItemDelegate::paint(painter, shifted, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(indent(index), 0);
    }

private:
    static int indent(const QModelIndex &index) { return index.data(LevelRole).toInt() * IndentPerLevel; }
};

QString fromPlatform(const std::string &path)
{
    return QDir::fromNativeSeparators(QString::fromStdString(path));
}

} // namespace

PackagerWindow::PackagerWindow(QWidget *parent)
    : QWidget(parent)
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
    m_folders = new QListWidget(this);
    m_folders->setObjectName(QStringLiteral("Dir1"));
    m_folders->setGeometry(8, 30, 217, 111);
    m_folders->setItemDelegate(new FolderIndent(m_folders));
    m_folders->installEventFilter(this);
    connect(m_folders, &QListWidget::itemDoubleClicked, this, &PackagerWindow::openEntry);

    m_drives = new QComboBox(this);
    m_drives->setObjectName(QStringLiteral("Drive1"));
    m_drives->setGeometry(8, 4, 217, 22);

    m_files = new QListWidget(this);
    m_files->setObjectName(QStringLiteral("File1"));
    m_files->setGeometry(8, 144, 217, 149);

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

    setTabOrder(m_folders, m_drives);
    setTabOrder(m_drives, m_files);
    setTabOrder(m_files, makeButton);

    fillDrives();
    const QString current = QDir::currentPath();
    selectDriveOf(current);
    m_folder = current;
    fillFolders();
    folderChanged();
    connect(m_drives, &QComboBox::currentIndexChanged, this, &PackagerWindow::driveChanged);
    m_folders->setFocus();
}

QString PackagerWindow::openFolder() const
{
    return QDir::toNativeSeparators(m_folder);
}

bool PackagerWindow::setOpenFolder(const QString &folder)
{
    const QString path = QDir::cleanPath(QDir(m_folder).absoluteFilePath(QDir::fromNativeSeparators(folder)));
    if (const auto error = platform::checkFolder(io::nativePath(path))) {
        app::showError(this, QStringLiteral("The folder\r\n") + QDir::toNativeSeparators(path) +
                                 QStringLiteral("\r\ncannot be opened:\r\n") + io::describe(*error));
        return false;
    }
    m_folder = path;
    fillFolders();
    folderChanged();
    return true;
}

void PackagerWindow::driveChanged()
{
    const QString root = m_drives->currentData().toString();
    const QString folder = fromPlatform(platform::currentFolderOn(io::nativePath(root)));
    if (const auto error = platform::checkFolder(io::nativePath(folder))) {
        app::showError(this, QStringLiteral("Drive ") + m_drives->currentText() +
                                 QStringLiteral(" is not ready:\r\n") + io::describe(*error));
        // The lists stay as they were, the drive list included.
        const QSignalBlocker quiet(m_drives);
        m_drives->setCurrentIndex(m_drive);
        return;
    }
    m_drive = m_drives->currentIndex();
    m_folder = folder;
    fillFolders();
    folderChanged();
}

void PackagerWindow::folderChanged()
{
    m_files->clear();
    const QDir folder(m_folder);
    // Without QDir::Hidden and QDir::System: no hidden files, and no devices,
    // pipes or sockets.
    const QStringList names = folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        if (!platform::isSystemFile(io::nativePath(folder.filePath(name))))
            m_files->addItem(name);
    }
}

void PackagerWindow::makeProject()
{
    const QString project = openFolder();
    const QString text = app::window<ThemeTextWindow>()->themeText();
    if (const auto error = io::appendTextLine(project + QStringLiteral("/Theme.txt"), text)) {
        app::showError(this, QStringLiteral("Theme.txt could not be written in the folder\r\n") + project +
                                 QStringLiteral("\r\n") + io::describe(*error) +
                                 QStringLiteral("\r\nThe archiver was not started."));
        return;
    }
    // Show the file that is now there.
    folderChanged();
    startArchiver(project + QStringLiteral("/"), QStringLiteral("c:/theme.txl"));
}

void PackagerWindow::startArchiver(const QString &folder, const QString &archive)
{
    // Passed as written: the folder ends in "/" whatever separators it has.
    const platform::Command command =
        platform::archiverCommand(folder.toUtf8().toStdString(), archive.toUtf8().toStdString());
    if (const auto error = platform::startDetached(command, platform::WindowShow::Minimised)) {
        app::showError(this,
                       QStringLiteral("Theme.txt is written, but the archiver could not be started:\r\n") +
                           QString::fromStdString(command.program) + QStringLiteral("\r\n") +
                           io::describe(*error));
    }
}

bool PackagerWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_folders && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openEntry(m_folders->currentItem());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PackagerWindow::fillDrives()
{
    const QSignalBlocker quiet(m_drives);
    m_drives->clear();
    for (const platform::Drive &drive : platform::drives())
        m_drives->addItem(QString::fromStdString(drive.name), fromPlatform(drive.root));
}

void PackagerWindow::selectDriveOf(const QString &folder)
{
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

void PackagerWindow::fillFolders()
{
    m_folders->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    QStringList chain; // the open folder and its parents, up to the root
    QDir up(m_folder);
    chain.prepend(up.absolutePath());
    while (!up.isRoot() && up.cdUp())
        chain.prepend(up.absolutePath());

    int level = 0;
    for (const QString &path : chain) {
        const QDir folder(path);
        const QString text = folder.isRoot() ? QDir::toNativeSeparators(path) : folder.dirName();
        auto *entry = new QListWidgetItem(open, text, m_folders);
        entry->setData(PathRole, path);
        entry->setData(LevelRole, level++);
    }
    // The open folder is the target: bold, so that it stands out while
    // another entry is highlighted.
    QListWidgetItem *current = m_folders->item(m_folders->count() - 1);
    QFont bold = current->font();
    bold.setBold(true);
    current->setFont(bold);

    const QDir folder(m_folder);
    const QStringList names =
        folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        auto *entry = new QListWidgetItem(closed, name, m_folders);
        entry->setData(PathRole, folder.filePath(name));
        entry->setData(LevelRole, level);
    }
    m_folders->setCurrentItem(current);
}

void PackagerWindow::openEntry(QListWidgetItem *entry)
{
    if (entry)
        setOpenFolder(entry->data(PathRole).toString());
}

} // namespace tintwright::ui
