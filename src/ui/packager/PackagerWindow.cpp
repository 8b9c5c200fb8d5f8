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
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(463, 296);

    // Created in focus order.
    Dir1 = new QListWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(8, 30, 217, 111);
    Dir1->setItemDelegate(new FolderIndent(Dir1));
    Dir1->installEventFilter(this);
    connect(Dir1, &QListWidget::itemDoubleClicked, this, &PackagerWindow::openEntry);

    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(8, 4, 217, 22);

    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(8, 144, 217, 149);

    Label1 = new QLabel(QStringLiteral("Find Your Project Folder with all the Images for your Theme In it."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(240, 8, 215, 80);

    Command1 = new CommandButton(QStringLiteral("Make Project"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(240, 260, 215, 33);
    connect(Command1, &QPushButton::clicked, this, &PackagerWindow::Command1_Click);

    setTabOrder(Dir1, Drive1);
    setTabOrder(Drive1, File1);
    setTabOrder(File1, Command1);

    fillDrives();
    const QString current = QDir::currentPath();
    selectDriveOf(current);
    m_folder = current;
    fillFolders();
    Dir1_Change();
    connect(Drive1, &QComboBox::currentIndexChanged, this, &PackagerWindow::Drive1_Change);
    Dir1->setFocus();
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
    Dir1_Change();
    return true;
}

void PackagerWindow::Drive1_Change()
{
    const QString root = Drive1->currentData().toString();
    const QString folder = fromPlatform(platform::currentFolderOn(io::nativePath(root)));
    if (const auto error = platform::checkFolder(io::nativePath(folder))) {
        app::showError(this, QStringLiteral("Drive ") + Drive1->currentText() +
                                 QStringLiteral(" is not ready:\r\n") + io::describe(*error));
        // The lists stay as they were, the drive list included.
        const QSignalBlocker quiet(Drive1);
        Drive1->setCurrentIndex(m_drive);
        return;
    }
    m_drive = Drive1->currentIndex();
    m_folder = folder;
    fillFolders();
    Dir1_Change();
}

void PackagerWindow::Dir1_Change()
{
    File1->clear();
    const QDir folder(m_folder);
    // Without QDir::Hidden and QDir::System: no hidden files, and no devices,
    // pipes or sockets.
    const QStringList names = folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        if (!platform::isSystemFile(io::nativePath(folder.filePath(name))))
            File1->addItem(name);
    }
}

void PackagerWindow::Command1_Click()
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
    Dir1_Change();
    winZipit(project + QStringLiteral("/"), QStringLiteral("c:/theme.txl"));
}

void PackagerWindow::winZipit(const QString &folder, const QString &archive)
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
    if (watched == Dir1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openEntry(Dir1->currentItem());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PackagerWindow::fillDrives()
{
    const QSignalBlocker quiet(Drive1);
    Drive1->clear();
    for (const platform::Drive &drive : platform::drives())
        Drive1->addItem(QString::fromStdString(drive.name), fromPlatform(drive.root));
}

void PackagerWindow::selectDriveOf(const QString &folder)
{
    const QString root = fromPlatform(platform::driveOf(io::nativePath(folder)));
    const QSignalBlocker quiet(Drive1);
    int index = Drive1->findData(root);
    if (index < 0) {
        // A drive outside the list, such as a network share: show it anyway.
        Drive1->addItem(QDir::toNativeSeparators(root), root);
        index = Drive1->count() - 1;
    }
    Drive1->setCurrentIndex(index);
    m_drive = index;
}

void PackagerWindow::fillFolders()
{
    Dir1->clear();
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
        auto *entry = new QListWidgetItem(open, text, Dir1);
        entry->setData(PathRole, path);
        entry->setData(LevelRole, level++);
    }
    // The open folder is the target: bold, so that it stands out while
    // another entry is highlighted.
    QListWidgetItem *current = Dir1->item(Dir1->count() - 1);
    QFont bold = current->font();
    bold.setBold(true);
    current->setFont(bold);

    const QDir folder(m_folder);
    const QStringList names =
        folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        auto *entry = new QListWidgetItem(closed, name, Dir1);
        entry->setData(PathRole, folder.filePath(name));
        entry->setData(LevelRole, level);
    }
    Dir1->setCurrentItem(current);
}

void PackagerWindow::openEntry(QListWidgetItem *entry)
{
    if (entry)
        setOpenFolder(entry->data(PathRole).toString());
}

} // namespace tintwright::ui
