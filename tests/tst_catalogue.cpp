/*
 * Checks ThemeCatalogue's table of the 47 fields of a theme text, each against an expected row
 * written out here: 29 colours first, in index order, then six font groups of name, style and size
 * each. everyField_data builds those rows by position, composing each font row from its group and
 * part. The other tests check lookups by colour index and by key, font group membership, that
 * names and key prefixes are unique, and the items offered for list fields. No application object
 * is needed, hence QTEST_APPLESS_MAIN.
 */
#include "support/Catalogue.h"
#include "theme/ThemeCatalogue.h"

#include <QSet>
#include <QTest>

using namespace tintwright::theme;

class TestCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyField_data();
    void everyField();
    void colourIndices();
    void colourFieldByIndex_data();
    void colourFieldByIndex();
    void colourIndexOfKey_data();
    void colourIndexOfKey();
    void fontGroupFields();
    void namesAndPrefixesUnique();
    void listItems_data();
    void listItems();
};

void TestCatalogue::everyField_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("group");

    // A colour's control name, label caption and key prefix; each colour prefix ends in "=#".
    struct Row
    {
        const char *control, *caption, *prefix;
    };
    const Row colours[] = {
        {"PC1", "Primary color 1", "PRIMARY1_COLOR=#"},
        {"PC2", "Primary Color 2", "PRIMARY2_COLOR=#"},
        {"PC3", "Primary Color 3", "PRIMARY3_COLOR=#"},
        {"SC1", "Secondary Color 1", "SECONDARY1_COLOR=#"},
        {"SC2", "Secondary Color 2", "SECONDARY2_COLOR=#"},
        {"SC3", "Secondary Color 3", "SECONDARY3_COLOR=#"},
        {"WC1", "Window Color 1", "WINDOW1_COLOR=#"},
        {"WC2", "Window Color 2", "WINDOW2_COLOR=#"},
        {"WC3", "Window Color 3", "WINDOW3_COLOR=#"},
        {"WC4", "Window Color 4", "WINDOW4_COLOR=#"},
        {"WC5", "Window Color 5", "WINDOW5_COLOR=#"},
        {"WC6", "Window Color 6", "WINDOW6_COLOR=#"},
        {"WC7", "Window Color 7", "WINDOW7_COLOR=#"},
        {"WC8", "Window Color 8", "WINDOW8_COLOR=#"},
        {"WC9", "Window Color 9", "WINDOW9_COLOR=#"},
        {"WC10", "Window Color 10", "WINDOW10_COLOR=#"},
        {"WC11", "Window Color 11", "WINDOW11_COLOR=#"},
        {"WC12", "Window Color 12", "WINDOW12_COLOR=#"},
        {"THBC", "Table Header Background Color", "TABLE_HEADER_BACKGROUND_COLOR=#"},
        {"TBC", "Table Background Color", "TABLE_BACKGROUND_COLOR=#"},
        {"TAC", "Table Alternate Color", "TABLE_ALTERNATE_COLOR=#"},
        {"NSLC", "Not Sharing Label Color", "NOT_SHARING_LABEL_COLOR=#"},
        {"SFTTC", "Search Filter Title Top Color", "SEARCH_FILTER_TITLE_TOP_COLOR=#"},
        {"SFTC", "Search Filter Title Color", "SEARCH_FILTER_TITLE_COLOR=#"},
        {"SGC", "Search Grid Color", "SEARCH_GRID_COLOR=#"},
        {"SPBC1", "Search Panel Background Color 1", "SEARCH_PANEL_BG_1=#"},
        {"SPBC2", "Search Panel Background Color 2", "SEARCH_PANEL_BG_2=#"},
        {"SPIC", "Search Private Ip Color", "SEARCH_PRIVATE_IP_COLOR=#"},
        {"SRSC", "Search Result Speed Color", "SEARCH_RESULT_SPEED_COLOR=#"},
    };
    // For a colour, the position and the index are equal, since the colours come first; a colour
    // row has kind Colour, empty initial text and no group.
    int position = 0;
    for (const Row &row : colours) {
        QTest::addRow("%s", row.control) << position << position << int(ThemeFieldKind::Colour) << row.control
                                         << row.caption << row.prefix << ""
                                         << "";
        ++position;
    }

    // initialName is the default text of the group's name field; style and size default to "0".
    struct Group
    {
        const char *name, *abbreviation, *prefix, *initialName;
    };
    const Group groups[] = {
        {"Control Text", "CT", "CONTROL_TEXT", "dialog"},  {"System Text", "ST", "SYSTEM_TEXT", "verdana"},
        {"User Text", "UT", "USER_TEXT", "verdana"},       {"Menu Text", "MT", "MENU_TEXT", "verdana"},
        {"Window Title", "WT", "WINDOW_TITLE", "georgia"}, {"Sub Text", "SubT", "SUB_TEXT", "georgia"},
    };
    struct Part
    {
        ThemeFieldKind kind;
        const char *control, *caption, *prefix;
    };
    const Part parts[] = {{ThemeFieldKind::FontName, "FN", "Name", "NAME"},
                          {ThemeFieldKind::FontStyle, "FS", "Style", "STYLE"},
                          {ThemeFieldKind::FontSize, "FSize", "Size", "SIZE"}};
    for (const Group &group : groups) {
        for (const Part &part : parts) {
            // The control is abbreviation plus part, such as "SubT"+"FSize" = "SubTFSize", with
            // caption "Sub Text Font Size" and prefix "SUB_TEXT_FONT_SIZE=". A font field has no
            // colour index (-1), and positions run on from 29, so CTFN is 29 and SubTFSize is 46.
            const QString control = QString::fromLatin1(group.abbreviation) + part.control;
            QTest::addRow("%s", qPrintable(control))
                << position++ << -1 << int(part.kind) << control
                << QStringLiteral("%1 Font %2").arg(group.name, part.caption)
                << QStringLiteral("%1_FONT_%2=").arg(group.prefix, part.prefix)
                << (part.kind == ThemeFieldKind::FontName ? QString::fromLatin1(group.initialName)
                                                          : QStringLiteral("0"))
                << QString::fromLatin1(group.name);
        }
    }
}

void TestCatalogue::everyField()
{
    QFETCH(int, position);
    QFETCH(int, index);
    QFETCH(int, kind);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QString, prefix);
    QFETCH(QString, initial);
    QFETCH(QString, group);

    const auto fields = ThemeCatalogue::fieldsInTextOrder();
    // 29 colours plus 6 groups of 3 font fields make 47.
    QCOMPARE(int(fields.size()), 47);
    const ThemeField &field = fields[std::size_t(position)];
    // value_or(-1) turns a missing index into the -1 used in the data.
    QCOMPARE(field.index.value_or(-1), index);
    QCOMPARE(int(field.kind), kind);
    QCOMPARE(QString::fromLatin1(field.controlName), control);
    QCOMPARE(QString::fromLatin1(field.labelCaption), caption);
    QCOMPARE(QString::fromLatin1(field.keyPrefix), prefix);
    QCOMPARE(QString::fromLatin1(field.defaultText), initial);
    // Colours have a null fontGroup, which is compared as an empty string.
    QCOMPARE(field.fontGroup ? QString::fromLatin1(field.fontGroup) : QString(), group);
}

void TestCatalogue::colourIndices()
{
    // The colours come first, by index, each index once.
    QSet<int> seen;
    // expected counts up, so the indices must run 0, 1, 2, ... in text order with no gap, and 29
    // in all.
    int expected = 0;
    for (const ThemeField &field : ThemeCatalogue::fieldsInTextOrder()) {
        if (!field.index)
            continue;
        QCOMPARE(*field.index, expected++);
        QVERIFY(!seen.contains(*field.index));
        seen.insert(*field.index);
    }
    QCOMPARE(seen.size(), 29);
}

void TestCatalogue::colourFieldByIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("column"); // where the editor shows the row
    const int left = int(ScreenColumn::Left);
    const int right = int(ScreenColumn::Right);
    QTest::newRow("first") << 0 << "PC1" << left;
    // Indices 0 to 17, PC1 to WC12, are in the left column; 18 to 28 are in the right.
    QTest::newRow("last left") << 17 << "WC12" << left;
    QTest::newRow("first right") << 18 << "THBC" << right;
    QTest::newRow("last") << 28 << "SRSC" << right;
    // Outside 0 to 28 there is no field, and the column is never fetched.
    QTest::newRow("below") << -1 << "" << 0;
    QTest::newRow("above") << 29 << "" << 0;
    QTest::newRow("far above") << 32767 << "" << 0;
}

void TestCatalogue::colourFieldByIndex()
{
    QFETCH(int, index);
    QFETCH(QString, control);
    const ThemeField *field = ThemeCatalogue::colourFieldByIndex(index);
    QCOMPARE(field ? QString::fromLatin1(field->controlName) : QString(), control);
    if (field) {
        QCOMPARE(*field->index, index);
        QFETCH(int, column);
        QCOMPARE(int(field->column), column);
    }
}

void TestCatalogue::colourIndexOfKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::newRow("first") << "PRIMARY1_COLOR" << 0;
    // The key is matched exactly, case included, without the "=#" of its prefix; font keys have no
    // colour index.
    QTest::newRow("says BG") << "SEARCH_PANEL_BG_2" << 26;
    QTest::newRow("last") << "SEARCH_RESULT_SPEED_COLOR" << 28;
    QTest::newRow("with its =#") << "PRIMARY1_COLOR=#" << -1;
    QTest::newRow("cut short") << "PRIMARY1_COLO" << -1;
    QTest::newRow("lower case") << "primary1_color" << -1;
    QTest::newRow("a font part") << "CONTROL_TEXT_FONT_NAME" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestCatalogue::colourIndexOfKey()
{
    QFETCH(QString, key);
    QFETCH(int, index);
    // The QByteArray keeps the bytes alive while the string_view refers to them; the explicit size
    // gives the empty key an empty view.
    const QByteArray bytes = key.toLatin1();
    QCOMPARE(ThemeCatalogue::colourIndexOfKey(std::string_view(bytes.constData(), std::size_t(bytes.size()))),
             index);
}

void TestCatalogue::fontGroupFields()
{
    // Each group gives its name, style and size fields in that order.
    QCOMPARE(ThemeCatalogue::fontGroupCount, 6);
    QStringList controls;
    for (int group = 0; group < ThemeCatalogue::fontGroupCount; ++group)
        for (const ThemeField &field : ThemeCatalogue::fontGroupFields(group))
            controls << QString::fromLatin1(field.controlName);
    QCOMPARE(controls.first(3), (QStringList{"CTFN", "CTFS", "CTFSize"}));
    QCOMPARE(controls.last(3), (QStringList{"SubTFN", "SubTFS", "SubTFSize"}));
    // 6 groups times 3 fields.
    QCOMPARE(controls.size(), 18);
}

void TestCatalogue::namesAndPrefixesUnique()
{
    QSet<QString> names;
    QSet<QString> prefixes;
    for (const ThemeField &field : ThemeCatalogue::fieldsInTextOrder()) {
        names.insert(QString::fromLatin1(field.controlName));
        prefixes.insert(QString::fromLatin1(field.keyPrefix));
    }
    // Set sizes of 47 mean that no two fields share a control name or a key prefix.
    QCOMPARE(names.size(), 47);
    QCOMPARE(prefixes.size(), 47);
}

void TestCatalogue::listItems_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("items");
    // "0" to "17", 18 items.
    QStringList zeroTo17;
    for (int i = 0; i <= 17; ++i)
        zeroTo17 << QString::number(i);
    QTest::newRow("style") << "WTFS" << QStringList{"0", "1"};
    QTest::newRow("size") << "SubTFSize" << zeroTo17;
    // mid(1) drops "0", leaving "1" to "17".
    QTest::newRow("control text size has no 0") << "CTFSize" << zeroTo17.mid(1);
    // Name and colour fields offer no list.
    QTest::newRow("name") << "CTFN" << QStringList();
    QTest::newRow("colour") << "PC1" << QStringList();
}

void TestCatalogue::listItems()
{
    QFETCH(QString, control);
    QFETCH(QStringList, items);
    QCOMPARE(ThemeCatalogue::listItems(tintwright::test::field(qPrintable(control))), items);
}

QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
