#include "app/Windows.h"
#include "support/Catalogue.h"
#include "theme/ThemeText.h"
#include "ui/editor/EditorWindow.h"

#include <QFile>
#include <QTest>

using namespace tintwright;
using test::initialValues;
using theme::ThemeValues;
namespace Catalogue = theme::ThemeCatalogue;

namespace {

// A different value in every field, in text order: a colour word, a value
// that brings its own number sign, an empty box, names with spaces, typed
// styles and sizes, spaces around a value and a "%1" that must stay as typed.
ThemeValues distinctValues()
{
    ThemeValues values;
    values[0] = QStringLiteral("red");
    values[1] = QStringLiteral("#A1B2C3");
    values[2] = QString();
    for (int index = 3; index < Catalogue::colourCount; ++index)
        values[std::size_t(index)] = QStringLiteral("1A%1").arg(index, 4, 10, QLatin1Char('0'));
    // Name, style and size of each group, one group after another.
    const char *fonts[] = {"Times New Roman",     "1",      "17",  "verdana bold", "bold", "10.5",
                           "Lucida Sans Unicode", "italic", " 9 ", "Tahoma %1",    "2",    "12",
                           "Arial Black",         "3",      "14",  "Courier New",  "0",    "8"};
    for (std::size_t i = 0; i < std::size(fonts); ++i)
        values[Catalogue::colourCount + i] = QString::fromLatin1(fonts[i]);
    return values;
}

// The expected text from a fixture file, with the version of the second line
// set. The fixtures hold version 1.0.
QByteArray expectedText(const QString &fixture, const QString &version)
{
    QFile file(QFINDTESTDATA(QStringLiteral("fixtures/") + fixture));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing fixture ") + fixture.toLatin1() + ">";
    QByteArray text = file.readAll();
    return text.replace("Tintwright 1.0.\r\n", "Tintwright " + version.toLatin1() + ".\r\n");
}

// Compares line by line first, so that a failure names the line.
void compareText(const QString &actual, const QByteArray &expected)
{
    const QByteArray bytes = actual.toLocal8Bit();
    QCOMPARE(bytes.split('\n'), expected.split('\n'));
    QCOMPARE(bytes, expected);
}

} // namespace

class TestThemeText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void fixturesAreCrLf_data();
    void fixturesAreCrLf();
    void assembles_data();
    void assembles();
    void buildsFromEditor_data();
    void buildsFromEditor();
};

void TestThemeText::cleanup()
{
    app::destroyAll();
}

void TestThemeText::fixturesAreCrLf_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("initial") << "initial_theme.txt";
    QTest::newRow("distinct") << "distinct_theme.txt";
}

void TestThemeText::fixturesAreCrLf()
{
    // A checkout that converted line ends would make every other check here
    // meaningless.
    QFETCH(QString, fixture);
    const QByteArray text = expectedText(fixture, QStringLiteral("1.0"));
    QCOMPARE(text.count("\r\n"), 68);
    QCOMPARE(text.count('\n'), 68);
    QCOMPARE(text.count('\r'), 68);
    QVERIFY(text.endsWith("\r\n"));
}

void TestThemeText::assembles_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("distinct");
    QTest::addColumn<QString>("fixture");
    QTest::newRow("initial values, Compile.") << "1.0" << false << "initial_theme.txt";
    QTest::newRow("initial values, Enter") << "1.2" << false << "initial_theme.txt";
    QTest::newRow("distinct values") << "1.0" << true << "distinct_theme.txt";
}

void TestThemeText::assembles()
{
    QFETCH(QString, version);
    QFETCH(bool, distinct);
    QFETCH(QString, fixture);
    compareText(theme::assembleThemeText(version, distinct ? distinctValues() : initialValues()),
                expectedText(fixture, version));
}

void TestThemeText::buildsFromEditor_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("distinct");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("fixture");
    QTest::newRow("initial editor, shown") << true << false << "1.0"
                                           << "initial_theme.txt";
    QTest::newRow("edited editor, hidden") << false << true << "1.2"
                                           << "distinct_theme.txt";
}

void TestThemeText::buildsFromEditor()
{
    QFETCH(bool, shown);
    QFETCH(bool, distinct);
    QFETCH(QString, version);
    QFETCH(QString, fixture);
    ui::EditorWindow *editor = shown ? app::show<ui::EditorWindow>() : app::window<ui::EditorWindow>();
    QCOMPARE(editor->isVisible(), shown);
    if (distinct) {
        const ThemeValues values = distinctValues();
        const auto fields = Catalogue::fieldsInTextOrder();
        for (std::size_t i = 0; i < values.size(); ++i)
            editor->setText(fields[i], values[i]);
    }
    compareText(theme::assembleThemeText(version, editor->themeValues()), expectedText(fixture, version));
}

QTEST_MAIN(TestThemeText)
#include "tst_themetext.moc"
