/*
 * Tests how the About window finds and starts the system information tool. It reads a PATH value
 * from one registry key and, when that fails, a MSINFO folder value from a second key, then starts
 * the program found or shows an unavailable message. Rows describe the registry through place and
 * the test folder through makeEntry. The starter installed in init records each program and window
 * mode before really starting it. Each run then checks what was started, whether the folder key
 * was opened, the message box, read-only access and that no registry handle stays open.
 * GetKeyValue is also tested alone, and on Windows the real tool is started once.
 */
#include "app/Windows.h"
#include "platform/Registry.h"
#include "platform/SysInfo.h"
#include "support/ModalAnswer.h"
#include "support/TestFolder.h"
#include "support/TestRegistry.h"
#include "ui/about/AboutWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <memory>

#if defined(Q_OS_WIN)
#include <windows.h>

#include <tlhelp32.h>
#endif

using namespace tintwright;
using namespace tintwright::test;
namespace registry = platform::registry;

namespace {

// Rows name the registry's content; these mark a key or value that is not
// there at all.
constexpr int noKey = -1;
// Negative, so neither can clash with a registry type number taken from a row.
constexpr int noValue = -2;

// Places a value (or only its key, or nothing) as a row describes it.
void place(const char *keyPath, const char *valueName, int type, const QByteArray &bytes)
{
    if (type == noKey)
        return;
    if (type == noValue) {
        // Writes a different value under the key, so the key exists but the named value does not.
        testRegistry::setValue(registry::localMachine, keyPath, "Other", registry::stringType, "x");
        return;
    }
    // Any other number is written as the raw type, so rows can use types the code does not read,
    // such as 3.
    testRegistry::setValue(registry::localMachine, keyPath, valueName, std::uint32_t(type),
                           bytes.toStdString());
}

// A program that starts and ends at once, copied so that its name is ours; a
// name ending in "/" is a folder.
void makeEntry(const QString &root, const QString &name)
{
    // mkpath also makes any parent folders.
    if (name.endsWith(QLatin1Char('/'))) {
        QVERIFY(QDir(root).mkpath(name));
        return;
    }
    const QString path = root + QLatin1Char('/') + name;
    // Parents first, as entries may sit in subfolders such as MSInfo.
    QVERIFY(QDir(root).mkpath(QFileInfo(path).path()));
#if defined(Q_OS_WIN)
    const QString program = QStringLiteral(TINTWRIGHT_TEST_QUITS);
#else
    const QString program = QStandardPaths::findExecutable(QStringLiteral("true"));
#endif
    QVERIFY(!program.isEmpty());
    // A copy rather than a link, so the file carries the entry's own name.
    QVERIFY(QFile::copy(program, path));
}

// True if any recorded registry opening named the folder key, compared without regard to letter
// case.
bool folderKeyOpened()
{
    for (const auto &opening : testRegistry::openings())
        if (QString::fromStdString(opening.path).compare(platform::sysInfoFolderKey, Qt::CaseInsensitive) ==
            0)
            return true;
    return false;
}

#if defined(Q_OS_WIN)
// The running processes whose program file is `name`, letter case ignored.
QList<DWORD> processesNamed(const QString &name)
{
    QList<DWORD> found;
    // A snapshot of every process; if it cannot be taken, the list comes back empty.
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return found;
    PROCESSENTRY32W entry{};
    // dwSize must be set before Process32FirstW reads the entry.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
        if (QString::fromWCharArray(entry.szExeFile).compare(name, Qt::CaseInsensitive) == 0)
            found << entry.th32ProcessID;
    CloseHandle(snapshot);
    return found;
}

void endProcesses(const QList<DWORD> &ids)
{
    for (const DWORD id : ids) {
        // Processes that cannot be opened for termination are skipped.
        if (const HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, id)) {
            TerminateProcess(process, 0);
            CloseHandle(process);
        }
    }
}
#endif

} // namespace

class TestSysInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startSysInfo_data();
    void startSysInfo();
    void getKeyValue_data();
    void getKeyValue();
    void realSysInfoStarts();

private:
    std::unique_ptr<test::TestFolder> folder;
    // One recorded start: the program as passed to the starter, and the window mode asked for.
    struct Start
    {
        QByteArray program;
        platform::WindowShow show;
    };
    QList<Start> starts;
};

void TestSysInfo::initTestCase()
{
    // As the program names itself; boxes without a title of their own show it.
    QApplication::setApplicationName(QStringLiteral("Tintwright"));
}

void TestSysInfo::init()
{
    // Each test starts with an empty registry, so only the values its row places exist.
    testRegistry::clear();
    folder = std::make_unique<test::TestFolder>();
    starts.clear();
    // Records every start and then really starts, so that a path that names
    // nothing fails as it would.
    platform::setSysInfoStarter([this](const platform::Command &command, platform::WindowShow show) {
        starts << Start{QByteArray::fromStdString(command.program), show};
        // Really starting the program makes a path that names nothing fail, which brings the
        // message.
        return platform::startDetached(command, show);
    });
}

void TestSysInfo::cleanup()
{
    app::destroyAll();
    // Removes the recording starter installed by init.
    platform::setSysInfoStarter({});
    folder.reset();
    testRegistry::clear();
}

void TestSysInfo::startSysInfo_data()
{
    // In the bytes, <dir> is the test's folder, <win> the same written with
    // "\" as the registry writes folders, and <long> the folder followed by as
    // many "/" as bring the "PATH" value to `padTo` bytes.
    QTest::addColumn<int>("pathType");
    QTest::addColumn<QByteArray>("pathBytes");
    QTest::addColumn<int>("padTo");
    // A type column holds a registry type number or noKey/noValue. started lists the expected
    // programs in order before expansion, folderKeyRead says whether the second key was opened,
    // and message says whether the unavailable box appears.
    QTest::addColumn<int>("folderType");
    QTest::addColumn<QByteArray>("folderBytes");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArrayList>("started");
    QTest::addColumn<bool>("folderKeyRead");
    QTest::addColumn<bool>("message");

    const int text = int(registry::stringType);
    // 13 bytes: five for <win>, one backslash, six for MSInfo and the closing NUL.
    const QByteArray toolFolder("<win>\\MSInfo\0", 13);
    // The files made in the folder: the tool under MSInfo, and a program named tool at the top.
    const QStringList tool{"MSInfo/msinfo32.exe", "tool"};
#if defined(Q_OS_WIN)
    // File names ignore letter case: the tool is the folder value with the
    // tool's name added, as written.
    const QByteArray folderTool("<win>\\MSInfo\\MSINFO32.EXE");
    const QByteArray upperFolderTool("<win>\\MSINFO\\MSINFO32.EXE");
#else
    // The file as it is named, found whatever the letter case.
    const QByteArray folderTool("<dir>/MSInfo/msinfo32.exe");
    const QByteArray upperFolderTool = folderTool;
#endif

    // The folder value is valid here as well, yet its key is never opened, since PATH is found
    // first.
    QTest::newRow("PATH present: started as it is, second key unread")
        << text << QByteArray("<dir>/tool\0", 11) << 0 << text << toolFolder << tool
        << QByteArrayList{"<dir>/tool"} << false << false;
    QTest::newRow("PATH without closing NUL keeps every character")
        << text << QByteArray("<dir>/tool") << 0 << noKey << QByteArray() << tool
        << QByteArrayList{"<dir>/tool"} << false << false;
    // With padTo 1024, the expanded value, NUL included, is exactly 1024 bytes and is still used.
    QTest::newRow("PATH of 1024 bytes")
        << text << QByteArray("<long>/tool\0", 12) << 1024 << noKey << QByteArray() << tool
        << QByteArrayList{"<long>/tool"} << false << false;
    // One more byte and PATH is ignored; the folder value leads to the tool instead.
    QTest::newRow("PATH of 1025 bytes counts as missing")
        << text << QByteArray("<long>/tool\0", 12) << 1025 << text << toolFolder << tool
        << QByteArrayList{folderTool} << true << false;
    QTest::newRow("no first key: folder holds the tool in other letter case")
        << noKey << QByteArray() << 0 << text << QByteArray("<win>\\MSINFO\0", 13) << tool
        << QByteArrayList{upperFolderTool} << true << false;
    QTest::newRow("first key without PATH: folder without closing NUL")
        << noValue << QByteArray() << 0 << text << QByteArray("<win>\\MSInfo") << tool
        << QByteArrayList{folderTool} << true << false;
    // Near-miss names: one lacks the last letter and the other sits one folder too deep, so
    // nothing is started.
    QTest::newRow("folder lacks the tool")
        << noKey << QByteArray() << 0 << text << toolFolder
        << QStringList{"MSInfo/msinfo32.ex", "MSInfo/other/msinfo32.exe"} << QByteArrayList{} << true << true;
    // A folder with the tool's name is not taken as the program.
    QTest::newRow("folder holds a folder of the tool's name")
        << noKey << QByteArray() << 0 << text << toolFolder << QStringList{"MSInfo/MSINFO32.EXE/"}
        << QByteArrayList{} << true << true;
    QTest::newRow("second key without MSINFO")
        << noKey << QByteArray() << 0 << noValue << QByteArray() << tool << QByteArrayList{} << true << true;
    QTest::newRow("neither present") << noKey << QByteArray() << 0 << noKey << QByteArray() << tool
                                     << QByteArrayList{} << true << true;
    // 0A BC 01 00: the closing NUL goes, the rest from last to first, no
    // leading zeros.
    QTest::newRow("number under PATH is started as its text")
        << int(registry::numberType) << QByteArray("\x0A\xBC\x01\x00", 4) << 0 << text << toolFolder << tool
        << QByteArrayList{"&h1BCA"} << false << true;
    // Type 3 is neither string nor number, so the path stays empty; starting an empty program
    // fails and brings the message.
    QTest::newRow("other type under PATH: empty path fails")
        << 3 << QByteArray("<dir>/tool\0", 11) << 0 << text << toolFolder << tool << QByteArrayList{""}
        << false << true;
    // An empty PATH value stops the search: the folder key is not opened and nothing starts.
    QTest::newRow("PATH of 0 bytes ends the look-up")
        << text << QByteArray() << 0 << text << toolFolder << tool << QByteArrayList{} << false << true;
    QTest::newRow("folder of 0 bytes")
        << noKey << QByteArray() << 0 << text << QByteArray() << tool << QByteArrayList{} << true << true;
}

void TestSysInfo::startSysInfo()
{
    QFETCH(int, pathType);
    QFETCH(QByteArray, pathBytes);
    QFETCH(int, padTo);
    QFETCH(int, folderType);
    QFETCH(QByteArray, folderBytes);
    QFETCH(QStringList, entries);
    QFETCH(QByteArrayList, started);
    QFETCH(bool, folderKeyRead);
    QFETCH(bool, message);

    const QByteArray dir = QFile::encodeName(folder->path());
    QByteArray longDir = dir;
    if (padTo)
        longDir += QByteArray(padTo - (pathBytes.size() - 6 + dir.size()), '/');
    // Fills the placeholders in row bytes; <win> is the folder with each "/" turned into "\".
    const auto expand = [&](QByteArray bytes) {
        return bytes.replace("<long>", longDir)
            .replace("<dir>", dir)
            .replace("<win>", QByteArray(dir).replace('/', '\\'));
    };
    for (const QString &entry : entries)
        makeEntry(folder->path(), entry);
    place(platform::sysInfoPathKey, "PATH", pathType, expand(pathBytes));
    place(platform::sysInfoFolderKey, "MSINFO", folderType, expand(folderBytes));
    if (padTo)
        QCOMPARE(expand(pathBytes).size(), padTo);

    auto *about = app::show<ui::AboutWindow>();
    // Set up before the call, so the unavailable box is recorded.
    test::ModalAnswer answers;
    about->startSystemInfo();

    QByteArrayList programs;
    for (const Start &start : starts) {
        programs << start.program;
        QCOMPARE(start.show, platform::WindowShow::Normal);
    }
    for (QByteArray &program : started)
        program = expand(program);
    // The expected names were expanded the same way, so the comparison is byte for byte and in
    // order.
    QCOMPARE(programs, started);
    QCOMPARE(folderKeyOpened(), folderKeyRead);
    QCOMPARE(answers.boxes.size(), message ? 1 : 0);
    if (message) {
        const test::SeenBox &box = answers.boxes.first();
        QCOMPARE(box.text, QStringLiteral("System Information Is Unavailable At This Time"));
        // With no title of its own, the box shows the application name set in initTestCase.
        QCOMPARE(box.title, QStringLiteral("Tintwright"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // The About window survives the attempt and stays shown.
    QCOMPARE(app::existing<ui::AboutWindow>(), about);
    QVERIFY(about->isVisible());
    QVERIFY(!testRegistry::openings().empty());
    for (const auto &opening : testRegistry::openings())
        QCOMPARE(opening.access, registry::readAccess);
    // Each handle that was opened was closed again.
    QCOMPARE(testRegistry::openHandleCount(), std::size_t(0));
}

void TestSysInfo::getKeyValue_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("passedIn");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("text");

    const int text = int(registry::stringType);
    const int number = int(registry::numberType);
    QTest::newRow("string replaces the passed-in text")
        << text << QByteArray("abc\0", 4) << QByteArray("x") << true << QByteArray("abc");
    // Only the final NUL is stripped; an earlier one stays in the text.
    QTest::newRow("only the last NUL is dropped")
        << text << QByteArray("abc\0\0", 5) << QByteArray() << true << QByteArray("abc\0", 4);
    // The bytes 0A BC 01 00 lose the closing NUL and are written last to first, each in hex
    // without a leading zero: 01, BC, 0A give "1BCA", placed after "&h" and the passed-in "7".
    QTest::newRow("number follows the passed-in text")
        << number << QByteArray("\x0A\xBC\x01\x00", 4) << QByteArray("7") << true << QByteArray("&h71BCA");
    // No closing NUL, so all four bytes count: 10 00 00 01, read from 01 back to 10, gives "1",
    // "0", "0", "10", so "&h10010".
    QTest::newRow("number without closing NUL keeps its last byte")
        << number << QByteArray("\x10\x00\x00\x01", 4) << QByteArray() << true << QByteArray("&h10010");
    QTest::newRow("other type keeps the passed-in text")
        << 3 << QByteArray("abc\0", 4) << QByteArray("x") << true << QByteArray("x");
    QTest::newRow("missing value empties the text")
        << noValue << QByteArray() << QByteArray("x") << false << QByteArray();
    QTest::newRow("missing key empties the text")
        << noKey << QByteArray() << QByteArray("x") << false << QByteArray();
    // A value longer than 1024 bytes is reported as not found, even though it exists.
    QTest::newRow("over 1024 bytes empties the text")
        << text << QByteArray(1025, 'a') << QByteArray("x") << false << QByteArray();
}

void TestSysInfo::getKeyValue()
{
    QFETCH(int, type);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, passedIn);
    QFETCH(bool, found);
    QFETCH(QByteArray, text);

    place("Software\\Test", "Value", type, bytes);
    std::string value = passedIn.toStdString();
    // The query spells the key and value in a different letter case than they were placed, so the
    // look-up must ignore case.
    QCOMPARE(platform::GetKeyValue(registry::localMachine, "SOFTWARE\\TEST", "value", value), found);
    QCOMPARE(QByteArray::fromStdString(value), text);
    QCOMPARE(testRegistry::openHandleCount(), std::size_t(0));
}

// The system's own tool, registered as Windows registers it, found and
// started by the About window.
void TestSysInfo::realSysInfoStarts()
{
#if defined(Q_OS_WIN)
    wchar_t system[MAX_PATH];
    // GetSystemDirectoryW returns the length without its NUL, zero on failure, and a larger size
    // when the buffer is too small; the check below covers all three.
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    QVERIFY(length > 0 && length < MAX_PATH);
    const QString tool = QString::fromWCharArray(system, int(length)) + QStringLiteral("\\msinfo32.exe");
    QVERIFY2(QFileInfo::exists(tool), qPrintable(tool));
    // Ends any copy already running, so the check below sees the one this test starts.
    endProcesses(processesNamed(QStringLiteral("msinfo32.exe")));
    // The registry value is the tool's full path with a closing NUL.
    place(platform::sysInfoPathKey, "PATH", int(registry::stringType), tool.toLocal8Bit() + '\0');

    auto *about = app::show<ui::AboutWindow>();
    test::ModalAnswer answers;
    about->startSystemInfo();

    QCOMPARE(answers.boxes.size(), 0);
    QCOMPARE(starts.size(), 1);
    QCOMPARE(starts.first().program, tool.toLocal8Bit());
    QCOMPARE(starts.first().show, platform::WindowShow::Normal);
    // It runs until closed: seen among the processes, then ended here.
    QTRY_VERIFY_WITH_TIMEOUT(!processesNamed(QStringLiteral("msinfo32.exe")).isEmpty(), 20000);
    endProcesses(processesNamed(QStringLiteral("msinfo32.exe")));
    QCOMPARE(testRegistry::openHandleCount(), std::size_t(0));
#else
    QSKIP("the system information tool is a Windows program");
#endif
}

QTEST_MAIN(TestSysInfo)
#include "tst_sysinfo.moc"
