#include "io/Module1.h"
#include "platform/OsError.h"
#include "support/ModalAnswer.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/resource.h>
#endif
#if defined(Q_OS_WIN)
#include <windows.h>
#endif

using namespace tintwright;

namespace {

// The expected "Error" text for an error the system reports by this number.
QString errorText(int number)
{
    const std::string description = platform::osErrorText(number);
    return QStringLiteral("Error %1\r\n").arg(number) + QString::fromLocal8Bit(description.c_str());
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

#if defined(Q_OS_UNIX)
// Lowers the largest file this process may write, with the signal that an
// overlong write raises ignored so that the write fails with EFBIG instead.
// Both are restored when the object goes, so the rest of the run can write.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_saved = getrlimit(RLIMIT_FSIZE, &m_previous) == 0;
        rlimit lowered = m_previous;
        lowered.rlim_cur = bytes;
        m_active = m_saved && setrlimit(RLIMIT_FSIZE, &lowered) == 0;
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        if (m_saved)
            setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_previous{};
    bool m_saved = false;
    bool m_active = false;
    void (*m_handler)(int) = SIG_DFL;
};
#endif

} // namespace

class TestSaveTextFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void appends_data();
    void appends();
    void themeTextSavedTwice();
    void failureLeavesFolderAlone_data();
    void failureLeavesFolderAlone();
    void failedWriteIsRolledBack_data();
    void failedWriteIsRolledBack();
    void fileExists_data();
    void fileExists();
};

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
    QTest::newRow("other letter case is the same file") << "theme.txt" << QByteArray("old\r\n") << "new"
                                                        << "theme.txt" << QByteArray("old\r\nnew\r\n");
    // The text is written in the system's 8-bit code page: the ANSI code page
    // on Windows (Western European under the tests), UTF-8 elsewhere.
#if defined(Q_OS_WIN)
    const QByteArray umlaut("Gr\xFCn\r\n");
#else
    const QByteArray umlaut("Gr\xC3\xBCn\r\n");
#endif
    QTest::newRow("letters beyond ASCII in the system's code page")
        << QString() << QByteArray() << QStringLiteral("Gr\u00FCn") << "Theme.txt" << umlaut;
}

void TestSaveTextFile::appends()
{
    QFETCH(QString, existingName);
    QFETCH(QByteArray, existing);
    QFETCH(QString, text);
    QFETCH(QString, expectedName);
    QFETCH(QByteArray, expected);
#if defined(Q_OS_WIN)
    QCOMPARE(GetACP(), 1252u);
#endif
    test::TestFolder folder;
    if (!existingName.isEmpty())
        writeFile(folder.file(existingName), existing);

    test::ModalAnswer answers;
    QVERIFY(io::SaveTextFile(text, QStringLiteral("Theme.txt")));
    QCOMPARE(answers.boxes.size(), 0);
    QCOMPARE(entries(folder.path()), QStringList{expectedName});
    QCOMPARE(contentOf(folder.file(expectedName)), expected);
}

void TestSaveTextFile::themeTextSavedTwice()
{
    const QString fixture = QFINDTESTDATA("fixtures/initial_theme.txt");
    QVERIFY(!fixture.isEmpty());
    const QByteArray theme = contentOf(fixture);
    QCOMPARE(theme.count("\r\n"), 68);
    test::TestFolder folder;

    test::ModalAnswer answers;
    QVERIFY(io::SaveTextFile(QString::fromLatin1(theme), QStringLiteral("Theme.txt")));
    QVERIFY(io::SaveTextFile(QString::fromLatin1(theme), QStringLiteral("Theme.txt")));
    QCOMPARE(answers.boxes.size(), 0);
    // Each copy ends with its own CR LF and the saver's: an empty line
    // separates the two.
    QCOMPARE(contentOf(folder.file("Theme.txt")), theme + "\r\n" + theme + "\r\n");
}

void TestSaveTextFile::failureLeavesFolderAlone_data()
{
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
    QTest::newRow("a folder stands where the file would be") << "Theme.txt"
                                                             << "Theme.txt" << isFolder;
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
    const QStringList before = entries(folder.path());

    test::ModalAnswer answers;
    QVERIFY(!io::SaveTextFile(QStringLiteral("text"), fileName));
    QCOMPARE(answers.boxes.size(), 1);
    const test::SeenBox &box = answers.boxes.first();
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.text, errorText(error));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(entries(folder.path()), before);
    if (!folderName.isEmpty())
        QVERIFY(entries(folder.file(folderName)).isEmpty());
}

void TestSaveTextFile::failedWriteIsRolledBack_data()
{
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<int>("limit");
    QTest::newRow("existing file cut back to its old end") << QByteArray("old line\r\n") << 16;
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
        FileSizeLimit lowered{rlim_t(limit)};
        QVERIFY(lowered.active());
        QVERIFY(!io::SaveTextFile(text, QStringLiteral("Theme.txt")));
    }
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes.first().title, QStringLiteral("Error"));
    QCOMPARE(answers.boxes.first().text, errorText(EFBIG));
    QCOMPARE(answers.boxes.first().icon, QMessageBox::Critical);
    QCOMPARE(QFile::exists(path), !existing.isEmpty());
    if (!existing.isEmpty())
        QCOMPARE(contentOf(path), existing);

    // The next save follows the old content, not a cut-off line.
    QVERIFY(io::SaveTextFile(text, QStringLiteral("Theme.txt")));
    QCOMPARE(contentOf(path), existing + text.toLatin1() + "\r\n");
#else
    QSKIP("needs a file size limit");
#endif
}

void TestSaveTextFile::fileExists_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << "absent.txt" << false;
    QTest::newRow("empty file") << "empty.txt" << true;
    QTest::newRow("file with content") << "Theme.txt" << true;
    QTest::newRow("other letter case") << "THEME.TXT" << true;
    QTest::newRow("folder") << "folder" << false;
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

    test::ModalAnswer answers;
    QCOMPARE(io::FileExists(fileName), exists);
    QCOMPARE(answers.boxes.size(), 0);
}

QTEST_MAIN(TestSaveTextFile)
#include "tst_savetextfile.moc"
