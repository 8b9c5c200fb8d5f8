/*
 * Tests the window that packs a theme project: the drive, folder and file lists, the Make Project
 * button, the Theme.txt it appends to, the archiver start it makes and the message boxes it
 * raises. Every test gets a fresh project folder, home folder and PATH folder from init(), and a
 * freshly shown window. A logging script named zip (on Windows a logging program at the archiver's
 * fixed place) records each start, so a test reads starts.log to see what ran, where and with
 * which words. Tests that need the archiver to stay running make it wait for a gate file, which
 * openGate() and cleanup() create. Other tests call the pure helpers directly: command building,
 * mount filtering, native name conversion and root detection.
 */
#include "app/Windows.h"
#include "io/NativeNames.h"
#include "io/TextAppend.h"
#include "platform/Archiver.h"
#include "platform/Drives.h"
#include "platform/OsError.h"
#include "support/Controls.h"
#include "support/ModalAnswer.h"
#include "support/TestFolder.h"
#include "ui/common/WindowStyle.h"
#include "ui/packager/ArchiverWatch.h"
#include "ui/packager/FreedInSteps.h"
#include "ui/packager/PackagerWindow.h"
#include "ui/themetext/ThemeTextWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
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
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace tintwright;
using test::contentOf;
using test::control;
using test::pickButtonName;
using test::writeFile;
using ui::PackagerWindow;

namespace {

// Entries are matched by this role's full path, because the shown text of a path entry is only a
// folder's last name and can repeat.
constexpr int PathRole = Qt::UserRole; // where Dir1 keeps each entry's folder

// The system's text for a failure: errno's, or on Windows that of the
// system's own error number.
QString reason([[maybe_unused]] int error, [[maybe_unused]] int windowsError)
{
#if defined(Q_OS_WIN)
    // Callers pass both numbers, for example ENOENT with 2; only the one for the running platform
    // is used, which is why both parameters may go unused.
    return QString::fromLocal8Bit(platform::osErrorText(windowsError).c_str());
#else
    // The text is the one strerror gives in the local encoding, compared as a part of the message
    // box text.
    return QString::fromLocal8Bit(std::strerror(error));
#endif
}

#if defined(Q_OS_WIN)
// Where the packager starts WinZip from; a stand-in is put there. (Wine gives
// "Program Files" no short name of this form, so the folder is made as named.)
const QString winZipPath = QStringLiteral("C:/Progra~1/WinZip/Winzip32.exe");
#endif

// The folder that a line of the start log packed: zip's working folder, or
// on Windows the last word of WinZip's command line, without its closing "/".
QString packedFolder(const QString &line)
{
#if defined(Q_OS_WIN)
    // The part before "|" is the command line and the part after it is how the window was to show.
    // Example: the line C:\Progra~1\WinZip\Winzip32 -a c:/theme.txl "C:\My Themes\Blue/"|minimised
    // gives "C:\My Themes\Blue/" in quotes here.
    QString folder = line.section(QLatin1Char('|'), 0, 0).section(QStringLiteral("c:/theme.txl "), 1);
    // Only a folder with blanks arrives quoted; the quotes are taken off so both forms compare
    // alike.
    if (folder.startsWith(QLatin1Char('"')) && folder.endsWith(QLatin1Char('"')))
        folder = folder.mid(1, folder.size() - 2);
    // Drops the "/" that the command puts after the folder, so "C:\My Themes\Blue/" becomes "C:\My
    // Themes\Blue" before separators are turned to "/".
    folder.chop(1);
    return QDir::fromNativeSeparators(folder);
#else
    // The script logs `pwd -P`, the physical working folder, so symbolic links are already
    // resolved and the result compares with QDir::canonicalPath.
    return line.section(QLatin1Char('|'), 0, 0);
#endif
}

// The rows the model holds now; while a large folder is still listed in steps this is less than
// the final count.
int rows(const QListView *list)
{
    return list->model()->rowCount();
}

// The lists are read in column 0 only.
QModelIndex entryAt(const QListView *list, int row)
{
    return list->model()->index(row, 0);
}

// Shown texts in model order; for Dir1 that is the path from the root down, then the open folder's
// subfolders.
QStringList texts(const QListView *list)
{
    QStringList result;
    for (int row = 0; row < rows(list); ++row)
        result << entryAt(list, row).data().toString();
    return result;
}

// Returns an invalid index when no entry holds `path`, which callers check with isValid() before
// clicking.
QModelIndex entryFor(const QListView *folders, const QString &path)
{
    for (int row = 0; row < rows(folders); ++row)
        if (entryAt(folders, row).data(PathRole).toString() == path)
            return entryAt(folders, row);
    return {};
}

// Dir1 from the entry of `from` on, that entry shown as "*".
QStringList foldersFrom(const QListView *folders, const QString &from)
{
    // Rows before the entry of `from` are skipped because the result is still empty; from that
    // entry on, each row's text is added. Example: rows "/", "tmp", "t1", "Images", with `from`
    // the path of "t1`s" row, give {"*", "Images"}. If no row holds `from`, the result is empty.
    QStringList result;
    for (int row = 0; row < rows(folders); ++row) {
        // The marker stands for the entry itself, so expected lists need not know the test
        // folder's own name.
        if (entryAt(folders, row).data(PathRole).toString() == from)
            result << QStringLiteral("*");
        else if (!result.isEmpty())
            result << entryAt(folders, row).data().toString();
    }
    return result;
}

// Walks the focus chain, skipping widgets without Tab focus or hidden within the window; if none
// qualifies, the walk comes back round and returns `widget` itself.
QWidget *nextTabStop(QWidget *widget)
{
    QWidget *next = widget->nextInFocusChain();
    while (next != widget && !((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(widget->window())))
        next = next->nextInFocusChain();
    return next;
}

// What the theme text window holds, as if the user had typed it: the text
// that "Make Project" writes.
void setThemeText(const QString &text)
{
    // setPlainText replaces everything the control held, so each press of Make Project appends
    // exactly this text.
    control<QPlainTextEdit>(app::window<ui::ThemeTextWindow>(), QStringLiteral("C"))->setPlainText(text);
}

// The lines of a file, each without its line end; none while the file is
// not there (a log that nothing has written to yet).
QStringList lines(const QString &path)
{
    // A missing file gives an empty list rather than a failed read, so QTRY loops can poll a log
    // that no start has made yet.
    if (!QFile::exists(path))
        return {};
    const QString text = QString::fromUtf8(contentOf(path));
    // trimmed() drops the final line end, so "a\nb\n" gives {"a", "b"} without an empty last
    // entry; an empty file gives no lines.
    return text.isEmpty() ? QStringList() : text.trimmed().split(QLatin1Char('\n'));
}

} // namespace

// Each test slot runs between init() and cleanup(); a slot with a _data twin runs once per row
// that the twin adds.
class TestPackager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first init().
    void initTestCase();
    // Builds the folders, replaces HOME and PATH, and shows a new window.
    void init();
    // Releases any waiting archiver, closes windows and watches, and restores the environment.
    void cleanup();

    // These three pairs test pure functions and ignore the window that init() shows.
    void winZipCommandLine_data();
    void winZipCommandLine();
    void zipCommand_data();
    void zipCommand();
    void userMountPoints_data();
    void userMountPoints();

    // From here on the tests drive the window itself.
    void windowShape();
    void initialLists();
    void startFolderGone();
    void nativeNames_data();
    void nativeNames();
    void undecodableNames();
    void largeFolderListedInSteps();
    void largeFolderLeftAndOpenedAgain();
    void folderList_data();
    void folderList();
    void driveList_data();
    void driveList();
    void driveLetters();
    void makeProject_data();
    void makeProject();
    void fileSystemRoot_data();
    void fileSystemRoot();
    void wholeFolderQuestion_data();
    void wholeFolderQuestion();
    void archiverFailure_data();
    void archiverFailure();
    void secondPressWhileArchiving();
    void secondPressStartsWinZipAgain();
    void failureReportedAfterWindowClosed();
    void archiverLeftToFinishAtEnd();
    void archiverLookUp_data();
    void archiverLookUp();
    void realZip_data();
    void realZip();

private:
    // The archiver that tests start: a script named zip in a folder of its
    // own, which logs its folder and arguments, one line per start.
    // `then` runs after the log line: shell lines that write, wait or fail.
    void installArchiver(const QByteArray &then = {});
    // A line for `then` that waits until the test opens the gate.
    QByteArray waitForGate() const;
#if defined(Q_OS_WIN)
    // WinZip's stand-in waits for the gate too before it ends.
    void gateWinZip() const
    {
        // The program named here waits for this file to exist before it exits, like the script's
        // waitForGate() line.
        qputenv("TINTWRIGHT_WINZIP_GATE",
                QDir::toNativeSeparators(m_bin->filePath(QStringLiteral("gate"))).toLocal8Bit());
    }
#endif
    void openGate() const
    {
        // The waiting loop only tests that the file exists, so its content does not matter;
        // writing it twice is harmless.
        writeFile(m_bin->filePath(QStringLiteral("gate")), "open");
    }
    // A stand-in zip at `path` that only logs its start to wrongStarts().
    void installWrongArchiver(const QString &path);
    QString wrongStarts() const
    {
        // Kept in the PATH folder, so it goes when m_bin is reset in cleanup().
        return m_bin->filePath(QStringLiteral("wrong.log"));
    }
    QString startLog() const
    {
        // One line per start; read with lines(), which gives none while no start has happened.
        return m_bin->filePath(QStringLiteral("starts.log"));
    }
    QString folder(const QString &relative) const
    {
        // cleanPath lets data rows use "." and relative paths: folder(".") gives the test folder
        // itself, folder("Images/Deep") its nested folder, in the same form that PathRole holds.
        return QDir::cleanPath(m_cwd->path() + QLatin1Char('/') + relative);
    }

    // The project folder that the lists open on; init() fills it with the folders and files the
    // tests expect to see listed.
    std::unique_ptr<test::TestFolder> m_cwd;
    // Set as HOME, so the archive theme.txl and the whole-folder question concern this folder, not
    // the user's.
    std::unique_ptr<QTemporaryDir> m_home;
    // Set as the whole PATH: it holds the archiver script, its start log, the gate file and
    // wrong.log.
    std::unique_ptr<QTemporaryDir> m_bin;
    // Saved by init() and put back by cleanup(), so no test's changes reach the next.
    QByteArray m_savedHome;
    QByteArray m_savedPath;
    // The window is deleted on close; tests that close or recreate it assign this pointer again.
    PackagerWindow *packager = nullptr;
};

void TestPackager::initTestCase()
{
    // As the program sets it up at start: the icon, the focus mark.
    ui::setUpApplicationLook();
}

// HOME and PATH are replaced before the window is shown, so nothing the window does can reach the
// real home folder or a real archiver.
void TestPackager::init()
{
    m_cwd = std::make_unique<test::TestFolder>();
    m_home = std::make_unique<QTemporaryDir>();
    m_bin = std::make_unique<QTemporaryDir>();
    m_savedHome = qgetenv("HOME");
    m_savedPath = qgetenv("PATH");
    // The folder must live until cleanup() restores HOME, which is why it is a member.
    qputenv("HOME", m_home->path().toLocal8Bit());
    // No archiver until a test installs one.
    qputenv("PATH", m_bin->path().toLocal8Bit());

    // Two visible folders and one hidden one: Dir1 lists "Images" but not ".cache".
    QDir(m_cwd->path()).mkpath(QStringLiteral("Images/Deep"));
    QDir(m_cwd->path()).mkpath(QStringLiteral(".cache"));
    // Visible files "Banner.PNG" and "readme.txt" next to hidden ".hidden"; Images holds one
    // visible and one hidden file, and Deep stays empty.
    writeFile(m_cwd->file(QStringLiteral("readme.txt")), "r");
    writeFile(m_cwd->file(QStringLiteral("Banner.PNG")), "b");
    writeFile(m_cwd->file(QStringLiteral(".hidden")), "h");
    writeFile(m_cwd->file(QStringLiteral("Images/one.png")), "1");
    writeFile(m_cwd->file(QStringLiteral("Images/.two.png")), "2");

    // Waiting for exposure lets the mouse clicks of the tests land on laid-out controls.
    packager = app::show<PackagerWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(packager));
}

void TestPackager::cleanup()
{
    // Opened first, so an archiver that still waits ends before its window and watch are
    // destroyed.
    openGate();
    // Destroys every window; watches made by the application outlive them and are deleted next.
    app::destroyAll();
    // Watches that outlived their window, as at the end of the program.
    qDeleteAll(QCoreApplication::instance()->findChildren<ui::ArchiverWatch *>(Qt::FindDirectChildrenOnly));
    // Restored before the folders go, so no later code sees a HOME or PATH that names a removed
    // folder.
    qputenv("HOME", m_savedHome);
    qputenv("PATH", m_savedPath);
    // Removing the PATH folder takes the script, the logs and the gate with it.
    m_bin.reset();
    m_home.reset();
    m_cwd.reset();
#if defined(Q_OS_WIN)
    // The Windows archiver sits at a fixed place outside the temporary folders, so it is removed
    // by name, and its settings are cleared so the next test starts without them.
    QFile::remove(winZipPath);
    for (const char *name : {"TINTWRIGHT_WINZIP_LOG", "TINTWRIGHT_WINZIP_EXIT", "TINTWRIGHT_WINZIP_GATE",
                             "TINTWRIGHT_WINZIP_DONE"})
        qunsetenv(name);
#endif
}

// Each call replaces the archiver, so a test can install it more than once.
void TestPackager::installArchiver(const QByteArray &then)
{
#if defined(Q_OS_WIN)
    // WinZip's stand-in logs its command line and how its window was to
    // show, and writes no text: `then` is only its exit code (0 when empty).
    QVERIFY(QDir().mkpath(QFileInfo(winZipPath).path()));
    // QFile::copy does not overwrite an existing file, so the old copy is removed first.
    QFile::remove(winZipPath);
    // The program's path is built in as TINTWRIGHT_TEST_WINZIP.
    QVERIFY(QFile::copy(QStringLiteral(TINTWRIGHT_TEST_WINZIP), winZipPath));
    qputenv("TINTWRIGHT_WINZIP_LOG", QDir::toNativeSeparators(startLog()).toLocal8Bit());
    // Only the exit code is set here, because the program writes no text.
    qputenv("TINTWRIGHT_WINZIP_EXIT", then.isEmpty() ? QByteArray("0") : then);
    // The shell script below is for the other platforms only.
    return;
#endif
    const QString script = m_bin->filePath(QStringLiteral("zip"));
    // PATH holds only this folder while the tests run.
    writeFile(script, "#!/bin/sh\nPATH=/usr/bin:/bin\nprintf '%s|%s\\n' \"$(pwd -P)\" \"$*\" >> '" +
                          startLog().toUtf8() + "'\n" + then + "\n");
    // Execute rights for owner, group and others; without them the process cannot start.
    QFile::setPermissions(script,
                          QFile::permissions(script) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

// Polls every 0.05 s for at most 600 rounds, so an archiver waits about 30 seconds at most and
// then goes on with the rest of `then`.
QByteArray TestPackager::waitForGate() const
{
    // Bounded, so that a test that fails early leaves no process behind.
    return "i=0; while [ ! -e '" + m_bin->filePath(QStringLiteral("gate")).toUtf8() +
           "' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done";
}

// Logs the name it was started as, so a start of it leaves wrong.log behind, which archiverLookUp
// checks for.
void TestPackager::installWrongArchiver(const QString &path)
{
    writeFile(path, "#!/bin/sh\necho \"$0\" >> '" + wrongStarts().toUtf8() + "'\n");
    QFile::setPermissions(path,
                          QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

// Each folder already ends in "/" as the window gives it; the rows check the quoting of the whole
// command line.
void TestPackager::winZipCommandLine_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain folder") << R"(C:\Themes\Blue/)"
                                  << R"(C:\Progra~1\WinZip\Winzip32 -a c:/theme.txl C:\Themes\Blue/)";
    // A drive root keeps its own separator and gets the added one, giving "C:\/".
    QTest::newRow("drive root: doubled separator") << R"(C:\/)"
                                                   << R"(C:\Progra~1\WinZip\Winzip32 -a c:/theme.txl C:\/)";
    // A folder with blanks is quoted as a whole, so the archiver sees it as one word.
    QTest::newRow("blanks: one argument")
        << R"(C:\My Themes\Blue Sky/)"
        << R"(C:\Progra~1\WinZip\Winzip32 -a c:/theme.txl "C:\My Themes\Blue Sky/")";
    // The quotes keep "-ex" and "C:\Windows/" inside the folder's word instead of making them
    // words of their own.
    QTest::newRow("option-like words stay inside the folder")
        << R"(D:\x -ex C:\Windows/)"
        << R"(C:\Progra~1\WinZip\Winzip32 -a c:/theme.txl "D:\x -ex C:\Windows/")";
}

void TestPackager::winZipCommandLine()
{
    QFETCH(QString, folder);
    QFETCH(QString, line);
    // winZipCommand builds the program and its words; commandLine joins them into the single line
    // that Windows starts.
    const platform::Command command = platform::winZipCommand(folder.toStdString(), "c:/theme.txl");
    QCOMPARE(QString::fromStdString(platform::commandLine(command)), line);
}

// The archive name is turned into theme.txl in `home` when it names drive C, in either separator;
// any other name is kept as given.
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
    // A home ending in "/" still gives one separator: "/home/ann/" and "theme.txl" make
    // "/home/ann/theme.txl".
    QTest::newRow("root: doubled separator") << "//"
                                             << "c:/theme.txl"
                                             << "/home/ann/"
                                             << "/home/ann/theme.txl";
    QTest::newRow("blanks and option-like words") << "/home/ann/My Themes -T --unzip-command=x/"
                                                  << "C:\\theme.txl"
                                                  << "/home/ann"
                                                  << "/home/ann/theme.txl";
    // With home "/" the target is "/theme.txl", not "//theme.txl".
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
    // zip is named bare, so it is found through PATH, which archiverLookUp tests.
    QCOMPARE(QString::fromStdString(command.program), QStringLiteral("zip"));
    // The folder is where zip runs, never one of its words.
    QCOMPARE(QString::fromStdString(command.workingFolder), folder);
    QStringList arguments;
    for (const std::string &argument : command.arguments)
        arguments << QString::fromStdString(argument);
    // -r recurses, -q is quiet, -y stores symbolic links as links, "." packs the working folder,
    // and the two -x patterns leave out names starting with a dot at the top and at any depth
    // below.
    QCOMPARE(arguments, (QStringList{"-r", "-q", "-y", target, ".", "-x", ".*", "*/.*"}));
}

// In the expected lists, pseudo file systems, squashfs images, tmpfs, the EFI partition and FUSE
// mounts are gone, and the result is sorted by folder.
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
    // The same folder mounted twice comes out once.
    QTest::newRow("container") << QStringList{"overlay|/|overlay", "tmpfs|/dev/shm|tmpfs",
                                              "cgroup|/sys/fs/cgroup/cpu|cgroup", "/dev/vda|/data|ext4",
                                              "/dev/vda|/data|ext4"}
                               << QStringList{"/", "/data"};
    // With no table the root alone is returned.
    QTest::newRow("empty table") << QStringList{} << QStringList{"/"};
}

void TestPackager::userMountPoints()
{
    QFETCH(QStringList, table);
    QFETCH(QStringList, points);
    std::vector<platform::Mount> mounts;
    for (const QString &line : table) {
        const QStringList parts = line.split(QLatin1Char('|'));
        // Each row splits into source, folder and type, in the order Mount takes them.
        mounts.push_back({parts[0].toStdString(), parts[1].toStdString(), parts[2].toStdString()});
    }
    QStringList found;
    for (const std::string &point : platform::userMountPoints(mounts))
        found << QString::fromStdString(point);
    // Compares the whole list, so order and count both matter.
    QCOMPARE(found, points);
}

// A fixed-size tool window with only a close button, 463 by 296, which closes by deleting itself.
void TestPackager::windowShape()
{
    QCOMPARE(packager->objectName(), QStringLiteral("Form1"));
    QCOMPARE(packager->windowTitle(), QStringLiteral("Complete Project."));
    const Qt::WindowFlags flags = packager->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(packager->size(), QSize(463, 296));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(packager->minimumSize(), packager->maximumSize());
    QVERIFY(packager->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(packager->windowIcon().cacheKey(), ui::programIcon().cacheKey());

    QCOMPARE(control<QListView>(packager, QStringLiteral("Dir1"))->height(), 111);
    QCOMPARE(control<QListView>(packager, QStringLiteral("File1"))->height(), 149);
    QCOMPARE(control<QLabel>(packager, QStringLiteral("Label1"))->text(),
             QStringLiteral("Find Your Project Folder with all the Images for your Theme In it."));
    QVERIFY(control<QLabel>(packager, QStringLiteral("Label1"))->wordWrap());
    QCOMPARE(control<QPushButton>(packager, QStringLiteral("Command1"))->text(),
             QStringLiteral("Make Project"));
    const QRect client = packager->rect();
    // Every control must lie wholly inside the client area.
    for (QWidget *control : QList<QWidget *>{control<QComboBox>(packager, QStringLiteral("Drive1")),
                                             control<QListView>(packager, QStringLiteral("Dir1")),
                                             control<QListView>(packager, QStringLiteral("File1")),
                                             control<QLabel>(packager, QStringLiteral("Label1")),
                                             control<QPushButton>(packager, QStringLiteral("Command1"))})
        QVERIFY2(client.contains(control->geometry()), qPrintable(control->objectName()));
    // Left column: drives above folders above files; right column: the
    // instruction above the button.
    QVERIFY(control<QComboBox>(packager, QStringLiteral("Drive1"))->geometry().bottom() <
            control<QListView>(packager, QStringLiteral("Dir1"))->y());
    // These three comparisons fix the stacking of the two columns without fixing exact positions.
    QVERIFY(control<QListView>(packager, QStringLiteral("Dir1"))->geometry().bottom() <
            control<QListView>(packager, QStringLiteral("File1"))->y());
    QVERIFY(control<QLabel>(packager, QStringLiteral("Label1"))->geometry().bottom() <
            control<QPushButton>(packager, QStringLiteral("Command1"))->y());
    QVERIFY(control<QListView>(packager, QStringLiteral("Dir1"))->geometry().right() <
            control<QLabel>(packager, QStringLiteral("Label1"))->x());

    // Tab order runs Dir1, Drive1, File1, Make Project and back to Dir1.
    QCOMPARE(nextTabStop(control<QListView>(packager, QStringLiteral("Dir1"))),
             control<QComboBox>(packager, QStringLiteral("Drive1")));
    QCOMPARE(nextTabStop(control<QComboBox>(packager, QStringLiteral("Drive1"))),
             control<QListView>(packager, QStringLiteral("File1")));
    QCOMPARE(nextTabStop(control<QListView>(packager, QStringLiteral("File1"))),
             control<QPushButton>(packager, QStringLiteral("Command1")));
    QCOMPARE(nextTabStop(control<QPushButton>(packager, QStringLiteral("Command1"))),
             control<QListView>(packager, QStringLiteral("Dir1")));

    // Deletion on close is deferred, so the absence is awaited with QTRY.
    packager->close();
    QTRY_VERIFY(!app::existing<PackagerWindow>());
}

void TestPackager::initialLists()
{
    const QString cwd = QDir::currentPath();
    // The open folder is reported with native separators, while PathRole holds "/" paths.
    QCOMPARE(packager->openFolder(), QDir::toNativeSeparators(cwd));

    // From the root down to the current folder, each a step further in.
    QStringList path;
    // Walks up to the root, prepending each folder's name and the root in native form. Example:
    // for "/tmp/t1", "/tmp" adds "tmp", then "/" adds "/" and ends the loop; the line below adds
    // "t1", giving {"/", "tmp", "t1"}.
    for (QDir up(cwd); !up.isRoot() && up.cdUp();)
        path.prepend(up.isRoot() ? QDir::toNativeSeparators(up.path()) : up.dirName());
    path << QDir(cwd).dirName();
    QCOMPARE(texts(control<QListView>(packager, QStringLiteral("Dir1"))).mid(0, path.size()), path);
    // The highlighted entry is the open folder.
    QCOMPARE(control<QListView>(packager, QStringLiteral("Dir1"))->currentIndex().data(PathRole).toString(),
             cwd);
    // Then its subfolders; hidden ones left out.
    QCOMPARE(foldersFrom(control<QListView>(packager, QStringLiteral("Dir1")), cwd),
             (QStringList{"*", "Images"}));
    QCOMPARE(texts(control<QListView>(packager, QStringLiteral("File1"))),
             (QStringList{"Banner.PNG", "readme.txt"}));

    // The chosen drive's root must be a prefix of the current folder.
    const QString drive = control<QComboBox>(packager, QStringLiteral("Drive1"))->currentData().toString();
    QVERIFY2(!drive.isEmpty() && cwd.startsWith(drive), qPrintable(drive));
}

void TestPackager::startFolderGone()
{
#if defined(Q_OS_WIN)
    QSKIP("Windows refuses to remove a folder that is a process's current folder");
#endif
    // A visible file in the home folder shows that the file list moved there.
    writeFile(m_home->filePath(QStringLiteral("home.png")), "h");
    // The first window goes, so a new one starts while the current folder is missing.
    app::destroyAll();
    // The current folder is removed while the program runs.
    const QString gone = m_cwd->file(QStringLiteral("Gone"));
    QVERIFY(QDir().mkdir(gone));
    QVERIFY(QDir::setCurrent(gone));
    // On Unix a process's current folder can be removed while it stays current.
    QVERIFY(QDir().rmdir(gone));
    // currentPath() gives an empty string when the current folder can no longer be read, which is
    // the case the window must handle.
    QVERIFY(QDir::currentPath().isEmpty());

    test::ModalAnswer answers;
    // Shown with no current folder; the message box comes up later, from the event loop.
    packager = app::show<PackagerWindow>();
    // Restored at once, so the rest of the test and cleanup() work in the test folder again.
    QVERIFY(QDir::setCurrent(m_cwd->path()));
    QTRY_COMPARE(answers.boxes.size(), 1);
    const test::SeenBox &box = answers.boxes.first();
    QCOMPARE(box.title, QStringLiteral("Project Folder"));
    QCOMPARE(box.icon, QMessageBox::Information);
    QVERIFY2(box.text.contains(QStringLiteral("no longer exists")), qPrintable(box.text));
    // The text ends with CR LF and the home folder it fell back to.
    QVERIFY2(box.text.endsWith(QStringLiteral("instead:\r\n") + m_home->path()), qPrintable(box.text));

    // The lists show the home folder, which is what Make Project takes.
    QCOMPARE(packager->openFolder(), m_home->path());
    QListView *folders = control<QListView>(packager, QStringLiteral("Dir1"));
    QCOMPARE(folders->currentIndex().data(PathRole).toString(), m_home->path());
    // The path part of Dir1 starts from the root above the home folder.
    QCOMPARE(entryAt(folders, 0).data().toString(), QStringLiteral("/"));
    QCOMPARE(texts(control<QListView>(packager, QStringLiteral("File1"))), QStringList{"home.png"});
    // Said once.
    QCoreApplication::processEvents();
    QCOMPARE(answers.boxes.size(), 1);
}

void TestPackager::nativeNames_data()
{
    // Rows where every byte takes part in a valid UTF-8 sequence show as characters. In the other
    // rows each such byte shows as one U+FFFD: three bytes of an encoded surrogate give three,
    // four bytes past U+10FFFF give four.
    QTest::addColumn<QByteArray>("bytes"); // a name as the system has it
    QTest::addColumn<QString>("shown");
    QTest::newRow("ASCII") << QByteArray("Blue Sky") << "Blue Sky";
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xf0\x9f\x8e\xa8") << QStringLiteral("café 🎨");
    QTest::newRow("a Latin-1 byte") << QByteArray("caf\xe9") << QStringLiteral("caf\uFFFD");
    QTest::newRow("a cut sequence") << QByteArray("a\xe2\x82") << QStringLiteral("a\uFFFD\uFFFD");
    QTest::newRow("an overlong form") << QByteArray("\xc0\xaf") << QStringLiteral("\uFFFD\uFFFD");
    QTest::newRow("an encoded surrogate")
        << QByteArray("\xed\xa0\x80") << QStringLiteral("\uFFFD\uFFFD\uFFFD");
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QString(4, QChar(0xFFFD));
    QTest::newRow("bytes among characters") << QByteArray("\xff"
                                                          "a\xc3\xa9\xfe")
                                            << QStringLiteral("\uFFFDa\u00E9\uFFFD");
}

void TestPackager::nativeNames()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    // fromNativeName keeps every byte, whether shownName can show it or not.
    const QString held = io::fromNativeName(bytes.toStdString());
    QCOMPARE(io::shownName(held), shown);
    // Converting back must give the very same bytes, even where the shown name replaced some of
    // them.
    QCOMPARE(QByteArray::fromStdString(io::toNativeName(held)), bytes);
}

void TestPackager::undecodableNames()
{
#if defined(Q_OS_WIN)
    QSKIP("Windows names files in UTF-16: every name the system gives is one Qt can hold");
#else
    // Names that are not UTF-8, made with the system's own calls: Qt cannot.
    const QByteArray cwd = QFile::encodeName(m_cwd->path());
    // The name ends in a byte that is not valid UTF-8, so Qt's file calls cannot reach it and the
    // POSIX calls are used instead.
    const QByteArray bad = cwd + "/Bad\xff";
    // Qt cannot remove what it cannot name: the test folder is emptied here.
    const auto removeAll = qScopeGuard([&] {
        // Files go first because rmdir removes only empty folders; Theme.txt is included because
        // Make Project writes it there.
        for (const QByteArray &file : {bad + "/Pic\xfe.png", bad + "/Theme.txt", cwd + "/Odd\xe9.txt"})
            ::unlink(file.constData());
        ::rmdir((bad + "/Deep").constData());
        ::rmdir(bad.constData());
    });
    // The folder and its contents are made by POSIX calls with the raw bytes.
    QCOMPARE(::mkdir(bad.constData(), 0755), 0);
    QCOMPARE(::mkdir((bad + "/Deep").constData(), 0755), 0);
    // creat makes an empty file, and closing its descriptor must succeed.
    QCOMPARE(::close(::creat((bad + "/Pic\xfe.png").constData(), 0644)), 0);
    QCOMPARE(::close(::creat((cwd + "/Odd\xe9.txt").constData(), 0644)), 0);
    installArchiver();
    // Opened again so that the lists read the folder with the new entries.
    QVERIFY(packager->setOpenFolder(m_cwd->path()));

    QListView *list = control<QListView>(packager, QStringLiteral("Dir1"));
    // The bad name sorts before "Images" and shows with U+FFFD for the byte.
    QCOMPARE(foldersFrom(list, m_cwd->path()), (QStringList{"*", QStringLiteral("Bad\uFFFD"), "Images"}));
    QCOMPARE(texts(control<QListView>(packager, QStringLiteral("File1"))),
             (QStringList{"Banner.PNG", QStringLiteral("Odd\uFFFD.txt"), "readme.txt"}));

    // Opened by a double-click, like any other.
    const QModelIndex entry = entryAt(list, rows(list) - 2);
    QCOMPARE(entry.data().toString(), QStringLiteral("Bad\uFFFD"));
    const QPoint at = list->visualRect(entry).center();
    // A double-click arrives as a click followed by the double-click event.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    // The open folder maps back to the exact bytes that were made.
    QCOMPARE(QByteArray::fromStdString(io::nativePath(packager->openFolder())), bad);
    QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("Bad\uFFFD"));
    QCOMPARE(foldersFrom(list, list->currentIndex().data(PathRole).toString()), (QStringList{"*", "Deep"}));
    QCOMPARE(texts(control<QListView>(packager, QStringLiteral("File1"))),
             QStringList{QStringLiteral("Pic\uFFFD.png")});

    // Make Project writes and packs that very folder.
    setThemeText(QStringLiteral("Name=Blue"));
    test::ModalAnswer answers;
    QTest::mouseClick(control<QPushButton>(packager, QStringLiteral("Command1")), Qt::LeftButton);
    // Make Project has returned before the archiver ends; waiting here lets the start log be
    // complete.
    QTRY_VERIFY(!packager->archiverRunning());
    QCOMPARE(answers.boxes.size(), 0);
    QFile written;
    // The file is opened by the POSIX call with the raw bytes, and QFile takes over the descriptor
    // and closes it when it goes.
    const int theme = ::open((bad + "/Theme.txt").constData(), O_RDONLY);
    QVERIFY(theme >= 0);
    QVERIFY(written.open(theme, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    // The theme text is appended with a CR LF at its end.
    QCOMPARE(written.readAll(), QByteArray("Name=Blue\r\n"));
    QCOMPARE(texts(control<QListView>(packager, QStringLiteral("File1"))),
             (QStringList{QStringLiteral("Pic\uFFFD.png"), "Theme.txt"}));
    // The log line starts with the physical folder: the canonical test folder followed by the raw
    // bad byte.
    QVERIFY2(contentOf(startLog())
                 .startsWith(QFile::encodeName(QDir(m_cwd->path()).canonicalPath()) + "/Bad\xff|"),
             contentOf(startLog()).constData());
#endif
}

void TestPackager::largeFolderListedInSteps()
{
    // More entries than one step takes, folders and files, a hidden one of
    // each among them.
    const QString many = m_cwd->file(QStringLiteral("Many"));
    QVERIFY(QDir().mkdir(many));
    QStringList folders;
    QStringList files;
    // Counts chosen to need at least three steps for folders and two for files. Zero-padded
    // numbers, such as "Folder 00012", make name order equal to number order.
    for (int index = 0; index < 2 * ui::FolderFill::StepSize + 7; ++index) {
        folders << QStringLiteral("Folder %1").arg(index, 5, 10, QLatin1Char('0'));
        QVERIFY(QDir(many).mkdir(folders.last()));
    }
    for (int index = 0; index < ui::FolderFill::StepSize + 3; ++index) {
        files << QStringLiteral("file %1.png").arg(index, 5, 10, QLatin1Char('0'));
        writeFile(many + QLatin1Char('/') + files.last(), "");
    }
    // The hidden folder and file must not appear among the listed entries.
    QVERIFY(QDir(many).mkdir(QStringLiteral(".hidden")));
    writeFile(many + QStringLiteral("/.hidden.png"), "");

    QListView *list = control<QListView>(packager, QStringLiteral("Dir1"));
    QListView *fileList = control<QListView>(packager, QStringLiteral("File1"));
    // setOpenFolder returns before the listing is done.
    QVERIFY(packager->setOpenFolder(many));
    // The window is back before the lists are full.
    QVERIFY(rows(list) < folders.size());
    QVERIFY(rows(fileList) < files.size());
    QTRY_COMPARE(rows(fileList), files.size());
    // Folders follow the open folder's entry, and neither hidden entry is among them.
    QCOMPARE(foldersFrom(list, many), QStringList{"*"} + folders);
    QCOMPARE(texts(fileList), files);

    // A folder opened while the lists fill replaces what was coming.
    QVERIFY(packager->setOpenFolder(many));
    QVERIFY(packager->setOpenFolder(folder(QStringLiteral("Images"))));
    // listing() turns false when no listing is under way; processEvents then runs any step still
    // queued.
    QTRY_VERIFY(!packager->listing());
    QCoreApplication::processEvents();
    QCOMPARE(foldersFrom(list, folder(QStringLiteral("Images"))), (QStringList{"*", "Deep"}));
    QCOMPARE(texts(fileList), QStringList{"one.png"});
}

void TestPackager::largeFolderLeftAndOpenedAgain()
{
    // More files than the list lets go of at once, made last to first.
    const QString many = m_cwd->file(QStringLiteral("Many"));
    QVERIFY(QDir().mkdir(many));
    QStringList files;
    // More files than freedPerStep twice over, so letting go of their rows takes several steps.
    for (int index = 0; index < 2 * int(ui::freedPerStep) + 7; ++index)
        files << QStringLiteral("file %1.png").arg(index, 5, 10, QLatin1Char('0'));
    // Made in reverse order, so the expected list holds only if the listing sorts by name.
    for (auto file = files.crbegin(); file != files.crend(); ++file)
        writeFile(many + QLatin1Char('/') + *file, "");
    QListView *fileList = control<QListView>(packager, QStringLiteral("File1"));
    QVERIFY(packager->setOpenFolder(many));
    QTRY_VERIFY(!packager->listing());
    QCOMPARE(texts(fileList), files);

    // Left: the small folder shows at once, while the rows that went are
    // still let go of.
    QVERIFY(packager->setOpenFolder(folder(QStringLiteral("Images"))));
    // Checked without waiting: the small folder replaces the rows at once.
    QCOMPARE(texts(fileList), QStringList{"one.png"});
    // Opened again meanwhile, and once more before its listing is through.
    QVERIFY(packager->setOpenFolder(many));
    // One pass of events starts the listing; it cannot finish in one step with this many files.
    QCoreApplication::processEvents();
    QVERIFY(packager->listing());
    // Opened once more while listing, which starts it anew.
    QVERIFY(packager->setOpenFolder(many));
    QTRY_VERIFY(!packager->listing());
    QCOMPARE(texts(fileList), files);
    // The large folder holds no subfolders, so only its own entry follows the path.
    QCOMPARE(foldersFrom(control<QListView>(packager, QStringLiteral("Dir1")), many), QStringList{"*"});
}

void TestPackager::folderList_data()
{
    // Folders are relative to the test folder; "." is the test folder itself.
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
    // With Images/Deep open, the test folder is an entry of the path part; a double-click on it
    // opens it.
    QTest::newRow("double-click on the path goes up")
        << "Images/Deep"
        << "double-click"
        << "."
        << "." << QStringList{"*", "Images"} << QStringList{"Banner.PNG", "readme.txt"};
    // An empty folder gives an empty file list.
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
    // Every row starts from its own folder, so earlier rows leave nothing behind.
    QVERIFY(packager->setOpenFolder(folder(start)));

    QListView *list = control<QListView>(packager, QStringLiteral("Dir1"));
    const QModelIndex target = entryFor(list, folder(entry));
    QVERIFY(target.isValid());
    // Scrolled into view so visualRect gives a point inside the viewport.
    list->scrollTo(target);
    const QPoint at = list->visualRect(target).center();
    // A double-click arrives as a click followed by the double-click event.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    // A click alone only highlights; the double-click or Return is what opens.
    if (action == QLatin1String("double-click"))
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    if (action.endsWith(QLatin1String("enter")))
        QTest::keyClick(list, Qt::Key_Return);

    QCOMPARE(packager->openFolder(), QDir::toNativeSeparators(folder(opened)));
    QCOMPARE(foldersFrom(list, m_cwd->path()), folders);
    QCOMPARE(texts(control<QListView>(packager, QStringLiteral("File1"))), files);
    // After a click alone the highlight moves while the open folder stays the same.
    if (action == QLatin1String("click"))
        QCOMPARE(list->currentIndex().data(PathRole).toString(), folder(entry));
}

void TestPackager::driveList_data()
{
    // Choices are made in order; "Gone" is a folder that is never created.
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
    // After the failed choice the combo box goes back to Images, which stays open.
    QTest::newRow("a drive that is not ready changes nothing") << QStringList{"Images", "Gone"} << "Images"
                                                               << "Images" << QStringList{"one.png"} << true;
}

void TestPackager::driveList()
{
#if defined(Q_OS_WIN)
    QSKIP("Windows takes a drive's root as a drive letter, not a folder; driveLetters checks real ones");
#endif
    QFETCH(QStringList, choices);
    QFETCH(QString, opened);
    QFETCH(QString, drive);
    QFETCH(QStringList, files);
    QFETCH(bool, notReady);
    QComboBox *drives = control<QComboBox>(packager, QStringLiteral("Drive1"));
    // The drive the window chose at start, used for "" in the data.
    const int current = drives->currentIndex();
    // Stand-ins for drives: folders of the test folder, one of them missing.
    drives->addItem(QStringLiteral("Images"), folder(QStringLiteral("Images")));
    drives->addItem(QStringLiteral("Gone"), folder(QStringLiteral("Gone")));

    test::ModalAnswer answers;
    for (const QString &choice : choices)
        drives->setCurrentIndex(choice.isEmpty() ? current : drives->findText(choice));

    QCOMPARE(packager->openFolder(), QDir::toNativeSeparators(folder(opened)));
    // An empty `drive` means the start drive must be chosen again.
    QCOMPARE(drives->currentIndex(), drive.isEmpty() ? current : drives->findText(drive));
    QCOMPARE(texts(control<QListView>(packager, QStringLiteral("File1"))), files);
    QCOMPARE(control<QListView>(packager, QStringLiteral("Dir1"))->currentIndex().data(PathRole).toString(),
             folder(opened));
    QCOMPARE(answers.boxes.size(), notReady ? 1 : 0);
    if (notReady) {
        const test::SeenBox &box = answers.boxes.first();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY2(box.text.contains(QStringLiteral("Drive Gone is not ready")), qPrintable(box.text));
        // reason gives ENOENT's text off Windows, the text of error 3 on Windows.
        QVERIFY2(box.text.contains(reason(ENOENT, 3 /* ERROR_PATH_NOT_FOUND */)), qPrintable(box.text));
    }
}

// The drive list of Windows: its drive letters, the current folder's drive
// chosen, each drive opening at its own current folder, and a drive letter
// whose medium is missing.
void TestPackager::driveLetters()
{
#if defined(Q_OS_WIN)
    // Each item's data is a root such as "C:/", and its text is the lower-case letter with its
    // colon, such as "c:".
    QComboBox *drives = control<QComboBox>(packager, QStringLiteral("Drive1"));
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
    // The current drive is the one of the current folder.
    QCOMPARE(drives->currentText(), cwd.left(2).toLower());

    // Another drive opens at its own current folder; back on the first
    // drive the test folder opens again.
    const int start = drives->currentIndex();
    // Uses drive c: unless it is the start drive, in which case z:.
    const int other = drives->findText(
        start == drives->findText(QStringLiteral("c:")) ? QStringLiteral("z:") : QStringLiteral("c:"));
    QVERIFY2(other >= 0, qPrintable(names.join(QLatin1Char(','))));
    test::ModalAnswer answers;
    drives->setCurrentIndex(other);
    QCOMPARE(answers.boxes.size(), 0);
    // Compared without case, because drive letters can come back in either case.
    QVERIFY2(packager->openFolder().startsWith(QDir::toNativeSeparators(drives->itemData(other).toString()),
                                               Qt::CaseInsensitive),
             qPrintable(packager->openFolder()));
    drives->setCurrentIndex(start);
    // Choosing the start drive again opens the test folder again.
    QCOMPARE(packager->openFolder(), cwd);

    // Mapped here to a folder that does not exist: listed, but not ready
    // when chosen.
    const DWORD present = GetLogicalDrives();
    wchar_t letter = L'X';
    while (letter > L'D' && (present & (1u << (letter - L'A'))))
        --letter;
    const std::wstring device{letter, L':'};
    const QString missing = QDir::toNativeSeparators(folder(QStringLiteral("no medium")));
    // Maps the free letter to a folder that does not exist, so the drive is listed but cannot be
    // opened.
    QVERIFY(DefineDosDeviceW(0, device.c_str(), reinterpret_cast<const wchar_t *>(missing.utf16())));
    const auto undefine =
        qScopeGuard([&] { DefineDosDeviceW(DDD_REMOVE_DEFINITION, device.c_str(), nullptr); });
    // A new window reads the drives again and so lists the new letter.
    app::destroyAll();
    packager = app::show<PackagerWindow>();
    drives = control<QComboBox>(packager, QStringLiteral("Drive1"));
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
    // A drive that is not ready leaves the earlier choice and the open folder as they were.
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
    // A null value marks the row whose Theme.txt is a folder; the test then only checks that it is
    // still a folder.
    QTest::addColumn<QByteArray>("content"); // of existingName, else Theme.txt
    QTest::addColumn<QString>("failure");    // the message of each press
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("windowsError");

    const QString theme = QStringLiteral("Name=Blue\nColour=#3A7F00");
    // Each line of the text ends with CR LF in the file: "Name=Blue\nColour=#3A7F00" becomes
    // "Name=Blue\r\nColour=#3A7F00\r\n".
    const QByteArray line = "Name=Blue\r\nColour=#3A7F00\r\n";
    QTest::newRow("twice, one after the other, appends twice and starts twice")
        << "" << QByteArray() << theme << "" << 2 << true << line + line << "" << 0 << 0;
    QTest::newRow("an existing Theme.txt grows") << "Theme.txt" << QByteArray("old\r\n") << theme << "" << 1
                                                 << true << "old\r\n" + line << "" << 0 << 0;
    QTest::newRow("an existing theme.txt in any case grows")
        << "theme.txt" << QByteArray("old\r\n") << theme << "" << 1 << true << "old\r\n" + line << "" << 0
        << 0;
    // Empty text still writes one line end.
    QTest::newRow("empty text writes CR LF alone") << "" << QByteArray() << ""
                                                   << "" << 1 << true << QByteArray("\r\n") << "" << 0 << 0;
    QTest::newRow("a highlighted folder is not the target")
        << "" << QByteArray() << theme << "Images" << 1 << true << line << "" << 0 << 0;
    // With no archiver on PATH the start fails after Theme.txt is complete, with ENOENT or Windows
    // error 2.
    QTest::newRow("a missing archiver leaves Theme.txt complete")
        << "" << QByteArray() << theme << "" << 1 << false << line << "archiver could not be started"
        << ENOENT << 2; // ERROR_FILE_NOT_FOUND
    // With no archiver installed, a start would show a second message.
    QTest::newRow("Theme.txt that cannot be opened starts nothing")
        << "Theme.txt/" << QByteArray() << theme << "" << 1 << false << QByteArray()
        << "Theme.txt could not be written" << EISDIR << 5; // ERROR_ACCESS_DENIED
    // The file is left as it was and no start is made; the message names the line and the
    // character. Error 0 means no system reason is checked.
    QTest::newRow("a character the file cannot hold writes and starts nothing")
        << "Theme.txt" << QByteArray("old\r\n") << QStringLiteral("Name=\u0107") << "" << 1 << false
        << QByteArray("old\r\n") << QStringLiteral("Line 1 holds the character U+0107 (\u0107)") << 0 << 0;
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

    // A name ending in "/" is made as a folder, any other name as a file with `existing` in it.
    if (existingName.endsWith(QLatin1Char('/')))
        QVERIFY(QDir(m_cwd->path()).mkdir(existingName));
    else if (!existingName.isEmpty())
        writeFile(m_cwd->file(existingName), existing);
    if (archiver)
        installArchiver();
    setThemeText(text);
    // A click highlights the folder without opening it, so Make Project must still use the open
    // folder.
    if (!highlight.isEmpty()) {
        const QModelIndex entry =
            entryFor(control<QListView>(packager, QStringLiteral("Dir1")), folder(highlight));
        QTest::mouseClick(control<QListView>(packager, QStringLiteral("Dir1"))->viewport(), Qt::LeftButton,
                          {},
                          control<QListView>(packager, QStringLiteral("Dir1"))->visualRect(entry).center());
        QCOMPARE(control<QListView>(packager, QStringLiteral("Dir1"))->currentIndex(), entry);
    }

    test::ModalAnswer answers;
    // Each press waits for the archiver to end, so the next press is not refused as still packing.
    for (int press = 0; press < presses; ++press) {
        QTest::mouseClick(control<QPushButton>(packager, QStringLiteral("Command1")), Qt::LeftButton);
        // Each press after the archiver of the one before has ended.
        QTRY_VERIFY(!packager->archiverRunning());
    }

    // An existing file is appended to under its own letter case.
    const QString written = existingName.isEmpty() ? QStringLiteral("Theme.txt") : existingName;
    if (!content.isNull()) {
        QCOMPARE(contentOf(m_cwd->file(written)), content);
        // No second file beside one in another letter case.
        QCOMPARE(QDir(m_cwd->path()).entryList({QStringLiteral("theme.txt")}, QDir::Files).size(), 1);
    } else {
        QVERIFY(QFileInfo(m_cwd->file(written)).isDir());
    }
    // The highlighted folder never gets a Theme.txt.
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
        const QString start = QDir(m_cwd->path()).canonicalPath() + QStringLiteral("|-r -q -y ") +
                              m_home->filePath(QStringLiteral("theme.txl")) + QStringLiteral(" . -x .* */.*");
#endif
        // Up to 20 seconds for all starts to be logged.
        QTRY_COMPARE_WITH_TIMEOUT(lines(startLog()).size(), presses, 20000);
        // Every press leaves the same line.
        QCOMPARE(lines(startLog()), QStringList(presses, start));
    } else {
        // Each press fails on its own and raises its own box.
        QCOMPARE(answers.boxes.size(), presses);
        for (const test::SeenBox &box : answers.boxes) {
            QCOMPARE(box.title, QStringLiteral("Error"));
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.buttons, QMessageBox::Ok);
            QVERIFY2(box.text.contains(failure), qPrintable(box.text));
            // The row with error 0 has no system reason to look for.
            if (error != 0)
                QVERIFY2(box.text.contains(reason(error, windowsError)), qPrintable(box.text));
        }
    }
}

void TestPackager::fileSystemRoot_data()
{
    // <cwd> is replaced by the test folder's path before the call.
    QTest::addColumn<QString>("folder"); // <cwd> is the test folder
    QTest::addColumn<bool>("root");
#if defined(Q_OS_WIN)
    QTest::newRow("a drive's root") << "C:/" << true;
    QTest::newRow("a drive's root, backslash") << "C:\\" << true;
    QTest::newRow("a system folder") << "C:/windows" << false;
#else
    QTest::newRow("the root") << "/" << true;
    // A mounted file system counts as a root, with or without a closing separator.
    QTest::newRow("a mount point") << "/proc" << true;
    QTest::newRow("a mount point, closing separator") << "/proc/" << true;
#endif
    QTest::newRow("a folder") << "<cwd>" << false;
    QTest::newRow("a subfolder") << "<cwd>/Images" << false;
    // A folder that does not exist, and a file, are not roots.
    QTest::newRow("a missing folder") << "<cwd>/Gone" << false;
    QTest::newRow("a file") << "<cwd>/readme.txt" << false;
}

void TestPackager::fileSystemRoot()
{
    QFETCH(QString, folder);
    QFETCH(bool, root);
    folder.replace(QStringLiteral("<cwd>"), m_cwd->path());
    QCOMPARE(platform::isFileSystemRoot(folder.toStdString()), root);
}

void TestPackager::wholeFolderQuestion_data()
{
    // <home> is the home folder, <cwd> the test folder.
    QTest::addColumn<QString>("folder");
    // An empty link means `folder` is opened directly.
    QTest::addColumn<QString>("link"); // a symbolic link in <cwd> to <home>, opened instead
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("packed");
    // The home folder and a file system's root are asked about; a folder inside home is not.
    QTest::newRow("home folder, No: nothing written or started")
        << "<home>"
        << "" << int(QMessageBox::No) << true << false;
    QTest::newRow("home folder, Yes: written and packed") << "<home>"
                                                          << "" << int(QMessageBox::Yes) << true << true;
#if defined(Q_OS_WIN)
    QTest::newRow("a drive's root, No") << "C:/"
                                        << "" << int(QMessageBox::No) << true << false;
#else
    // Opened through a link, the home folder is still recognised.
    QTest::newRow("home folder by a symbolic link, No") << "<home>"
                                                        << "Home" << int(QMessageBox::No) << true << false;
    QTest::newRow("a file system's root, No") << "/proc"
                                              << "" << int(QMessageBox::No) << true << false;
#endif
    // The answer No is never used here, because no box is shown.
    QTest::newRow("a folder in the home folder: not asked") << "<home>/Blue"
                                                            << "" << int(QMessageBox::No) << false << true;
}

void TestPackager::wholeFolderQuestion()
{
    QFETCH(QString, folder);
    QFETCH(QString, link);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, packed);
    // The rows without the home folder are a file system's root, which
    // stays untouched.
    const bool root = !folder.startsWith(QLatin1String("<home>"));
#if defined(Q_OS_WIN)
    // The profile folder, whatever HOME says; what the test puts there goes.
    const QString home = QDir::homePath();
    // On Windows the test writes into the real profile folder, so what it made there is removed at
    // the end.
    const auto tidy = qScopeGuard([&] {
        QFile::remove(home + QStringLiteral("/Theme.txt"));
        QDir(home + QStringLiteral("/Blue")).removeRecursively();
    });
#else
    // Off Windows HOME names the test's own home folder.
    const QString home = m_home->path();
#endif
    folder.replace(QStringLiteral("<home>"), home);
    // Made in every row, so the folder inside home exists.
    QDir().mkpath(home + QStringLiteral("/Blue"));
    // An old Theme.txt is only put in the home-based folders; the root rows must not get one.
    if (!root)
        writeFile(folder + QStringLiteral("/Theme.txt"), "old\r\n");
    // The logging archiver never writes the archive, so this content must still be there at the
    // end, whatever the answer.
    writeFile(m_home->filePath(QStringLiteral("theme.txl")), "archive");
    installArchiver();
    QString opened = folder;
    if (!link.isEmpty()) {
        // The link sits in the test folder and names the home folder.
        QVERIFY(QFile::link(folder, m_cwd->file(link)));
        opened = m_cwd->file(link);
    }
    QVERIFY(packager->setOpenFolder(opened));
    setThemeText(QStringLiteral("Name=Blue"));

    // Every box is answered with the row's button.
    test::ModalAnswer answers(static_cast<QMessageBox::StandardButton>(answer));
    QTest::mouseClick(control<QPushButton>(packager, QStringLiteral("Command1")), Qt::LeftButton);

    QCOMPARE(answers.boxes.size(), asked ? 1 : 0);
    if (asked) {
        const test::SeenBox &box = answers.boxes.first();
        QCOMPARE(box.title, QStringLiteral("Make Project"));
        // The box names the folder as opened, the link's own path, not where it leads.
        QVERIFY2(box.text.contains(QDir::toNativeSeparators(QDir::cleanPath(opened))), qPrintable(box.text));
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        // No is the default, so pressing Return keeps the folder untouched.
        QCOMPARE(box.defaultButton, QMessageBox::No);
    }
    if (packed) {
        QTRY_COMPARE(lines(startLog()).size(), 1);
        // Through a link the archiver still runs in the folder it leads to.
        QCOMPARE(packedFolder(lines(startLog()).first()), QDir(folder).canonicalPath());
        QCOMPARE(contentOf(folder + QStringLiteral("/Theme.txt")), QByteArray("old\r\nName=Blue\r\n"));
    } else {
        // With no start the log file is never created.
        QVERIFY(!QFile::exists(startLog()));
        if (!root)
            QCOMPARE(contentOf(folder + QStringLiteral("/Theme.txt")), QByteArray("old\r\n"));
        else
            QVERIFY(!QFile::exists(QDir(folder).filePath(QStringLiteral("Theme.txt"))));
    }
    QCOMPARE(contentOf(m_home->filePath(QStringLiteral("theme.txl"))), QByteArray("archive"));
}

void TestPackager::archiverFailure_data()
{
    // On Windows this is the exit code only.
    QTest::addColumn<QByteArray>("then");   // what the stand-in archiver does after its log line
    QTest::addColumn<QStringList>("shown"); // in the Error box; none: no box
    QTest::addColumn<QStringList>("notShown");
#if defined(Q_OS_WIN)
    // WinZip writes no text: its exit code is what there is to show.
    QTest::newRow("exit code")
        << QByteArray("12")
        << QStringList{"failed with exit code 12",
                       "Theme.txt is written, but the archive may be missing or out of date."}
        << QStringList{"last words"};
    QTest::newRow("exit code 1") << QByteArray("1") << QStringList{"failed with exit code 1."}
                                 << QStringList{};
    QTest::newRow("success: no box") << QByteArray("0") << QStringList{} << QStringList{};
    return;
#endif
    QByteArray twelve;
    // Writes word01 to word12, one per line, to standard error. The box shows the last ten: word03
    // to word12, and not word01 or word02.
    for (int line = 1; line <= 12; ++line)
        twelve += QByteArray("echo 'word") + (line < 10 ? "0" : "") + QByteArray::number(line) + "' >&2; ";
    QTest::newRow("exit code and the last ten lines")
        << twelve + "exit 12"
        << QStringList{"failed with exit code 12", "word03", "word12",
                       "Theme.txt is written, but the archive may be missing or out of date."}
        << QStringList{"word01", "word02"};
    // zip writes its errors on standard output, so that output is shown too.
    QTest::newRow("words on standard output, as zip writes its errors")
        << QByteArray("echo 'zip error: Zip file structure invalid (theme.txl)'; exit 3")
        << QStringList{"failed with exit code 3", "zip error: Zip file structure invalid (theme.txl)"}
        << QStringList{};
    QTest::newRow("no words") << QByteArray("exit 15") << QStringList{"failed with exit code 15"}
                              << QStringList{"last words"};
    // The script kills itself with signal 9, so there is no exit code to report.
    QTest::newRow("stopped by a signal")
        << QByteArray("kill -KILL $$") << QStringList{"stopped by signal 9 (Killed)"} << QStringList{};
    // A zero exit raises no box, even with text on standard error.
    QTest::newRow("success with warnings: no box")
        << QByteArray("echo 'zip warning: name not matched: x' >&2; exit 0") << QStringList{}
        << QStringList{};
}

void TestPackager::archiverFailure()
{
    QFETCH(QByteArray, then);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);
    installArchiver(then);
    setThemeText(QStringLiteral("Name=Blue"));

    test::ModalAnswer answers;
    QTest::mouseClick(control<QPushButton>(packager, QStringLiteral("Command1")), Qt::LeftButton);
    // Read right after the click: Theme.txt is written before the archiver ends.
    QCOMPARE(contentOf(m_cwd->file(QStringLiteral("Theme.txt"))), QByteArray("Name=Blue\r\n"));
    QTRY_VERIFY(!packager->archiverRunning());
    // One box at most, and none for success.
    QCOMPARE(answers.boxes.size(), shown.isEmpty() ? 0 : 1);
    if (shown.isEmpty())
        return;
    const test::SeenBox &box = answers.boxes.first();
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    for (const QString &part : shown)
        QVERIFY2(box.text.contains(part), qPrintable(box.text));
    for (const QString &part : notShown)
        QVERIFY2(!box.text.contains(part), qPrintable(box.text));
}

void TestPackager::secondPressWhileArchiving()
{
#if defined(Q_OS_WIN)
    QSKIP("WinZip is a window that may stay open: on Windows each press starts it again");
#endif
    // The archiver waits, so it is still running at the second press.
    installArchiver(waitForGate());
    setThemeText(QStringLiteral("Name=Blue"));
    QPushButton *make = control<QPushButton>(packager, QStringLiteral("Command1"));

    test::ModalAnswer answers;
    QTest::mouseClick(make, Qt::LeftButton);
    // The log line shows that the archiver has started.
    QTRY_COMPARE(lines(startLog()).size(), 1);
    QVERIFY(packager->archiverRunning());
    // The window is usable meanwhile.
    QVERIFY(packager->setOpenFolder(folder(QStringLiteral("Images"))));
    QVERIFY(packager->setOpenFolder(folder(QStringLiteral("."))));

    // The second press is refused with a message box.
    QTest::mouseClick(make, Qt::LeftButton);
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes.first().title, QStringLiteral("Make Project"));
    QVERIFY2(answers.boxes.first().text.contains(QStringLiteral("still packing")),
             qPrintable(answers.boxes.first().text));
    // Refused before writing: Theme.txt holds one line only.
    QCOMPARE(contentOf(m_cwd->file(QStringLiteral("Theme.txt"))), QByteArray("Name=Blue\r\n"));

    openGate();
    QTRY_VERIFY(!packager->archiverRunning());
    // Once the archiver has ended, a press writes and starts again.
    QTest::mouseClick(make, Qt::LeftButton);
    QCOMPARE(contentOf(m_cwd->file(QStringLiteral("Theme.txt"))), QByteArray("Name=Blue\r\nName=Blue\r\n"));
    QTRY_VERIFY(!packager->archiverRunning());
    QCOMPARE(lines(startLog()).size(), 2);
    // The third press raised no new box.
    QCOMPARE(answers.boxes.size(), 1);
}

void TestPackager::secondPressStartsWinZipAgain()
{
#if !defined(Q_OS_WIN)
    QSKIP("zip is refused a second start while it runs; secondPressWhileArchiving checks that");
#else
    // Both starts exit with code 7 once the gate opens.
    installArchiver("7");
    gateWinZip();
    setThemeText(QStringLiteral("Name=Blue"));
    QPushButton *make = control<QPushButton>(packager, QStringLiteral("Command1"));

    test::ModalAnswer answers;
    QTest::mouseClick(make, Qt::LeftButton);
    QTRY_COMPARE(lines(startLog()).size(), 1);
    QTest::mouseClick(make, Qt::LeftButton);
    // The second start is not refused while the first still runs.
    QTRY_COMPARE(lines(startLog()).size(), 2);
    QCOMPARE(answers.boxes.size(), 0);
    QCOMPARE(contentOf(m_cwd->file(QStringLiteral("Theme.txt"))), QByteArray("Name=Blue\r\nName=Blue\r\n"));

    // Each of them reports its own failure.
    openGate();
    // Each start raises its own box.
    QTRY_COMPARE(answers.boxes.size(), 2);
    for (const test::SeenBox &box : answers.boxes)
        QVERIFY2(box.text.contains(QStringLiteral("exit code 7")), qPrintable(box.text));
    QTRY_VERIFY(!packager->archiverRunning());
#endif
}

void TestPackager::failureReportedAfterWindowClosed()
{
#if defined(Q_OS_WIN)
    installArchiver("14");
    gateWinZip();
#else
    // Waits, then reports an I/O error on standard output and exits 14.
    installArchiver(waitForGate() + "; echo 'zip I/O error: No space left on device'; exit 14");
#endif
    test::ModalAnswer answers;
    QTest::mouseClick(control<QPushButton>(packager, QStringLiteral("Command1")), Qt::LeftButton);
    QTRY_COMPARE(lines(startLog()).size(), 1);
    // The window is closed and deleted while the archiver still waits.
    packager->close();
    QTRY_VERIFY(!app::existing<PackagerWindow>());

    // The report still comes, though the window is gone.
    openGate();
    QTRY_COMPARE(answers.boxes.size(), 1);
    QVERIFY2(answers.boxes.first().text.contains(QStringLiteral("exit code 14")),
             qPrintable(answers.boxes.first().text));
#if !defined(Q_OS_WIN)
    QVERIFY2(answers.boxes.first().text.contains(QStringLiteral("No space left on device")),
             qPrintable(answers.boxes.first().text));
#endif
}

void TestPackager::archiverLeftToFinishAtEnd()
{
    // The archiver writes this file once released, showing that it ran to its end.
    const QString finished = m_bin->filePath(QStringLiteral("finished"));
#if defined(Q_OS_WIN)
    installArchiver("1");
    gateWinZip();
    qputenv("TINTWRIGHT_WINZIP_DONE", QDir::toNativeSeparators(finished).toLocal8Bit());
#else
    // Writes the file after the gate opens, then exits 1, which would give a box if anything still
    // watched it.
    installArchiver(waitForGate() + "; echo done > '" + finished.toUtf8() + "'; exit 1");
#endif
    test::ModalAnswer answers;
    QTest::mouseClick(control<QPushButton>(packager, QStringLiteral("Command1")), Qt::LeftButton);
    QTRY_COMPARE(lines(startLog()).size(), 1);

    // The program ends: every window and every watch goes.
    app::destroyAll();
    qDeleteAll(QCoreApplication::instance()->findChildren<ui::ArchiverWatch *>(Qt::FindDirectChildrenOnly));
    // Opened only after the watches are gone.
    openGate();
    // Deleting the watch did not end the archiver.
    QTRY_VERIFY(QFile::exists(finished));
    QCOMPARE(contentOf(finished), QByteArray("done\n"));
    // Its result goes unreported.
    QCoreApplication::processEvents();
    // Processing events once more shows that no box came.
    QCOMPARE(answers.boxes.size(), 0);
}

void TestPackager::archiverLookUp_data()
{
    // In PATH, <bin> is the folder of the archiver; every other entry names
    // the project folder, which holds a zip of its own.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("found");
    // Under shell lookup rules an empty entry and "." name the current folder; relative entries
    // name a folder relative to it.
    QTest::newRow("empty entry before the archiver's folder") << ":<bin>" << true;
    QTest::newRow("empty entry after it") << "<bin>:" << true;
    QTest::newRow("\".\" before the archiver's folder") << ".:<bin>" << true;
    QTest::newRow("relative entry before the archiver's folder") << "Images/..:<bin>" << true;
    // With no absolute entry no archiver may be found at all.
    QTest::newRow("only empty and relative entries") << "::.:Images/.." << false;
}

void TestPackager::archiverLookUp()
{
#if defined(Q_OS_WIN)
    QSKIP("Windows starts WinZip from its fixed place, not through PATH");
#endif
    QFETCH(QString, path);
    QFETCH(bool, found);
    installArchiver();
    // A zip of its own in the project folder, which the lookup must never start.
    installWrongArchiver(m_cwd->file(QStringLiteral("zip")));
    // Replaces the PATH that init() set.
    qputenv("PATH", QString(path).replace(QStringLiteral("<bin>"), m_bin->path()).toLocal8Bit());

    test::ModalAnswer answers;
    QTest::mouseClick(control<QPushButton>(packager, QStringLiteral("Command1")), Qt::LeftButton);
    if (found) {
        QTRY_COMPARE(lines(startLog()).size(), 1);
        QCOMPARE(answers.boxes.size(), 0);
    } else {
        QCOMPARE(answers.boxes.size(), 1);
        QVERIFY2(answers.boxes.first().text.contains(QStringLiteral("archiver could not be started")),
                 qPrintable(answers.boxes.first().text));
        // A failed lookup gives ENOENT's text.
        QVERIFY2(answers.boxes.first().text.contains(reason(ENOENT, 2)),
                 qPrintable(answers.boxes.first().text));
    }
    // The project's own zip never ran.
    QVERIFY2(!QFile::exists(wrongStarts()), contentOf(wrongStarts()).constData());
}

void TestPackager::realZip_data()
{
    // Made in the project folder besides the files of init(): "name/" a
    // folder, "name" a file, "name->target" a symbolic link; <home> is the
    // home folder, which holds private.txt.
    QTest::addColumn<QStringList>("layout");
    // A non-empty value is written as theme.txl before the press.
    QTest::addColumn<QByteArray>("archiveBefore"); // the bytes of theme.txl before; empty: none
    QTest::addColumn<bool>("homeMissing");         // HOME names a folder that does not exist
    // The archive's entries in its order, a symbolic link marked "@".
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("failure"); // what the Error box shows when zip fails

    // Sorted entries of the archive: init()'s visible files, Theme.txt written by Make Project and
    // splash.gif added by realZip; folder entries end in "/".
    const QStringList shown{"Banner.PNG", "Images/",    "Images/Deep/", "Images/one.png",
                            "Theme.txt",  "readme.txt", "splash.gif"};
    QTest::newRow("the folder as its lists show it")
        << QStringList{} << QByteArray() << false << shown << QStringList{};
    // None of these dotted names may appear in the archive.
    QTest::newRow("names starting with a dot left out at any depth")
        << QStringList{".git/",
                       ".git/config",
                       ".ssh/",
                       ".ssh/id_rsa",
                       "Images/.thumbs/",
                       "Images/.thumbs/one.png",
                       "Images/Deep/.secret",
                       ".profile->readme.txt"}
        << QByteArray() << false << shown << QStringList{};
    QStringList linked = shown;
    // Links show with "@" and are sorted in, because the test sorts what it reads.
    linked << "home@"
           << "loop@";
    linked.sort();
    // "loop" leads to the project folder itself and "home" to the home folder; following either
    // would add private.txt or repeat entries.
    QTest::newRow("symbolic links stored as links, never followed")
        << QStringList{"loop->.", "home-><home>"} << QByteArray() << false << linked << QStringList{};
    // zip refuses an archive it cannot read, with exit code 3.
    QTest::newRow("an existing theme.txl that is not a zip file")
        << QStringList{} << QByteArray("not a zip file") << false << QStringList{}
        << QStringList{"exit code 3", "Zip file structure invalid"};
    // With no home folder zip cannot create the archive and exits 15.
    QTest::newRow("no folder for the archive") << QStringList{} << QByteArray() << true << QStringList{}
                                               << QStringList{"exit code 15", "Could not create output file"};
}

void TestPackager::realZip()
{
#if defined(Q_OS_WIN)
    QSKIP("Info-ZIP's zip is the archiver off Windows; WinZip's start is checked in makeProject");
#endif
    QFETCH(QStringList, layout);
    QFETCH(QByteArray, archiveBefore);
    QFETCH(bool, homeMissing);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, failure);
    // The real PATH, so the installed zip and python3 are found.
    qputenv("PATH", m_savedPath);
    const QString zip = QStandardPaths::findExecutable(QStringLiteral("zip"));
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (zip.isEmpty() || python.isEmpty())
        QFAIL("zip or python3 is not installed (./test.sh installs them)");
    // A file made only here, so the archive must hold it among "shown".
    writeFile(m_cwd->file(QStringLiteral("splash.gif")), "GIF89a");
    writeFile(m_home->filePath(QStringLiteral("private.txt")), "private");
    // "a->b" makes a link a leading to b; "a/" makes a folder; any other item a file holding "x".
    for (QString item : layout) {
        item.replace(QStringLiteral("<home>"), m_home->path());
        const QString path = m_cwd->file(item.section(QStringLiteral("->"), 0, 0));
        if (item.contains(QStringLiteral("->")))
            QVERIFY(QFile::link(item.section(QStringLiteral("->"), 1), path));
        else if (item.endsWith(QLatin1Char('/')))
            QVERIFY(QDir().mkpath(path));
        else
            writeFile(path, "x");
    }
    // A HOME that names a missing folder leaves zip no folder for theme.txl.
    const QString home = homeMissing ? m_home->filePath(QStringLiteral("missing")) : m_home->path();
    qputenv("HOME", home.toLocal8Bit());
    const QString archive = home + QStringLiteral("/theme.txl");
    if (!archiveBefore.isEmpty())
        writeFile(archive, archiveBefore);
    setThemeText(QStringLiteral("Name=Blue"));

    test::ModalAnswer answers;
    QTest::mouseClick(control<QPushButton>(packager, QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(contentOf(m_cwd->file(QStringLiteral("Theme.txt"))), QByteArray("Name=Blue\r\n"));
    // The real zip may take longer, so up to 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!packager->archiverRunning(), 30000);

    if (!failure.isEmpty()) {
        QCOMPARE(answers.boxes.size(), 1);
        QCOMPARE(answers.boxes.first().title, QStringLiteral("Error"));
        for (const QString &part : failure)
            QVERIFY2(answers.boxes.first().text.contains(part), qPrintable(answers.boxes.first().text));
        // zip leaves the archive as it was.
        if (archiveBefore.isEmpty())
            QVERIFY2(!QFile::exists(archive), contentOf(archive).constData());
        else
            QCOMPARE(contentOf(archive), archiveBefore);
        return;
    }
    QCOMPARE(answers.boxes.size(), 0);

    // Read by Python's zipfile, independent of zip itself.
    QProcess listing;
    // The upper 16 bits of external_attr hold the Unix mode; S_ISLNK of it marks a stored symbolic
    // link with "@".
    listing.start(python, {QStringLiteral("-c"),
                           QStringLiteral("import stat, sys, zipfile\n"
                                          "for i in zipfile.ZipFile(sys.argv[1]).infolist():\n"
                                          "    link = stat.S_ISLNK(i.external_attr >> 16)\n"
                                          "    print(i.filename + ('@' if link else ''))\n"),
                           archive});
    // Waits up to 30 seconds; a nonzero exit means the archive could not be read.
    QVERIFY(listing.waitForFinished(30000));
    QCOMPARE(listing.exitCode(), 0);
    QStringList found =
        QString::fromUtf8(listing.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Sorted, so the check does not depend on the order zip stores entries in.
    found.sort();
    QCOMPARE(found, entries);
}

// Creates the application object the widgets need and runs every test slot; the moc include is
// needed because the class is declared in this file.
QTEST_MAIN(TestPackager)
#include "tst_packager.moc"
