/*
 * Checks that theme text read back from bytes or from a file gives the expected reading. Saved
 * text comes from assembleThemeText through encodeFileText. Expected readings are built from full
 * value sets and then narrowed, with fields dropped, lines marked as ignored or a cut line set,
 * and compared field by field. The tests cover round trips, damaged or oddly ended files, the
 * wording describeReading produces, and agreement between readThemeFile, which reads in mebibyte
 * pieces, and readThemeText on the same bytes. They also check the size limit that readThemeFile
 * applies to the last theme.
 */
#include "io/FileEncoding.h"
#include "support/Catalogue.h"
#include "theme/ThemeText.h"
#include "theme/ThemeTextReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tintwright;
using test::initialValues;
using test::position;
using theme::ThemeReading;
using theme::ThemeValues;
namespace Catalogue = theme::ThemeCatalogue;

// Registers ThemeReading so it can be a QTest data column and be taken back out with QFETCH.
Q_DECLARE_METATYPE(theme::ThemeReading)

namespace {

// One value in every field, so a single row shows how every key line carries that value.
ThemeValues sameForAll(const QString &value)
{
    ThemeValues values;
    values.fill(value);
    return values;
}

// A value of its own in every field, with characters of Windows-1252 beyond
// ASCII, the marks of the format and spaces at either end.
ThemeValues distinctValues(const QString &tag = QString())
{
    // The tag goes in front of each value, so several saved themes in one file hold different text
    // and a reading shows which one it came from; "v" plus the index keeps the fields of one theme
    // apart.
    ThemeValues values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = QStringLiteral("%1v%2").arg(tag).arg(i);
    values[position("PC1")] = QStringLiteral("#A1B2C3");
    // PC2 carries both the key separator and the colour mark inside its value.
    values[position("PC2")] = QStringLiteral("a=b#c");
    values[position("SC1")] = QStringLiteral("caf\u00E9 \u20AC\u2030");
    values[position("CTFN")] = tag + QStringLiteral("Times New Roman");
    values[position("STFN")] = QStringLiteral(" Tahoma ");
    values[position("UTFSize")] = QStringLiteral("10.5");
    return values;
}

// The bytes that saving a theme writes: its text in the file's code page and
// one more CR LF.
QByteArray savedBytes(const ThemeValues &values)
{
    // Only the QByteArray alternative gives bytes; the empty result stands for text the code page
    // cannot encode, and roundTrip skips on it.
    const auto encoded = io::encodeFileText(theme::assembleThemeText(QStringLiteral("1.0"), values));
    if (const auto *bytes = std::get_if<QByteArray>(&encoded))
        return *bytes + "\r\n";
    return QByteArray();
}

// The reading of a file whose one theme holds all of `values`.
ThemeReading fullReading(const ThemeValues &values, int firstLine = 2)
{
    // The expected reading after one complete theme: every field set and no ignored or cut lines;
    // firstLine 2 is the second header line of a saved theme.
    ThemeReading reading;
    std::copy(values.begin(), values.end(), reading.values.begin());
    reading.firstLine = firstLine;
    return reading;
}

// Drops the fields from `from` on, in text order.
void dropFrom(ThemeReading &reading, const char *from)
{
    // Fields are in text order, so resetting from one position to the end models a file that stops
    // before that field's line.
    for (std::size_t i = position(from); i < reading.values.size(); ++i)
        reading.values[i].reset();
}

void compareReading(const ThemeReading &actual, const ThemeReading &expected)
{
    // Comparing "name=value" strings makes a failing QCOMPARE print which field differs, and "<no
    // value>" keeps a missing value apart from an empty one.
    const auto fields = Catalogue::fieldsInTextOrder();
    const QString none = QStringLiteral("<no value>");
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const QString name = QString::fromLatin1(fields[i].controlName);
        QCOMPARE(name + '=' + actual.values[i].value_or(none),
                 name + '=' + expected.values[i].value_or(none));
    }
    QCOMPARE(actual.themeCount, expected.themeCount);
    QCOMPARE(actual.firstLine, expected.firstLine);
    QCOMPARE(actual.ignoredLines, expected.ignoredLines);
    QCOMPARE(actual.cutLine, expected.cutLine);
    QCOMPARE(actual.cutField, expected.cutField);
    QCOMPARE(actual.earlierThemeHasKeys, expected.earlierThemeHasKeys);
}

} // namespace

class TestThemeTextReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void lastOfAppendedThemes();
    void damagedFiles_data();
    void damagedFiles();
    void report_data();
    void report();
    void fileReadInPieces_data();
    void fileReadInPieces();
    void onlyTheLastThemeCounts_data();
    void onlyTheLastThemeCounts();
};

void TestThemeTextReader::roundTrip_data()
{
    QTest::addColumn<ThemeValues>("values");
    QTest::newRow("initial values") << initialValues();
    QTest::newRow("empty values") << sameForAll(QString());
    QTest::newRow("blanks only") << sameForAll(QStringLiteral("  "));
    // The value looks like both a key line and a header line, so any split on "=" or "#" inside a
    // value would lose text.
    QTest::newRow("= and #") << sameForAll(QStringLiteral("#=#PRIMARY1_COLOR=#00 # Theme Created With"));
    QTest::newRow("long values") << sameForAll(QString(5000, QLatin1Char('7')));
    // Every character of Windows-1252 beyond ASCII, the five undefined bytes
    // as their C1 controls included.
    QString upper;
    // Each byte is decoded on its own, giving the 128 characters in byte order.
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        upper += io::decodeFileText(QByteArray(1, char(byte)));
    QTest::newRow("Windows-1252 characters") << sameForAll(upper);
    QTest::newRow("a value in each field") << distinctValues();
}

void TestThemeTextReader::roundTrip()
{
    QFETCH(ThemeValues, values);
    const QByteArray bytes = savedBytes(values);
    if (bytes.isEmpty())
        QSKIP("This system's code page cannot hold these characters.");
    // Reading the saved bytes must give every value exactly as it was written, with nothing
    // ignored or cut.
    compareReading(theme::readThemeText(bytes), fullReading(values));
}

void TestThemeTextReader::lastOfAppendedThemes()
{
    const ThemeValues third = distinctValues(QStringLiteral("third "));
    const QByteArray bytes = savedBytes(distinctValues(QStringLiteral("first "))) +
                             savedBytes(distinctValues(QStringLiteral("second "))) + savedBytes(third);
    ThemeReading expected = fullReading(third, 2 * 69 + 2);
    expected.themeCount = 3;
    compareReading(theme::readThemeText(bytes), expected);
}

void TestThemeTextReader::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ThemeReading>("expected");

    const ThemeValues values = distinctValues();
    const QByteArray saved = savedBytes(values);
    const ThemeReading full = fullReading(values);
    const qsizetype fontName = saved.indexOf("CONTROL_TEXT_FONT_NAME=");

    {
        // The last line is read as far as it goes, and said to be cut.
        ThemeReading expected = full;
        dropFrom(expected, "CTFS");
        expected.values[position("CTFN")] = QStringLiteral("Tim");
        expected.cutLine = 41;
        expected.cutField = position("CTFN");
        QTest::newRow("cut in a value")
            << saved.left(fontName + qsizetype(strlen("CONTROL_TEXT_FONT_NAME=Tim"))) << expected;
    }
    {
        ThemeReading expected = full;
        dropFrom(expected, "CTFN");
        expected.ignoredLines = {41};
        QTest::newRow("cut in a key") << saved.left(fontName + 15) << expected;
    }
    {
        ThemeReading expected = full;
        dropFrom(expected, "CTFN");
        QTest::newRow("cut after a line end") << saved.left(fontName) << expected;
    }
    QTest::newRow("CR line ends") << QByteArray(saved).replace("\r\n", "\r") << full;
    QTest::newRow("LF line ends") << QByteArray(saved).replace("\r\n", "\n") << full;
    QTest::newRow("no line end at the end") << saved.chopped(4) << [&] {
        ThemeReading cut = full;
        cut.cutLine = 68;
        cut.cutField = position("SubTFSize");
        return cut;
    }();
    // Behind the UTF-8 mark, an 8-bit body and a UTF-8 body must both give the same values.
    QTest::newRow("UTF-8 mark, 8-bit text") << "\xEF\xBB\xBF" + saved << full;
    QTest::newRow("UTF-8 mark, UTF-8 text")
        << "\xEF\xBB\xBF" + theme::assembleThemeText(QStringLiteral("1.0"), values).toUtf8() << full;
    {
        // A colour without its "#", a key after a blank, a line of text: none
        // is a key. A key that repeats takes its last line.
        QByteArray bytes = saved;
        bytes.insert(saved.indexOf("PRIMARY2_COLOR"),
                     "PRIMARY1_COLOR=123456\r\n PRIMARY1_COLOR=#1\r\nsome text\r\n");
        bytes += "PRIMARY2_COLOR=#later\r\n\t\r\n";
        ThemeReading expected = full;
        expected.values[position("PC2")] = QStringLiteral("later");
        expected.ignoredLines = {8, 9, 10};
        QTest::newRow("lines without keys, a repeated key") << bytes << expected;
    }
    {
        // No header: the whole file is one theme.
        QByteArray bytes = saved.mid(saved.indexOf("PRIMARY1"));
        ThemeReading expected = full;
        expected.firstLine = 1;
        QTest::newRow("no header") << bytes << expected;
    }
    {
        // Keys before the first header make a theme of their own.
        ThemeReading expected = full;
        expected.themeCount = 2;
        expected.firstLine = 3;
        QTest::newRow("keys before the header") << "PRIMARY1_COLOR=#early\r\n" + saved << expected;
    }
    {
        ThemeReading expected;
        expected.themeCount = 2;
        expected.firstLine = 71;
        expected.earlierThemeHasKeys = true;
        expected.ignoredLines = {72};
        QTest::newRow("last theme without keys")
            << saved + "##############\r\n# Theme Created With Tintwright 1.0.\r\nwhatever" << expected;
    }
    QTest::newRow("empty file") << QByteArray() << ThemeReading();
    QTest::newRow("only a UTF-8 mark") << QByteArray("\xEF\xBB\xBF") << ThemeReading();
    {
        ThemeReading expected;
        expected.ignoredLines = {2};
        QTest::newRow("no key at all") << QByteArray("# notes\r\nPRIMARY_COLOR=#FF0000\r\n") << expected;
    }
}

void TestThemeTextReader::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ThemeReading, expected);
    compareReading(theme::readThemeText(bytes), expected);
}

void TestThemeTextReader::report_data()
{
    QTest::addColumn<ThemeReading>("reading");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("details");

    const ThemeReading full = fullReading(distinctValues());
    QTest::newRow("all values") << full << "Read all 47 values from \"Theme.txt\"."
                                << "";
    ThemeReading partial = full;
    dropFrom(partial, "SubTFN");
    partial.values[position("PC1")].reset();
    partial.themeCount = 3;
    partial.firstLine = 140;
    partial.ignoredLines = {150};
    // With four fields missing, the text names them and the details stay empty; the extra themes
    // and the ignored line each get a paragraph.
    QTest::newRow("four missing, three themes")
        << partial
        << "Read 43 of the 47 values from \"Theme.txt\". The other 4 keep their values: Primary color 1, "
           "Sub Text Font Name, Sub Text Font Style and Sub Text Font Size.\n\n"
           "The file holds 3 themes; the last one, from line 140 on, was read.\n\n"
           "Line 150 holds no key and was ignored."
        << "";
    ThemeReading oneMissing = full;
    oneMissing.values[position("SubTFSize")].reset();
    QTest::newRow("one missing")
        << oneMissing
        << "Read 46 of the 47 values from \"Theme.txt\". The other one, Sub Text Font Size, keeps its value."
        << "";
    const ThemeReading six = [&] {
        ThemeReading reading = full;
        for (const char *name : {"PC2", "SC1", "WC12", "SRSC", "CTFN", "SubTFSize"})
            reading.values[position(name)].reset();
        return reading;
    }();
    // With six fields missing, the names move to the details, one per line in text order.
    QTest::newRow("six missing")
        << six << "Read 41 of the 47 values from \"Theme.txt\". The other 6 keep their values."
        << "Not in the theme, so left as they were:\nPrimary Color 2\nSecondary Color 1\nWindow Color 12\n"
           "Search Result Speed Color\nControl Text Font Name\nSub Text Font Size";
    ThemeReading two;
    two.values[position("PC1")] = QStringLiteral("3366CC");
    two.values[position("CTFN")] = QStringLiteral("verdana");
    QString allButTwo = QStringLiteral("Not in the theme, so left as they were:");
    for (const theme::ThemeField &field : Catalogue::fieldsInTextOrder())
        if (QLatin1String(field.controlName) != QLatin1String("PC1") &&
            QLatin1String(field.controlName) != QLatin1String("CTFN"))
            allButTwo += QLatin1Char('\n') + QLatin1String(field.labelCaption);
    // When only two values were read, the text names those two and the details list the other 45.
    QTest::newRow("two read")
        << two
        << "Read 2 of the 47 values from \"Theme.txt\": Primary color 1 and Control Text Font Name. "
           "The other 45 keep their values."
        << allButTwo;
    ThemeReading cut = full;
    cut.ignoredLines = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    cut.cutLine = 68;
    cut.cutField = position("SubTFSize");
    // Twelve ignored lines are summed up with the first of them and listed in the details, whereas
    // the five in the next row are listed in the text.
    QTest::newRow("many ignored lines, cut")
        << cut
        << "Read all 47 values from \"Theme.txt\".\n\n"
           "12 lines hold no key and were ignored, the first of them line 3.\n\n"
           "The file ends in the middle of line 68: the value of \"Sub Text Font Size\" may be cut short."
        << "Lines that hold no key, ignored:\n3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 and 14.";
    ThemeReading ignoredFive = full;
    ignoredFive.ignoredLines = {3, 9, 10, 11, 20};
    QTest::newRow("five ignored lines") << ignoredFive
                                        << "Read all 47 values from \"Theme.txt\".\n\n"
                                           "Lines 3, 9, 10, 11 and 20 hold no key and were ignored."
                                        << "";
    ThemeReading ignoredMany = full;
    for (int line = 1; line <= 1005; ++line)
        ignoredMany.ignoredLines << line;
    QString thousand;
    for (int line = 1; line <= 1000; ++line)
        thousand += QString::number(line) + (line < 1000 ? QStringLiteral(", ") : QString());
    // The details stop after 1000 line numbers and count the rest: 1005 - 1000 = 5 more.
    QTest::newRow("ignored lines beyond what the details list")
        << ignoredMany
        << "Read all 47 values from \"Theme.txt\".\n\n"
           "1005 lines hold no key and were ignored, the first of them line 1."
        << "Lines that hold no key, ignored:\n" + thousand + " and 5 more.";
    QTest::newRow("no key") << ThemeReading()
                            << "\"Theme.txt\" holds none of the 47 theme keys. Nothing was changed."
                            << "";
    ThemeReading lastEmpty;
    lastEmpty.themeCount = 2;
    lastEmpty.firstLine = 71;
    lastEmpty.earlierThemeHasKeys = true;
    QTest::newRow("last theme without keys")
        << lastEmpty
        << "The last of the 2 themes in \"Theme.txt\", from line 71 on, holds none of the 47 theme keys. "
           "Nothing was changed."
        << "";
}

void TestThemeTextReader::report()
{
    QFETCH(ThemeReading, reading);
    QFETCH(QString, text);
    QFETCH(QString, details);
    const theme::ReadingReport report = theme::describeReading(reading, QStringLiteral("Theme.txt"));
    QCOMPARE(report.text, text);
    QCOMPARE(report.details, details);
}

namespace {

// A file is read a mebibyte at a time.
constexpr qsizetype piece = 1024 * 1024;

// A comment line that makes `bytes` end `before` bytes short of the next
// piece boundary.
QByteArray padTo(const QByteArray &bytes, qsizetype before)
{
    // For 3000 bytes with before 0, target is 1048576 and the line holds 1048576 - 3000 - 4 'p's,
    // so the result ends on the boundary; before -1 ends it one byte past. A negative length is
    // clamped to 0, so the result then runs past target.
    const qsizetype target = (bytes.size() / piece + 1) * piece - before;
    const qsizetype length = target - bytes.size() - 4; // "# " and CR LF
    return bytes + "# " + QByteArray(std::max<qsizetype>(length, 0), 'p') + "\r\n";
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

void TestThemeTextReader::fileReadInPieces_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray first = savedBytes(distinctValues(QStringLiteral("first ")));
    const QByteArray last = savedBytes(distinctValues(QStringLiteral("last ")));
    // The first piece ends just after the CR of a CR LF.
    QTest::newRow("CR LF split") << padTo(first, -1) + last;
    // The CR LF ends exactly on the boundary, so the next piece opens with the last theme's first
    // line.
    QTest::newRow("CR LF after the piece") << padTo(first, 0) + last;
    QTest::newRow("CR alone at the end of the piece")
        << QByteArray(padTo(first, -1) + last).replace("\r\n", "\r");
    // chopped(10) drops eight 'p's and the CR LF, and the new CR LF ends the padding 8 bytes
    // short, so the last theme's first header line runs across the boundary.
    QTest::newRow("header split") << padTo(first, 0).chopped(10) + "\r\n" + last;
    {
        // A key line of the last theme across the boundary.
        QByteArray bytes = padTo(first, 0) + last;
        const qsizetype key = bytes.indexOf("PRIMARY1_COLOR=", piece);
        // The 'k's go in before the CR LF that ends the line in front of PRIMARY1_COLOR=,
        // lengthening that line so the key starts at 1.5 pieces.
        bytes.insert(key - 2, QByteArray(3 * piece / 2 - key, 'k'));
        QTest::newRow("lines longer than a piece") << bytes;
    }
    // padTo ends 3 bytes short of the boundary, and the 3-byte mark in front brings the padding
    // back onto it, before a UTF-8 theme.
    QTest::newRow("UTF-8 mark, several pieces")
        << "\xEF\xBB\xBF" + padTo(first, 3) +
               theme::assembleThemeText(QStringLiteral("1.0"), distinctValues()).toUtf8();
    QTest::newRow("no line end at the end of a piece") << padTo(first, 0) + last.chopped(2);
    QTest::newRow("empty") << QByteArray();
}

void TestThemeTextReader::fileReadInPieces()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Theme.txt"));
    QVERIFY(writeFile(path, bytes));
    const auto read = theme::readThemeFile(path);
    QVERIFY(std::holds_alternative<ThemeReading>(read));
    // The expectation is the in-memory reading of the same bytes, so any difference can only come
    // from reading the file in pieces.
    compareReading(std::get<ThemeReading>(read), theme::readThemeText(bytes));
}

void TestThemeTextReader::onlyTheLastThemeCounts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("largest");
    QTest::addColumn<QString>("refused"); // part of the error, or empty

    QByteArray themes;
    for (int i = 0; i < 100; ++i)
        themes += savedBytes(distinctValues(QStringLiteral("%1 ").arg(i)));
    const QByteArray last = savedBytes(distinctValues(QStringLiteral("last ")));
    // 101 themes far exceed four times one theme's size, yet the file is read, because only the
    // last theme is measured against the limit.
    QTest::newRow("many themes, the last small") << themes + last << qint64(4 * last.size()) << QString();
    QTest::newRow("the last too large")
        << last + themes + padTo(last, 0) << qint64(4 * last.size())
        << QStringLiteral("its last theme, from line 6971 on, is larger than");
    QTest::newRow("one theme too large")
        << padTo(QByteArray(), 0) << qint64(1024) << QStringLiteral("at 1048576 bytes it is larger than");
}

void TestThemeTextReader::onlyTheLastThemeCounts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, largest);
    QFETCH(QString, refused);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Theme.txt"));
    QVERIFY(writeFile(path, bytes));
    const auto read = theme::readThemeFile(path, largest);
    if (refused.isEmpty()) {
        QVERIFY(std::holds_alternative<ThemeReading>(read));
        compareReading(std::get<ThemeReading>(read), theme::readThemeText(bytes));
    } else {
        QVERIFY(std::holds_alternative<io::ReadFailure>(read));
        const QString text = std::get<io::ReadFailure>(read).text;
        // The expected phrase need only appear somewhere in the error, which is printed when it
        // does not.
        QVERIFY2(text.contains(refused), qPrintable(text));
    }
}

QTEST_GUILESS_MAIN(TestThemeTextReader)
#include "tst_themetextreader.moc"
