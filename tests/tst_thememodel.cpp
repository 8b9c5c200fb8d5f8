/*
 * Tests the theme model that holds one text per catalogue field. It covers the initial texts, when
 * valueChanged fires, how isChanged compares against the last opened values, replaceValues, and
 * the two-way link between the model and the editor window's controls. Fields are looked up by
 * control name through the test catalogue, and apply turns "NAME=TEXT" steps into setValue calls.
 * app::themeModel is shared by the editor and theme text windows. cleanup destroys every app
 * window, and windowsShowOneModel shows that this also resets the shared model.
 */
#include "app/Windows.h"
#include "support/Catalogue.h"
#include "support/Controls.h"
#include "theme/ThemeModel.h"
#include "ui/editor/EditorWindow.h"
#include "ui/themepreview/ThemePreviewWindow.h"
#include "ui/themetext/ThemeTextWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace tintwright;
using test::control;
using test::field;
using theme::ThemeField;
using theme::ThemeModel;
using ui::EditorWindow;

namespace {

// The line edit that shows a field's value: the box, or the list's text.
QLineEdit *textOf(EditorWindow *editor, const char *name)
{
    // Finds the control by name; anything that is not a QLineEdit is taken to be a combo box,
    // whose edit line holds the typed text.
    QWidget *widget = control(editor, QString::fromLatin1(name));
    if (auto *box = qobject_cast<QLineEdit *>(widget))
        return box;
    return static_cast<QComboBox *>(widget)->lineEdit();
}

// "NAME=TEXT" steps: each sets a field's value in the model.
void apply(ThemeModel &model, const QStringList &steps)
{
    // The name is the text before the first "=", and the value is everything after it, so a value
    // may contain "=" or be empty.
    for (const QString &step : steps)
        model.setValue(field(qPrintable(step.section(u'=', 0, 0))), step.section(u'=', 1));
}

} // namespace

class TestThemeModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void startsAtInitialTexts();
    void setValueSignalsRealChanges();
    void changedComparesValues_data();
    void changedComparesValues();
    void replaceValuesKeepsMissingFields();
    void controlsAndModelFollowEachOther_data();
    void controlsAndModelFollowEachOther();
    void modelChangeKeepsTypingCursor();
    void lineBreaksReachTheModelAsSpaces();
    void windowsShowOneModel();
};

void TestThemeModel::cleanup()
{
    app::destroyAll();
}

void TestThemeModel::startsAtInitialTexts()
{
    const ThemeModel model;
    // As the editor opens: colours empty, the font names as the client ships
    // them, styles and sizes "0", the Control Text size included.
    QCOMPARE(model.value(field("PC1")), QString());
    QCOMPARE(model.value(field("SRSC")), QString());
    QCOMPARE(model.value(field("CTFN")), QStringLiteral("dialog"));
    QCOMPARE(model.value(field("WTFN")), QStringLiteral("georgia"));
    QCOMPARE(model.value(field("CTFSize")), QStringLiteral("0"));
    QCOMPARE(model.value(field("SubTFS")), QStringLiteral("0"));
    QVERIFY(!model.isChanged());
}

void TestThemeModel::setValueSignalsRealChanges()
{
    ThemeModel model;
    QList<const ThemeField *> changed;
    // Records the address of each field reported, so identity and not just equality can be
    // checked.
    connect(&model, &ThemeModel::valueChanged, this,
            [&changed](const ThemeField &field) { changed << &field; });
    const ThemeField &target = field("SPIC");

    model.setValue(target, QStringLiteral("#12ab34 "));
    // The catalogue's own entry, not a copy: listeners look it up by where it
    // stands.
    QCOMPARE(changed, QList<const ThemeField *>{&target});
    QCOMPARE(model.value(target), QStringLiteral("#12ab34 "));
    QCOMPARE(model.values()[test::position("SPIC")], QStringLiteral("#12ab34 "));

    // Setting the same text again emits nothing.
    model.setValue(target, QStringLiteral("#12ab34 "));
    QCOMPARE(changed.size(), 1);
}

void TestThemeModel::changedComparesValues_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("changed");

    // isChanged compares the current texts with the starting ones, letter case included, so a
    // value set and then set back counts as unchanged.
    QTest::newRow("nothing") << QStringList() << false;
    QTest::newRow("a colour") << QStringList{"PC1=3A7F00"} << true;
    QTest::newRow("a colour and back") << QStringList{"PC1=3A7F00", "PC1="} << false;
    QTest::newRow("a font name and back") << QStringList{"WTFN=Georgia", "WTFN=georgia"} << false;
    QTest::newRow("case counts") << QStringList{"WTFN=Georgia"} << true;
    // Only PC1 returns to its start; SRSC still differs.
    QTest::newRow("one of two back") << QStringList{"PC1=1", "SRSC=2", "PC1="} << true;
}

void TestThemeModel::changedComparesValues()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, changed);
    ThemeModel model;
    apply(model, steps);
    QCOMPARE(model.isChanged(), changed);
}

void TestThemeModel::replaceValuesKeepsMissingFields()
{
    ThemeModel model;
    model.setValue(field("PC2"), QStringLiteral("typed"));
    QSignalSpy changed(&model, &ThemeModel::valueChanged);
    QSignalSpy replaced(&model, &ThemeModel::valuesReplaced);

    // An empty optional leaves that field as it stands; a filled one replaces it, even with an
    // empty text.
    std::array<std::optional<QString>, theme::ThemeCatalogue::fieldCount> read;
    read[test::position("PC1")] = QStringLiteral("000000");
    read[test::position("SubTFSize")] = QString();
    model.replaceValues(read);

    // One valuesReplaced for the whole set, and no per-field valueChanged.
    QCOMPARE(replaced.size(), 1);
    QCOMPARE(changed.size(), 0);
    theme::ThemeValues expected = test::initialValues();
    expected[test::position("PC1")] = QStringLiteral("000000");
    expected[test::position("PC2")] = QStringLiteral("typed");
    expected[test::position("SubTFSize")] = QString();
    QCOMPARE(model.values(), expected);
    // What was opened is what later changes are measured against.
    QVERIFY(!model.isChanged());
    model.setValue(field("PC2"), QStringLiteral("again"));
    QVERIFY(model.isChanged());
}

void TestThemeModel::controlsAndModelFollowEachOther_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("colour box") << QByteArray("PC1") << QStringLiteral("3A7F00");
    QTest::newRow("last colour box") << QByteArray("SRSC") << QStringLiteral("#fff");
    QTest::newRow("font name") << QByteArray("SubTFN") << QStringLiteral("Times New Roman");
    QTest::newRow("style list") << QByteArray("MTFS") << QStringLiteral("1");
    // Typed into an editable size list, decimal point included.
    QTest::newRow("size list, typed") << QByteArray("CTFSize") << QStringLiteral("12.5");
}

void TestThemeModel::controlsAndModelFollowEachOther()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, text);
    ThemeModel &model = app::themeModel();
    auto *editor = app::show<EditorWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QLineEdit *shown = textOf(editor, name.constData());
    QSignalSpy changed(&model, &ThemeModel::valueChanged);

    // Typed into the control: the model follows, once per key.
    shown->setFocus();
    // Selecting everything first lets the typed text replace whatever the control held.
    shown->selectAll();
    QTest::keyClicks(shown, text);
    QCOMPARE(model.value(field(name.constData())), text);
    // One valueChanged per key: typing "3A7F00" gives six.
    QCOMPARE(changed.size(), text.size());

    // Set in the model: the control follows, and nothing echoes back.
    changed.clear();
    const QString other = text + QStringLiteral("x");
    model.setValue(field(name.constData()), other);
    QCOMPARE(shown->text(), other);
    // One signal for the model's own set: the control's update does not set the model again.
    QCOMPARE(changed.size(), 1);
}

void TestThemeModel::modelChangeKeepsTypingCursor()
{
    auto *editor = app::show<EditorWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QLineEdit *box = textOf(editor, "PC3");
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("ABCDEF"));
    box->setCursorPosition(2);
    // Typed in the middle, at position 2; the box's text is not rewritten by the model, so the
    // cursor ends after the 9, at 3.
    QTest::keyClicks(box, QStringLiteral("9"));
    // The value came from the box: the box keeps its cursor and its undo.
    QCOMPARE(box->text(), QStringLiteral("AB9CDEF"));
    QCOMPARE(box->cursorPosition(), 3);
    QVERIFY(box->isUndoAvailable());
}

void TestThemeModel::lineBreaksReachTheModelAsSpaces()
{
    ThemeModel &model = app::themeModel();
    auto *editor = app::show<EditorWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    // From anywhere but the editor, such as a file opened or a test: the box
    // keeps values on one line, and the model holds what the box shows.
    model.setValue(field("STFN"), QStringLiteral("a\r\nb\u2028c"));
    QCOMPARE(textOf(editor, "STFN")->text(), QStringLiteral("a b c"));
    QCOMPARE(model.value(field("STFN")), QStringLiteral("a b c"));
}

void TestThemeModel::windowsShowOneModel()
{
    ThemeModel &model = app::themeModel();
    auto *editor = app::show<EditorWindow>();
    model.setValue(field("PC1"), QStringLiteral("3A7F00"));
    auto *themeText = app::window<ui::ThemeTextWindow>();
    // The theme text window compiles from the same model the editor set, and each line ends in
    // "\r\n".
    themeText->compile();
    QVERIFY(themeText->themeText().contains(QStringLiteral("\r\nPRIMARY1_COLOR=#3A7F00\r\n")));
    // The editor's first colour box shows the value set for PC1.
    QCOMPARE(editor->colourBox(0)->text(), QStringLiteral("3A7F00"));

    // A new run starts afresh.
    app::destroyAll();
    // After destroyAll, the shared model is back at its initial values, and a new editor shows an
    // empty first colour box.
    QCOMPARE(app::themeModel().values(), test::initialValues());
    QCOMPARE(app::show<EditorWindow>()->colourBox(0)->text(), QString());
}

QTEST_MAIN(TestThemeModel)
#include "tst_thememodel.moc"
