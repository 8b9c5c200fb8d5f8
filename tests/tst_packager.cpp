#include "app/Windows.h"
#include "platform/Archiver.h"
#include "platform/Drives.h"
#include "support/ModalAnswer.h"
#include "support/TestFolder.h"
#include "ui/packager/Form1.h"
#include "ui/themetext/Compile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

using namespace tintwright;
using ui::Form1;

namespace {

constexpr int PathRole = Qt::UserRole; // where Dir1 keeps each entry's folder

// The system's text for a failure: errno's, or on Windows that of the
// system's own error number.
QString reason([[maybe_unused]] int error, [[maybe_unused]] int windowsError)
{
#if defined(Q_OS_WIN)
    return QString::fromLocal8Bit(platform::osErrorText(windowsError).c_str());
#else
    return QString::fromLocal8Bit(std::strerror(error));
#endif
}

#if defined(Q_OS_WIN)
// Where the packager starts WinZip from; a stand-in is put there. (Wine gives
// "Program Files" no short name of this form, so the folder is made as named.)
const QString winZipPath = QStringLiteral("C:/Progra~1/WinZip/Winzip32.exe");
#endif

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList texts(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->text();
    return result;
}

QListWidgetItem *entryFor(const QListWidget *folders, const QString &path)
{
    for (int row = 0; row < folders->count(); ++row)
        if (folders->item(row)->data(PathRole).toString() == path)
            return folders->item(row);
    return nullptr;
}

// Dir1 from the entry of `from` on, that entry shown as "*".
QStringList foldersFrom(const QListWidget *folders, const QString &from)
{
    QStringList result;
    for (int row = 0; row < folders->count(); ++row) {
        if (folders->item(row)->data(PathRole).toString() == from)
            result << QStringLiteral("*");
        else if (!result.isEmpty())
            result << folders->item(row)->text();
    }
    return result;
}

QWidget *nextTabStop(QWidget *widget)
{
    QWidget *next = widget->nextInFocusChain();
    while (next != widget && !((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(widget->window())))
        next = next->nextInFocusChain();
    return next;
}

// The lines of a file, each without its line end.
QStringList lines(const QString &path)
{
    const QString text = QString::fromUtf8(readFile(path));
    return text.isEmpty() ? QStringList() : text.trimmed().split(QLatin1Char('\n'));
}

} // namespace

class TestPackager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void winZipCommandLine_data();
    void winZipCommandLine();
    void zipCommand_data();
    void zipCommand();
    void userMountPoints_data();
    void userMountPoints();

    void windowShape();
    void initialLists();
    void folderList_data();
    void folderList();
    void driveList_data();
    void driveList();
    void driveLetters();
    void makeProject_data();
    void makeProject();
    void realZipPacksTheFolder();

private:
    // The archiver that tests start: a script named zip in a folder of its
    // own, which logs its folder and arguments, one line per start.
    void installArchiver();
    QString startLog() const { return m_bin->filePath(QStringLiteral("starts.log")); }
    QString folder(const QString &relative) const
    {
        return QDir::cleanPath(m_cwd->path() + QLatin1Char('/') + relative);
    }

    std::unique_ptr<test::TestFolder> m_cwd;
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QTemporaryDir> m_bin;
    QByteArray m_savedHome;
    QByteArray m_savedPath;
    Form1 *packager = nullptr;
};

void TestPackager::init()
{
    m_cwd = std::make_unique<test::TestFolder>();
    m_home = std::make_unique<QTemporaryDir>();
    m_bin = std::make_unique<QTemporaryDir>();
    m_savedHome = qgetenv("HOME");
    m_savedPath = qgetenv("PATH");
    qputenv("HOME", m_home->path().toLocal8Bit());
    // No archiver until a test installs one.
    qputenv("PATH", m_bin->path().toLocal8Bit());

    QDir(m_cwd->path()).mkpath(QStringLiteral("Images/Deep"));
    QDir(m_cwd->path()).mkpath(QStringLiteral(".cache"));
    writeFile(m_cwd->file(QStringLiteral("readme.txt")), "r");
    writeFile(m_cwd->file(QStringLiteral("Banner.PNG")), "b");
    writeFile(m_cwd->file(QStringLiteral(".hidden")), "h");
    writeFile(m_cwd->file(QStringLiteral("Images/one.png")), "1");
    writeFile(m_cwd->file(QStringLiteral("Images/.two.png")), "2");

    packager = app::show<Form1>();
    QVERIFY(QTest::qWaitForWindowExposed(packager));
}

void TestPackager::cleanup()
{
    app::destroyAll();
    qputenv("HOME", m_savedHome);
    qputenv("PATH", m_savedPath);
    m_bin.reset();
    m_home.reset();
    m_cwd.reset();
#if defined(Q_OS_WIN)
    QFile::remove(winZipPath);
    qunsetenv("TINTWRIGHT_WINZIP_LOG");
#endif
}

void TestPackager::installArchiver()
{
#if defined(Q_OS_WIN)
    // WinZip's stand-in logs its command line and how its window was to show.
    QVERIFY(QDir().mkpath(QFileInfo(winZipPath).path()));
    QFile::remove(winZipPath);
    QVERIFY(QFile::copy(QStringLiteral(TINTWRIGHT_TEST_WINZIP), winZipPath));
    qputenv("TINTWRIGHT_WINZIP_LOG", QDir::toNativeSeparators(startLog()).toLocal8Bit());
    return;
#endif
    const QString script = m_bin->filePath(QStringLiteral("zip"));
    writeFile(script, "#!/bin/sh\nprintf '%s|%s\\n' \"$(pwd -P)\" \"$*\" >> '" + startLog().toUtf8() + "'\n");
    QFile::setPermissions(script,
                          QFile::permissions(script) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

void TestPackager::winZipCommandLine_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain folder") << R"(C:\Themes\Blue/)"
                                  << R"(C:\Progra~1\WinZip\Winzip32 -a c:/theme.txl C:\Themes\Blue/)";
    QTest::newRow("drive root: doubled separator") << R"(C:\/)"
                                                   << R"(C:\Progra~1\WinZip\Winzip32 -a c:/theme.txl C:\/)";
    QTest::newRow("blanks: one argument")
        << R"(C:\My Themes\Blue Sky/)"
        << R"(C:\Progra~1\WinZip\Winzip32 -a c:/theme.txl "C:\My Themes\Blue Sky/")";
    QTest::newRow("option-like words stay inside the folder")
        << R"(D:\x -ex C:\Windows/)"
        << R"(C:\Progra~1\WinZip\Winzip32 -a c:/theme.txl "D:\x -ex C:\Windows/")";
}

void TestPackager::winZipCommandLine()
{
    QFETCH(QString, folder);
    QFETCH(QString, line);
    const platform::Command command = platform::winZipCommand(folder.toStdString(), "c:/theme.txl");
    QCOMPARE(QString::fromStdString(platform::commandLine(command)), line);
}

void TestPackager::zipCommand_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("target");
    QTest::newRow("plain folder") << "/home/ann/Blue/"
                                  << "c:/theme.txl"
                                  << "/home/ann"
                                  << "/home/ann/theme.txl";
    QTest::newRow("root: doubled separator") << "//"
                                             << "c:/theme.txl"
                                             << "/home/ann/"
                                             << "/home/ann/theme.txl";
    QTest::newRow("blanks and option-like words") << "/home/ann/My Themes -T --unzip-command=x/"
                                                  << "C:\\theme.txl"
                                                  << "/home/ann"
                                                  << "/home/ann/theme.txl";
    QTest::newRow("home is the root") << "/srv/Blue/"
                                      << "c:/theme.txl"
                                      << "/"
                                      << "/theme.txl";
    QTest::newRow("archive off drive C kept") << "/srv/Blue/"
                                              << "/tmp/out.txl"
                                              << "/home/ann"
                                              << "/tmp/out.txl";
}

void TestPackager::zipCommand()
{
    QFETCH(QString, folder);
    QFETCH(QString, archive);
    QFETCH(QString, home);
    QFETCH(QString, target);
    const platform::Command command =
        platform::zipCommand(folder.toStdString(), archive.toStdString(), home.toStdString());
    QCOMPARE(QString::fromStdString(command.program), QStringLiteral("zip"));
    // The folder is where zip runs, never one of its words.
    QCOMPARE(QString::fromStdString(command.workingFolder), folder);
    QStringList arguments;
    for (const std::string &argument : command.arguments)
        arguments << QString::fromStdString(argument);
    QCOMPARE(arguments, (QStringList{"-r", "-q", target, "."}));
}

void TestPackager::userMountPoints_data()
{
    QTest::addColumn<QStringList>("table"); // "source|folder|type"
    QTest::addColumn<QStringList>("points");
    QTest::newRow("desktop") << QStringList{"/dev/sda2|/|ext4",
                                            "proc|/proc|proc",
                                            "/dev/sda1|/boot/efi|vfat",
                                            "/dev/sda3|/home|ext4",
                                            "/dev/loop0|/snap/core/1|squashfs",
                                            "/dev/loop5|/opt/image|squashfs",
                                            "tmpfs|/run/user/1000|tmpfs",
                                            "/dev/sdb1|/media/ann/MY STICK|vfat",
                                            "/dev/sdc1|/run/media/ann/DISK|exfat",
                                            "server:/export|/mnt/share|nfs4",
                                            "gvfsd-fuse|/run/user/1000/gvfs|fuse.gvfsd-fuse"}
                             << QStringList{"/", "/home", "/media/ann/MY STICK", "/mnt/share",
                                            "/run/media/ann/DISK"};
    QTest::newRow("container") << QStringList{"overlay|/|overlay", "tmpfs|/dev/shm|tmpfs",
                                              "cgroup|/sys/fs/cgroup/cpu|cgroup", "/dev/vda|/data|ext4",
                                              "/dev/vda|/data|ext4"}
                               << QStringList{"/", "/data"};
    QTest::newRow("empty table") << QStringList{} << QStringList{"/"};
}

void TestPackager::userMountPoints()
{
    QFETCH(QStringList, table);
    QFETCH(QStringList, points);
    std::vector<platform::Mount> mounts;
    for (const QString &line : table) {
        const QStringList parts = line.split(QLatin1Char('|'));
        mounts.push_back({parts[0].toStdString(), parts[1].toStdString(), parts[2].toStdString()});
    }
    QStringList found;
    for (const std::string &point : platform::userMountPoints(mounts))
        found << QString::fromStdString(point);
    QCOMPARE(found, points);
}

void TestPackager::windowShape()
{
    QCOMPARE(packager->objectName(), QStringLiteral("Form1"));
    QCOMPARE(packager->windowTitle(), QStringLiteral("Complete Project."));
    const Qt::WindowFlags flags = packager->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(packager->size(), QSize(463, 296));
    QCOMPARE(packager->minimumSize(), packager->maximumSize());
    QVERIFY(packager->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!packager->windowIcon().isNull());

    QCOMPARE(packager->Dir1->height(), 111);
    QCOMPARE(packager->File1->height(), 149);
    QCOMPARE(packager->Label1->text(),
             QStringLiteral("Find Your Project Folder with all the Images for your Theme In it."));
    QVERIFY(packager->Label1->wordWrap());
    QCOMPARE(packager->Command1->text(), QStringLiteral("Make Project"));
    const QRect client = packager->rect();
    for (QWidget *control : QList<QWidget *>{packager->Drive1, packager->Dir1, packager->File1,
                                             packager->Label1, packager->Command1})
        QVERIFY2(client.contains(control->geometry()), qPrintable(control->objectName()));
    // Left column: drives above folders above files; right column: the
    // instruction above the button.
    QVERIFY(packager->Drive1->geometry().bottom() < packager->Dir1->y());
    QVERIFY(packager->Dir1->geometry().bottom() < packager->File1->y());
    QVERIFY(packager->Label1->geometry().bottom() < packager->Command1->y());
    QVERIFY(packager->Dir1->geometry().right() < packager->Label1->x());

    QCOMPARE(nextTabStop(packager->Dir1), packager->Drive1);
    QCOMPARE(nextTabStop(packager->Drive1), packager->File1);
    QCOMPARE(nextTabStop(packager->File1), packager->Command1);
    QCOMPARE(nextTabStop(packager->Command1), packager->Dir1);

    packager->close();
    QTRY_VERIFY(!app::existing<Form1>());
}

void TestPackager::initialLists()
{
    const QString cwd = QDir::currentPath();
    QCOMPARE(packager->openFolder(), QDir::toNativeSeparators(cwd));

    // From the root down to the current folder, each a step further in.
    QStringList path;
    for (QDir up(cwd); !up.isRoot() && up.cdUp();)
        path.prepend(up.isRoot() ? QDir::toNativeSeparators(up.path()) : up.dirName());
    path << QDir(cwd).dirName();
    QCOMPARE(texts(packager->Dir1).mid(0, path.size()), path);
    QCOMPARE(packager->Dir1->currentItem()->data(PathRole).toString(), cwd);
    // Then its subfolders; hidden ones left out.
    QCOMPARE(foldersFrom(packager->Dir1, cwd), (QStringList{"*", "Images"}));
    QCOMPARE(texts(packager->File1), (QStringList{"Banner.PNG", "readme.txt"}));

    const QString drive = packager->Drive1->currentData().toString();
    QVERIFY2(!drive.isEmpty() && cwd.startsWith(drive), qPrintable(drive));
}

void TestPackager::folderList_data()
{
    QTest::addColumn<QString>("start");  // the folder opened first
    QTest::addColumn<QString>("action"); // on the entry of `entry`
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QStringList>("folders"); // Dir1 from the test folder on
    QTest::addColumn<QStringList>("files");
    QTest::newRow("double-click opens")
        << "."
        << "double-click"
        << "Images"
        << "Images" << QStringList{"*", "Images", "Deep"} << QStringList{"one.png"};
    QTest::newRow("single click only highlights")
        << "."
        << "click"
        << "Images"
        << "." << QStringList{"*", "Images"} << QStringList{"Banner.PNG", "readme.txt"};
    QTest::newRow("enter opens the highlighted one")
        << "."
        << "click, enter"
        << "Images"
        << "Images" << QStringList{"*", "Images", "Deep"} << QStringList{"one.png"};
    QTest::newRow("double-click on the path goes up")
        << "Images/Deep"
        << "double-click"
        << "."
        << "." << QStringList{"*", "Images"} << QStringList{"Banner.PNG", "readme.txt"};
    QTest::newRow("an empty folder lists no files")
        << "Images"
        << "double-click"
        << "Images/Deep"
        << "Images/Deep" << QStringList{"*", "Images", "Deep"} << QStringList{};
}

void TestPackager::folderList()
{
    QFETCH(QString, start);
    QFETCH(QString, action);
    QFETCH(QString, entry);
    QFETCH(QString, opened);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QVERIFY(packager->setOpenFolder(folder(start)));

    QListWidget *list = packager->Dir1;
    QListWidgetItem *target = entryFor(list, folder(entry));
    QVERIFY(target);
    list->scrollToItem(target);
    const QPoint at = list->visualItemRect(target).center();
    // A double-click arrives as a click followed by the double-click event.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (action == QLatin1String("double-click"))
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    if (action.endsWith(QLatin1String("enter")))
        QTest::keyClick(list, Qt::Key_Return);

    QCOMPARE(packager->openFolder(), QDir::toNativeSeparators(folder(opened)));
    QCOMPARE(foldersFrom(list, m_cwd->path()), folders);
    QCOMPARE(texts(packager->File1), files);
    if (action == QLatin1String("click"))
        QCOMPARE(list->currentItem()->data(PathRole).toString(), folder(entry));
}

void TestPackager::driveList_data()
{
    QTest::addColumn<QStringList>("choices"); // drive roots in the test folder; "" is the current drive
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("drive");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("notReady");
    QTest::newRow("a drive opens at its root") << QStringList{"Images"} << "Images"
                                               << "Images" << QStringList{"one.png"} << false;
    QTest::newRow("the current drive opens the current folder")
        << QStringList{"Images", ""} << "."
        << "" << QStringList{"Banner.PNG", "readme.txt"} << false;
    QTest::newRow("a drive that is not ready changes nothing") << QStringList{"Images", "Gone"} << "Images"
                                                               << "Images" << QStringList{"one.png"} << true;
}

void TestPackager::driveList()
{
#if defined(Q_OS_WIN)
    QSKIP("stand-in drives are folders, which Windows takes for drive C; driveLetters checks real drives");
#endif
    QFETCH(QStringList, choices);
    QFETCH(QString, opened);
    QFETCH(QString, drive);
    QFETCH(QStringList, files);
    QFETCH(bool, notReady);
    QComboBox *drives = packager->Drive1;
    const int current = drives->currentIndex();
    // Stand-ins for drives: folders of the test folder, one of them missing.
    drives->addItem(QStringLiteral("Images"), folder(QStringLiteral("Images")));
    drives->addItem(QStringLiteral("Gone"), folder(QStringLiteral("Gone")));

    test::ModalAnswer answers;
    for (const QString &choice : choices)
        drives->setCurrentIndex(choice.isEmpty() ? current : drives->findText(choice));

    QCOMPARE(packager->openFolder(), QDir::toNativeSeparators(folder(opened)));
    QCOMPARE(drives->currentIndex(), drive.isEmpty() ? current : drives->findText(drive));
    QCOMPARE(texts(packager->File1), files);
    QCOMPARE(packager->Dir1->currentItem()->data(PathRole).toString(), folder(opened));
    QCOMPARE(answers.boxes.size(), notReady ? 1 : 0);
    if (notReady) {
        const test::SeenBox &box = answers.boxes.first();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY2(box.text.contains(QStringLiteral("Drive Gone is not ready")), qPrintable(box.text));
        QVERIFY2(box.text.contains(reason(ENOENT, 3 /* ERROR_PATH_NOT_FOUND */)), qPrintable(box.text));
    }
}

// The drive list of Windows: its drive letters, the current folder's drive
// chosen, and each drive opening at its own current folder.
void TestPackager::driveLetters()
{
#if defined(Q_OS_WIN)
    QComboBox *drives = packager->Drive1;
    QStringList names;
    for (int index = 0; index < drives->count(); ++index) {
        names << drives->itemText(index);
        const QString root = drives->itemData(index).toString();
        QCOMPARE(root.size(), 3);
        QCOMPARE(root.mid(1), QStringLiteral(":/"));
        QCOMPARE(drives->itemText(index), root.left(2).toLower());
    }
    QVERIFY2(names.contains(QStringLiteral("c:")), qPrintable(names.join(QLatin1Char(','))));
    const QString cwd = QDir::toNativeSeparators(QDir::currentPath());
    QCOMPARE(drives->currentText(), cwd.left(2).toLower());

    // Another drive opens at its own current folder; back on the first
    // drive the test folder opens again.
    const int start = drives->currentIndex();
    const int other = drives->findText(
        start == drives->findText(QStringLiteral("c:")) ? QStringLiteral("z:") : QStringLiteral("c:"));
    QVERIFY2(other >= 0, qPrintable(names.join(QLatin1Char(','))));
    test::ModalAnswer answers;
    drives->setCurrentIndex(other);
    QCOMPARE(answers.boxes.size(), 0);
    QVERIFY2(packager->openFolder().startsWith(QDir::toNativeSeparators(drives->itemData(other).toString()),
                                               Qt::CaseInsensitive),
             qPrintable(packager->openFolder()));
    drives->setCurrentIndex(start);
    QCOMPARE(packager->openFolder(), cwd);

    // A drive letter whose medium is missing: listed, but not ready when
    // chosen. Mapped here to a folder that does not exist.
    const DWORD present = GetLogicalDrives();
    wchar_t letter = L'X';
    while (letter > L'D' && (present & (1u << (letter - L'A'))))
        --letter;
    const std::wstring device{letter, L':'};
    const QString missing = QDir::toNativeSeparators(folder(QStringLiteral("no medium")));
    QVERIFY(DefineDosDeviceW(0, device.c_str(), reinterpret_cast<const wchar_t *>(missing.utf16())));
    const auto undefine =
        qScopeGuard([&] { DefineDosDeviceW(DDD_REMOVE_DEFINITION, device.c_str(), nullptr); });
    app::destroyAll();
    packager = app::show<Form1>();
    drives = packager->Drive1;
    const QString name = QString::fromWCharArray(device.c_str(), 2).toLower();
    const int notReady = drives->findText(name);
    QVERIFY2(notReady >= 0, qPrintable(name));
    const int before = drives->currentIndex();
    drives->setCurrentIndex(notReady);
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes.first().icon, QMessageBox::Critical);
    QVERIFY2(answers.boxes.first().text.contains(QStringLiteral("Drive ") + name +
                                                 QStringLiteral(" is not ready")),
             qPrintable(answers.boxes.first().text));
    QCOMPARE(drives->currentIndex(), before);
    QCOMPARE(packager->openFolder(), cwd);
#else
    QSKIP("drive letters exist on Windows only");
#endif
}

void TestPackager::makeProject_data()
{
    QTest::addColumn<QString>("existingName"); // a file already in the project folder
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<QString>("text");      // the theme text window's C
    QTest::addColumn<QString>("highlight"); // a folder clicked but not opened
    QTest::addColumn<int>("presses");
    QTest::addColumn<bool>("archiver");
    QTest::addColumn<QByteArray>("content"); // of existingName, else Theme.txt
    QTest::addColumn<QString>("failure");    // the message of each press
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("windowsError");

    const QString theme = QStringLiteral("Name=Blue\nColour=#3A7F00");
    const QByteArray line = "Name=Blue\r\nColour=#3A7F00\r\n";
    QTest::newRow("twice appends twice and starts twice")
        << "" << QByteArray() << theme << "" << 2 << true << line + line << "" << 0 << 0;
    QTest::newRow("an existing Theme.txt grows") << "Theme.txt" << QByteArray("old\r\n") << theme << "" << 1
                                                 << true << "old\r\n" + line << "" << 0 << 0;
    QTest::newRow("an existing theme.txt in any case grows")
        << "theme.txt" << QByteArray("old\r\n") << theme << "" << 1 << true << "old\r\n" + line << "" << 0
        << 0;
    QTest::newRow("empty text writes CR LF alone") << "" << QByteArray() << ""
                                                   << "" << 1 << true << QByteArray("\r\n") << "" << 0 << 0;
    QTest::newRow("a highlighted folder is not the target")
        << "" << QByteArray() << theme << "Images" << 1 << true << line << "" << 0 << 0;
    QTest::newRow("a missing archiver leaves Theme.txt complete")
        << "" << QByteArray() << theme << "" << 1 << false << line << "archiver could not be started"
        << ENOENT << 2; // ERROR_FILE_NOT_FOUND
    // With no archiver installed, a start would show a second message.
    QTest::newRow("Theme.txt that cannot be opened starts nothing")
        << "Theme.txt/" << QByteArray() << theme << "" << 1 << false << QByteArray()
        << "Theme.txt could not be written" << EISDIR << 5; // ERROR_ACCESS_DENIED
}

void TestPackager::makeProject()
{
    QFETCH(QString, existingName);
    QFETCH(QByteArray, existing);
    QFETCH(QString, text);
    QFETCH(QString, highlight);
    QFETCH(int, presses);
    QFETCH(bool, archiver);
    QFETCH(QByteArray, content);
    QFETCH(QString, failure);
    QFETCH(int, error);
    QFETCH(int, windowsError);

    if (existingName.endsWith(QLatin1Char('/')))
        QVERIFY(QDir(m_cwd->path()).mkdir(existingName));
    else if (!existingName.isEmpty())
        writeFile(m_cwd->file(existingName), existing);
    if (archiver)
        installArchiver();
    app::window<ui::Compile>()->C->setPlainText(text);
    if (!highlight.isEmpty()) {
        QListWidgetItem *entry = entryFor(packager->Dir1, folder(highlight));
        QTest::mouseClick(packager->Dir1->viewport(), Qt::LeftButton, {},
                          packager->Dir1->visualItemRect(entry).center());
        QCOMPARE(packager->Dir1->currentItem(), entry);
    }

    test::ModalAnswer answers;
    for (int press = 0; press < presses; ++press)
        QTest::mouseClick(packager->Command1, Qt::LeftButton);

    const QString written = existingName.isEmpty() ? QStringLiteral("Theme.txt") : existingName;
    if (!content.isNull()) {
        QCOMPARE(readFile(m_cwd->file(written)), content);
        // No second file beside one in another letter case.
        QCOMPARE(QDir(m_cwd->path()).entryList({QStringLiteral("theme.txt")}, QDir::Files).size(), 1);
    } else {
        QVERIFY(QFileInfo(m_cwd->file(written)).isDir());
    }
    QVERIFY(!QFile::exists(folder(QStringLiteral("Images/Theme.txt"))));

    if (failure.isEmpty()) {
        QCOMPARE(answers.boxes.size(), 0);
#if defined(Q_OS_WIN)
        // Each start runs WinZip minimised, adding the open folder to
        // c:/theme.txl; a folder with blanks arrives as one argument.
        QString project = QDir::toNativeSeparators(QDir(m_cwd->path()).canonicalPath()) + QLatin1Char('/');
        if (project.contains(QLatin1Char(' ')))
            project = QLatin1Char('"') + project + QLatin1Char('"');
        const QString start = QStringLiteral("C:\\Progra~1\\WinZip\\Winzip32 -a c:/theme.txl ") + project +
                              QStringLiteral("|minimised");
#else
        // Each start runs zip in the open folder, towards theme.txl at home.
        const QString start = QDir(m_cwd->path()).canonicalPath() + QStringLiteral("|-r -q ") +
                              m_home->filePath(QStringLiteral("theme.txl")) + QStringLiteral(" .");
#endif
        QTRY_COMPARE_WITH_TIMEOUT(lines(startLog()).size(), presses, 20000);
        QCOMPARE(lines(startLog()), QStringList(presses, start));
    } else {
        QCOMPARE(answers.boxes.size(), presses);
        for (const test::SeenBox &box : answers.boxes) {
            QCOMPARE(box.title, QStringLiteral("Error"));
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.buttons, QMessageBox::Ok);
            QVERIFY2(box.text.contains(failure), qPrintable(box.text));
            QVERIFY2(box.text.contains(reason(error, windowsError)), qPrintable(box.text));
        }
    }
}

void TestPackager::realZipPacksTheFolder()
{
#if defined(Q_OS_WIN)
    QSKIP("Info-ZIP's zip is the archiver off Windows; WinZip's start is checked in makeProject");
#endif
    qputenv("PATH", m_savedPath);
    const QString zip = QStandardPaths::findExecutable(QStringLiteral("zip"));
    if (zip.isEmpty())
        QFAIL("zip is not installed (./test.sh installs it)");
    writeFile(m_cwd->file(QStringLiteral("splash.gif")), "GIF89a");
    app::window<ui::Compile>()->C->setPlainText(QStringLiteral("Name=Blue"));

    test::ModalAnswer answers;
    QTest::mouseClick(packager->Command1, Qt::LeftButton);
    QCOMPARE(answers.boxes.size(), 0);

    // zip writes a temporary file and renames it, so the archive appears
    // whole. Bounded wait for the detached process.
    const QString archive = m_home->filePath(QStringLiteral("theme.txl"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(archive), 30000);

    QProcess listing;
    listing.start(zip, {QStringLiteral("-sf"), archive});
    QVERIFY(listing.waitForFinished(30000));
    QStringList entries;
    for (const QString &each : QString::fromLocal8Bit(listing.readAllStandardOutput()).split('\n'))
        if (each.startsWith(QLatin1String("  ")))
            entries << each.trimmed();
    for (const char *name : {"Theme.txt", "splash.gif", "Banner.PNG", "Images/one.png", "Images/Deep/"})
        QVERIFY2(entries.contains(QString::fromLatin1(name)), qPrintable(entries.join(QLatin1Char(','))));
}

QTEST_MAIN(TestPackager)
#include "tst_packager.moc"
