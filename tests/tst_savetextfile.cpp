/*
 * Tests ui::saveTextFile, which is given only the name Theme.txt and appends the text and a CR LF
 * to that file in the test folder. test::ModalAnswer records each message box instead of showing
 * it. The rows check that text is encoded into the file's code page, and that a character the code
 * page lacks is refused with an error box. They also check that failures leave the folder as it
 * was and that a write cut off part way is undone. Only writable regular files are written.
 * io::fileExists answers false for folders and pipes and matches names in any letter case.
 */
#include "io/FileEncoding.h"
#include "io/TextFileSaver.h"
#include "platform/CodePage.h"
#include "platform/OsError.h"
#include "platform/TextFile.h"
#include "support/FileFaults.h"
#include "support/ModalAnswer.h"
#include "support/TestFolder.h"
#include "ui/common/TextFileSaver.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <optional>

using namespace tintwright;
using test::contentOf;
using test::writeFile;

namespace {

// The expected "Error" text for an error the system reports by this number.
QString errorText(const platform::OsError &error)
{
    // Builds "Error", the number and a CR LF, then the system's description decoded from the local
    // 8-bit encoding.
    return QStringLiteral("Error %1\r\n").arg(error.number) +
           QString::fromLocal8Bit(error.description.c_str());
}

QString errorText(int number)
{
    // Asks the platform for the description of this number, so the expected text follows the
    // system's own wording.
    return errorText(platform::OsError{number, platform::osErrorText(number)});
}

// Lists every entry except . and .., hidden and system ones included, sorted by name, so any stray
// or temporary file left behind shows up in a comparison.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                  QDir::Name);
}

} // namespace

class TestSaveTextFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void appends_data();
    void appends();
    void codePage_data();
    void codePage();
    void everyByteRoundTrips();
    void themeTextSavedTwice();
    void failureLeavesFolderAlone_data();
    void failureLeavesFolderAlone();
    void failedWriteIsRolledBack_data();
    void failedWriteIsRolledBack();
    void onlyWritableRegularFilesWritten_data();
    void onlyWritableRegularFilesWritten();
    void fileExists_data();
    void fileExists();
};

// The saver is always asked for Theme.txt. An empty existingName means no file is made beforehand.
void TestSaveTextFile::appends_data()
{
    QTest::addColumn<QString>("existingName");
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("missing file is created") << QString() << QByteArray() << "PC1=#3A7F00"
                                             << "Theme.txt" << QByteArray("PC1=#3A7F00\r\n");
    QTest::newRow("existing file grows, nothing between") << "Theme.txt" << QByteArray("old\r\n") << "new"
                                                          << "Theme.txt" << QByteArray("old\r\nnew\r\n");
    QTest::newRow("empty text adds CR LF alone") << "Theme.txt" << QByteArray("old\r\n") << ""
                                                 << "Theme.txt" << QByteArray("old\r\n\r\n");
    QTest::newRow("own line breaks kept as passed") << QString() << QByteArray() << "a\r\nb\nc"
                                                    << "Theme.txt" << QByteArray("a\r\nb\nc\r\n");
    // An existing theme.txt is appended to and keeps its name, and the listing shows no second
    // file.
    QTest::newRow("other letter case is the same file") << "theme.txt" << QByteArray("old\r\n") << "new"
                                                        << "theme.txt" << QByteArray("old\r\nnew\r\n");
}

void TestSaveTextFile::appends()
{
    QFETCH(QString, existingName);
    QFETCH(QByteArray, existing);
    QFETCH(QString, text);
    QFETCH(QString, expectedName);
    QFETCH(QByteArray, expected);
    test::TestFolder folder;
    if (!existingName.isEmpty())
        writeFile(folder.file(existingName), existing);

    test::ModalAnswer answers;
    QVERIFY(ui::saveTextFile(text, QStringLiteral("Theme.txt")));
    // A successful save shows no message box.
    QCOMPARE(answers.boxes.size(), 0);
    QCOMPARE(entries(folder.path()), QStringList{expectedName});
    QCOMPARE(contentOf(folder.file(expectedName)), expected);
}

void TestSaveTextFile::codePage_data()
{
    QTest::addColumn<QByteArray>("existing"); // empty: no file before
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written"); // empty: nothing may be written
    QTest::addColumn<QString>("error");

    // An expected error text is the unchanged notice, then the line and character, then the
    // closing advice.
    const QString unchanged = QStringLiteral("Theme.txt was not changed.\r\n");
    const QString cannotHold = QStringLiteral(", which the 8-bit text of a theme file cannot hold. "
                                              "Replace or remove it, then try again.");
    QTest::newRow("accented letter, one byte")
        << QByteArray() << QStringLiteral("caf\u00E9") << QByteArray("caf\xE9\r\n") << QString();
    QTest::newRow("punctuation of the upper half")
        << QByteArray("old\r\n") << QStringLiteral("\u20AC \u2018x\u2019 \u2026\u2014")
        << QByteArray("old\r\n\x80 \x91x\x92 \x85\x97\r\n") << QString();
    // The b is written as \x62 because a hex escape would swallow a following b as another hex
    // digit.
    QTest::newRow("no-break space and y with diaeresis")
        << QByteArray() << QStringLiteral("a\u00A0b\u00FF") << QByteArray("a\xA0\x62\xFF\r\n") << QString();
    // Windows-1252 has no character at 0x81, yet U+0081 is still written as that byte, in line
    // with the round trip of all 256 bytes below.
    QTest::newRow("a byte the code page leaves undefined")
        << QByteArray() << QStringLiteral("\u0081") << QByteArray("\x81\r\n") << QString();
    QTest::newRow("letter outside the code page, file kept")
        << QByteArray("old\r\n") << QStringLiteral("a\r\nb\r\nza\u017C\u00F3\u0142\u0107") << QByteArray()
        << unchanged + QStringLiteral("Line 3 holds the character U+017C (\u017C)") + cannotHold;
    QTest::newRow("character beyond 16 bits, no file made")
        << QByteArray() << QStringLiteral("smile \U0001F600") << QByteArray()
        << unchanged + QStringLiteral("Line 1 holds the character U+1F600 (\U0001F600)") + cannotHold;
    // For this row and the two after it, the message gives only the code point and leaves out the
    // character itself.
    QTest::newRow("direction override, named by number only")
        << QByteArray("old\r\n") << QStringLiteral("bold\u202Ex") << QByteArray()
        << unchanged + QStringLiteral("Line 1 holds the character U+202E") + cannotHold;
    QTest::newRow("line separator, named by number only")
        << QByteArray() << QStringLiteral("a\u2028b") << QByteArray()
        << unchanged + QStringLiteral("Line 1 holds the character U+2028") + cannotHold;
    QTest::newRow("lone surrogate, named by number only")
        << QByteArray("old\r\n") << QStringLiteral("a\r\nb") + QChar(0xD800) << QByteArray()
        << unchanged + QStringLiteral("Line 2 holds the character U+D800") + cannotHold;
}

void TestSaveTextFile::codePage()
{
    // The expected bytes assume Windows-1252, so on any other file code page the test is skipped
    // rather than failed.
    if (platform::fileCodePage() != platform::windows1252())
        QSKIP("the rows are written for Windows-1252");
    QFETCH(QByteArray, existing);
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    QFETCH(QString, error);
    test::TestFolder folder;
    const QString path = folder.file("Theme.txt");
    if (!existing.isEmpty())
        writeFile(path, existing);

    test::ModalAnswer answers;
    // The save reports success exactly when the row expects no error.
    QCOMPARE(ui::saveTextFile(text, QStringLiteral("Theme.txt")), error.isEmpty());
    if (error.isEmpty()) {
        QCOMPARE(answers.boxes.size(), 0);
        QCOMPARE(contentOf(path), written);
        return;
    }
    // A refused text shows one critical box titled Error with only an OK button.
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes.first().title, QStringLiteral("Error"));
    QCOMPARE(answers.boxes.first().text, error);
    QCOMPARE(answers.boxes.first().icon, QMessageBox::Critical);
    QCOMPARE(answers.boxes.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // Byte for byte as before, or still missing.
    QCOMPARE(QFile::exists(path), !existing.isEmpty());
    if (!existing.isEmpty())
        QCOMPARE(contentOf(path), existing);
}

void TestSaveTextFile::everyByteRoundTrips()
{
    // Whatever a reader of the file's code page decodes is written back as
    // the same byte: no two bytes share a character.
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes.append(char(byte));
    // The result is a variant, and the check below requires it to hold the encoded bytes.
    const auto encoded = io::encodeFileText(io::decodeFileText(bytes));
    QVERIFY(std::holds_alternative<QByteArray>(encoded));
    QCOMPARE(std::get<QByteArray>(encoded), bytes);
}

void TestSaveTextFile::themeTextSavedTwice()
{
    const QString fixture = QFINDTESTDATA("fixtures/initial_theme.txt");
    QVERIFY(!fixture.isEmpty());
    const QByteArray theme = contentOf(fixture);
    // Finding 68 CR LF pairs confirms the fixture kept its line breaks. With LF alone the count
    // would be 0.
    QCOMPARE(theme.count("\r\n"), 68);
    test::TestFolder folder;

    test::ModalAnswer answers;
    // Read as Latin-1, so each byte of the fixture becomes one character.
    QVERIFY(ui::saveTextFile(QString::fromLatin1(theme), QStringLiteral("Theme.txt")));
    QVERIFY(ui::saveTextFile(QString::fromLatin1(theme), QStringLiteral("Theme.txt")));
    QCOMPARE(answers.boxes.size(), 0);
    // Each copy ends with its own CR LF and the saver's: an empty line
    // separates the two.
    QCOMPARE(contentOf(folder.file("Theme.txt")), theme + "\r\n" + theme + "\r\n");
}

void TestSaveTextFile::failureLeavesFolderAlone_data()
{
    // folderName, when set, is a folder made before the save. fileName is the name the saver is
    // asked to write.
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("error");
    // The errors are the system's own; Windows numbers its errors otherwise.
#if defined(Q_OS_WIN)
    const int missingFolder = 3; // ERROR_PATH_NOT_FOUND
    const int isFolder = 5;      // ERROR_ACCESS_DENIED
#else
    const int missingFolder = ENOENT;
    const int isFolder = EISDIR;
#endif
    QTest::newRow("folder does not exist") << QString() << "missing/Theme.txt" << missingFolder;
    // A folder with the file's name makes the save fail instead of being replaced.
    QTest::newRow("a folder stands where the file would be") << "Theme.txt"
                                                             << "Theme.txt" << isFolder;
    // A folder named theme.txt still blocks Theme.txt, so the name is matched regardless of letter
    // case here too.
    QTest::newRow("a folder matches in another letter case") << "theme.txt"
                                                             << "Theme.txt" << isFolder;
}

void TestSaveTextFile::failureLeavesFolderAlone()
{
    QFETCH(QString, folderName);
    QFETCH(QString, fileName);
    QFETCH(int, error);
    test::TestFolder folder;
    if (!folderName.isEmpty())
        QVERIFY(QDir(folder.path()).mkdir(folderName));
    // Snapshot of the folder before the save, compared with the folder after it.
    const QStringList before = entries(folder.path());

    test::ModalAnswer answers;
    QVERIFY(!ui::saveTextFile(QStringLiteral("text"), fileName));
    QCOMPARE(answers.boxes.size(), 1);
    const test::SeenBox &box = answers.boxes.first();
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.text, errorText(error));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(entries(folder.path()), before);
    // A blocking folder must stay empty, so nothing was created inside it.
    if (!folderName.isEmpty())
        QVERIFY(entries(folder.file(folderName)).isEmpty());
}

void TestSaveTextFile::failedWriteIsRolledBack_data()
{
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<int>("limit");
    // "old line\r\n" is 10 bytes, so a 16-byte limit lets 6 of the 202 bytes to append through
    // before the write fails.
    QTest::newRow("existing file cut back to its old end") << QByteArray("old line\r\n") << 16;
    // With no file, a 4-byte limit lets the call make the file and write part of the text before
    // failing.
    QTest::newRow("file created by the call removed") << QByteArray() << 4;
}

void TestSaveTextFile::failedWriteIsRolledBack()
{
#if defined(Q_OS_UNIX)
    QFETCH(QByteArray, existing);
    QFETCH(int, limit);
    test::TestFolder folder;
    const QString path = folder.file("Theme.txt");
    if (!existing.isEmpty())
        writeFile(path, existing);
    const QString text(200, QLatin1Char('x'));

    test::ModalAnswer answers;
    {
        // The write starts, then runs into the limit part way.
        test::FileSizeLimit lowered{rlim_t(limit)};
        QVERIFY(lowered.active());
        // The limit lasts only until the brace closes this block. The later save appends all 202
        // bytes, which it could not do under the limit.
        QVERIFY(!ui::saveTextFile(text, QStringLiteral("Theme.txt")));
    }
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes.first().title, QStringLiteral("Error"));
    QCOMPARE(answers.boxes.first().text, errorText(EFBIG));
    QCOMPARE(answers.boxes.first().icon, QMessageBox::Critical);
    QCOMPARE(QFile::exists(path), !existing.isEmpty());
    if (!existing.isEmpty())
        QCOMPARE(contentOf(path), existing);

    // The next save follows the old content, not a cut-off line.
    QVERIFY(ui::saveTextFile(text, QStringLiteral("Theme.txt")));
    QCOMPARE(contentOf(path), existing + text.toLatin1() + "\r\n");
#else
    QSKIP("needs a file size limit");
#endif
}

void TestSaveTextFile::onlyWritableRegularFilesWritten_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("error");

    // A pipe and a link to a device both give the not-regular-file error, and missing write bits
    // give EACCES.
    const QString notRegular = errorText(platform::notRegularFileError());
    const QString denied = errorText(EACCES);
    // With a reader, a writer's open succeeds and its text vanishes into the
    // pipe; without one, the open waits for a reader for good.
    QTest::newRow("pipe with a reader") << "pipe with a reader" << notRegular;
    QTest::newRow("pipe without a reader") << "pipe" << notRegular;
    QTest::newRow("link to a device") << "link to /dev/null" << notRegular;
    // Judged by the write bits, for root as well.
    QTest::newRow("file without write bits") << "read-only file" << denied;
    // With no file yet, the folder's write bits decide, because the save would have to make a new
    // file in it.
    QTest::newRow("no file yet, folder without write bits") << "read-only folder" << denied;
}

void TestSaveTextFile::onlyWritableRegularFilesWritten()
{
#if defined(Q_OS_UNIX)
    QFETCH(QString, target);
    QFETCH(QString, error);
    test::TestFolder folder;
    const QString path = folder.file("Theme.txt");
    std::optional<test::NamedPipe> pipe;
    std::optional<test::ModeChange> mode;
    // The target string picks the setup, and only "pipe with a reader" ends with "reader".
    if (target.startsWith(QLatin1String("pipe"))) {
        const bool withReader = target.endsWith(QLatin1String("reader"));
        pipe.emplace(path, withReader);
        QVERIFY(pipe->ready(withReader));
    } else if (target == QLatin1String("link to /dev/null")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    } else if (target == QLatin1String("read-only file")) {
        writeFile(path, "old\r\n");
        mode.emplace(path, 0444);
    } else {
        // The remaining row, read-only folder: the folder loses its write bits and no file is
        // made.
        mode.emplace(folder.path(), 0555);
    }
    // A mode change that did not take effect could let the save succeed, so the test stops here.
    QVERIFY(!mode || mode->active());
    // describeEntry records what stands at the path, or "<nothing>", so the test can check
    // afterwards that the entry itself was left alone.
    const QString before = test::describeEntry(path);
    // Only the read-only file has content to compare afterwards.
    const QByteArray content = target == QLatin1String("read-only file") ? contentOf(path) : QByteArray();

    test::ModalAnswer answers;
    QVERIFY(!ui::saveTextFile(QStringLiteral("text"), QStringLiteral("Theme.txt")));
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes.first().title, QStringLiteral("Error"));
    QCOMPARE(answers.boxes.first().text, error);
    QCOMPARE(answers.boxes.first().icon, QMessageBox::Critical);
    QCOMPARE(test::describeEntry(path), before);
    // Not a single byte may reach the pipe.
    if (pipe)
        QCOMPARE(pipe->written(), QByteArray());
    if (!content.isEmpty())
        QCOMPARE(contentOf(path), content);
    // The folder must hold Theme.txt only when something stood at that path before the save.
    QCOMPARE(entries(folder.path()),
             before == QLatin1String("<nothing>") ? QStringList() : QStringList{"Theme.txt"});
#else
    QSKIP("needs named pipes and write bits");
#endif
}

void TestSaveTextFile::fileExists_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("exists");
    // Only the empty file, the file with content and the same file in other letter case count. A
    // folder, a pipe and a path through a missing folder do not.
    QTest::newRow("missing") << "absent.txt" << false;
    QTest::newRow("empty file") << "empty.txt" << true;
    QTest::newRow("file with content") << "Theme.txt" << true;
    QTest::newRow("other letter case") << "THEME.TXT" << true;
    QTest::newRow("folder") << "folder" << false;
#if defined(Q_OS_UNIX)
    QTest::newRow("pipe") << "pipe" << false;
#endif
    QTest::newRow("in a missing folder") << "missing/Theme.txt" << false;
}

void TestSaveTextFile::fileExists()
{
    QFETCH(QString, fileName);
    QFETCH(bool, exists);
    test::TestFolder folder;
    writeFile(folder.file("empty.txt"), QByteArray());
    writeFile(folder.file("Theme.txt"), "text\r\n");
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
#if defined(Q_OS_UNIX)
    // A pipe with no reader, which fileExists must report as missing.
    test::NamedPipe pipe(folder.file("pipe"), false);
    QVERIFY(pipe.ready(false));
#endif

    test::ModalAnswer answers;
    QCOMPARE(io::fileExists(fileName), exists);
    // Checking existence never shows a message box, even for a missing file or a folder.
    QCOMPARE(answers.boxes.size(), 0);
}

// Runs the tests under a full application object.
QTEST_MAIN(TestSaveTextFile)
#include "tst_savetextfile.moc"
