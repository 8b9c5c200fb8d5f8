/*
 * Checks that a case-blind name lookup settles on one existing spelling of a file name, and that
 * every reader and writer of Theme.txt or splash.gif picks that same spelling. The resolves rows
 * build a TestFolder from a list of entries, ask io::resolveCaseBlind for a relative name and
 * compare its answer with the expected spelling. The agreement rows write several spellings with
 * distinct contents and drive one user of the file. They then check that no message box came up,
 * no new entry appeared and only the expected file changed.
 */
#include "app/Windows.h"
#include "io/FileNames.h"
#include "io/PictureWriter.h"
#include "io/TextAppend.h"
#include "support/Controls.h"
#include "support/ModalAnswer.h"
#include "support/TestFolder.h"
#include "ui/common/TextFileSaver.h"
#include "ui/startup/SplashPreview.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

using namespace tintwright;
using namespace Qt::StringLiterals;
using test::contentOf;
using test::writeFile;

namespace {

// Lists every entry, hidden ones included and . and .. left out, so a stray extra spelling written
// beside the expected ones shows up when the lists are compared.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// A bitmap that tells by its size which file it came from.
QByteArray bitmap(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The bytes are BMP even when they are stored under a .gif name; QImage::fromData recognises
    // the format from the data itself.
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace

// Data-driven: each _data slot adds rows, and the slot of the same name runs once for each row.
class TestFileNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resolves_data();
    void resolves();
    void everyReaderAndWriterAgrees_data();
    void everyReaderAndWriterAgrees();
};

void TestFileNames::resolves_data()
{
    // Entries ending in "/" are folders.
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("expected");

    QTest::newRow("exact spelling") << QStringList{"Theme.txt"} << "Theme.txt"
                                    << "Theme.txt";
    QTest::newRow("nothing there: as asked") << QStringList{"Other.txt"} << "Theme.txt"
                                             << "Theme.txt";
    // With a single differing spelling present, that spelling is returned in place of the one
    // asked for.
    QTest::newRow("one other spelling") << QStringList{"theme.txt"} << "Theme.txt"
                                        << "theme.txt";
    QTest::newRow("exact spelling wins over others")
        << QStringList{"THEME.TXT", "Theme.txt", "theme.txt"} << "Theme.txt"
        << "Theme.txt";
    // Byte order compares code units, and capitals (0x41 to 0x5A) come before small letters, so
    // THEME.TXT precedes theme.txt.
    QTest::newRow("two others: the first in byte order")
        << QStringList{"theme.txt", "THEME.TXT"} << "Theme.txt"
        << "THEME.TXT";
    // A locale's collation puts lower case first.
    QTest::newRow("byte order, not the locale's") << QStringList{"theme.txt", "Theme.TXT"} << "THEME.txt"
                                                  << "Theme.TXT";
    // THEME.txt/ is made as a folder and still outranks the file theme.txt by byte order.
    QTest::newRow("a folder takes part like a file") << QStringList{"THEME.txt/", "theme.txt"} << "Theme.txt"
                                                     << "THEME.txt";
    // sub exists only as asked; within it THEME.TXT precedes theme.txt.
    QTest::newRow("only the last part is matched")
        << QStringList{"sub/", "sub/THEME.TXT", "sub/theme.txt"} << "sub/Theme.txt"
        << "sub/THEME.TXT";
    // SPLASH.gif precedes Splash.GIF because 'P' sorts before 'p'.
    QTest::newRow("preview and chooser name") << QStringList{"Splash.GIF", "SPLASH.gif"} << "splash.gif"
                                              << "SPLASH.gif";
    // Letters whose case-blind equals lie outside ASCII, as QString folds them.
    QTest::newRow("Kelvin sign and long s")
        << QStringList{u"\u212Aey \u017Fet.txt"_s} << "key set.txt" << u"\u212Aey \u017Fet.txt"_s;
    QTest::newRow("capital sharp s") << QStringList{u"STRA\u1E9EE.txt"_s} << u"stra\u00DFe.txt"_s
                                     << u"STRA\u1E9EE.txt"_s;
    // Too many spellings to ask for each: the folder is listed instead.
    QTest::newRow("a long name") << QStringList{"A Theme With A Long Name.TXT",
                                                "a theme with a long name.txt"}
                                 << "A theme with a long name.txt"
                                 << "A Theme With A Long Name.TXT";
}

void TestFileNames::resolves()
{
    QFETCH(QStringList, present);
    QFETCH(QString, asked);
    QFETCH(QString, expected);
#if defined(Q_OS_WIN)
    // The file system itself ignores letter case: one spelling per name, and
    // any spelling of it opens that entry.
    QStringList names;
    // Entries that differ only in case cannot exist side by side here, so such rows are skipped
    // rather than built wrongly.
    for (QString entry : present) {
        if (entry.endsWith(QLatin1Char('/')))
            entry.chop(1);
        if (names.contains(entry, Qt::CaseInsensitive))
            QSKIP("a Windows folder holds one spelling of a name only");
        names << entry;
    }
    // The answer may come back in any spelling of the single entry, so only a case-blind match is
    // required.
    const Qt::CaseSensitivity letterCase = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity letterCase = Qt::CaseSensitive;
#endif
    test::TestFolder folder;
    // Rows list a folder before the files inside it, so the folder exists when they are written;
    // each file holds its own name.
    for (const QString &entry : present) {
        if (entry.endsWith(QLatin1Char('/')))
            QVERIFY(QDir(folder.path()).mkdir(entry));
        else
            writeFile(folder.file(entry), entry.toUtf8());
    }
    // cleanPath drops trailing and doubled separators, so only the spelling is compared.
    const QString resolved = QDir::cleanPath(io::resolveCaseBlind(asked));
    QVERIFY2(resolved.compare(expected, letterCase) == 0, qPrintable(resolved));
}

void TestFileNames::everyReaderAndWriterAgrees_data()
{
    // Each present file holds its own name (Theme.txt) or a bitmap of its
    // own size (splash.gif); only `expected` may be written or shown.
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("expected");

    const QStringList themeOthers{"theme.txt", "THEME.TXT"};
    const QStringList themeExact{"THEME.TXT", "Theme.txt"};
    const QStringList splashOthers{"Splash.gif", "SPLASH.GIF"};
    const QStringList splashExact{"SPLASH.GIF", "splash.gif"};
    // Both writers of Theme.txt get the same rows: with two other spellings THEME.TXT wins by byte
    // order, and with the exact spelling present that one wins outright.
    for (const char *user : {"Create Theme", "Make Project"}) {
        QTest::addRow("%s, two other spellings", user) << user << themeOthers << "THEME.TXT";
        QTest::addRow("%s, exact spelling present", user) << user << themeExact << "Theme.txt";
    }
    // Likewise for splash.gif, where SPLASH.GIF precedes Splash.gif.
    for (const char *user : {"choosing a picture", "preview"}) {
        QTest::addRow("%s, two other spellings", user) << user << splashOthers << "SPLASH.GIF";
        QTest::addRow("%s, exact spelling present", user) << user << splashExact << "splash.gif";
    }
}

void TestFileNames::everyReaderAndWriterAgrees()
{
    QFETCH(QString, user);
    QFETCH(QStringList, present);
    QFETCH(QString, expected);
#if defined(Q_OS_WIN)
    QSKIP("a Windows folder holds one spelling of a name only");
#endif
    test::TestFolder folder;
    // Picture rows are told apart by an entry starting with s or S; theme rows start with t.
    const bool picture = present.first().startsWith(QLatin1String("s"), Qt::CaseInsensitive);
    QMap<QString, QByteArray> before;
    for (int i = 0; i < present.size(); ++i) {
        // Bitmaps grow by one pixel per entry (40x30, then 41x31), so a shown picture's size names
        // its file; text files hold their own name and CRLF.
        before[present[i]] = picture ? bitmap(QSize(40 + i, 30 + i)) : present[i].toUtf8() + "\r\n";
        writeFile(folder.file(present[i]), before[present[i]]);
    }

    // Answers and records any message box the action raises; the check after the action requires
    // none.
    test::ModalAnswer answers;
    if (user == QLatin1String("Create Theme")) {
        // saveTextFile passes when its result tests true, while appendTextLine and writeBitmap
        // below pass when theirs tests false.
        QVERIFY(ui::saveTextFile(QStringLiteral("new"), QStringLiteral("Theme.txt")));
    } else if (user == QLatin1String("Make Project")) {
        // The packager names the file inside the folder the user opened.
        QVERIFY(!io::appendTextLine(folder.path() + QStringLiteral("/Theme.txt"), QStringLiteral("new")));
    } else if (user == QLatin1String("choosing a picture")) {
        // 70x50 matches none of the present bitmaps, so the changed file is recognisable
        // afterwards by its size.
        QVERIFY(!io::writeBitmap(QStringLiteral("splash.gif"), QImage::fromData(bitmap(QSize(70, 50)))));
    } else {
        // The preview only reads: the pixmap in its label E must have the expected file's size.
        auto *preview = app::show<ui::SplashPreview>();
        preview->loadSplash();
        const QImage expectedPicture = QImage::fromData(before[expected]);
        QCOMPARE(test::control<QLabel>(preview, QStringLiteral("E"))->pixmap().size(),
                 expectedPicture.size());
        preview->close();
    }
    QCOMPARE(answers.boxes.size(), 0);

    // No third file, and only the expected one changed.
    QStringList names = entries(folder.path());
    names.sort();
    present.sort();
    QCOMPARE(names, present);
    for (const QString &name : present) {
        const QByteArray after = contentOf(folder.file(name));
        // The preview changes nothing. Otherwise only expected changes: a picture to 70x50, a text
        // by one appended line ending in CRLF.
        if (name != expected || user == QLatin1String("preview"))
            QCOMPARE(after, before[name]);
        else if (picture)
            QCOMPARE(QImage::fromData(after).size(), QSize(70, 50));
        else
            QCOMPARE(after, before[name] + "new\r\n");
    }
}

QTEST_MAIN(TestFileNames)
#include "tst_filenames.moc"
