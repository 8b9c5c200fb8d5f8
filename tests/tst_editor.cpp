/*
 * Drives the editor window through Qt Test as a user would: typing, pasting through the clipboard,
 * clicking, pressing keys, then reading values back through editor->text. Before each test, init
 * shows a fresh editor with app::show and replaces the end-process hook with a counter. After each
 * test, cleanup removes every window with app::destroyAll and drops that hook. Controls are
 * reached either by object name or through the ThemeField entries of the catalogue, so most tests
 * loop over every field in text order. Two helpers support the tests: one pastes over a control's
 * whole text, and one window only counts the close requests it receives.
 */
#include "app/App.h"
#include "app/Windows.h"
#include "support/Catalogue.h"
#include "support/Controls.h"
#include "support/ModalAnswer.h"
#include "support/Pixels.h"
#include "theme/ThemeText.h"
#include "ui/colourfinder/ColourFinder.h"
#include "ui/common/WindowStyle.h"
#include "ui/editor/EditorWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

using namespace tintwright;
using test::control;
using test::field;
using test::mostPainted;
using test::pickButtonName;
using test::systemColour;
using theme::ThemeField;
using ui::EditorWindow;
namespace Catalogue = theme::ThemeCatalogue;

namespace {

// The line edit that holds a control's text: the box itself, or the edit
// line of a list.
QLineEdit *lineEditOf(QWidget *holder)
{
    // qobject_cast yields null for anything that is not a combo box, so a plain line edit falls
    // through to the cast below.
    if (auto *list = qobject_cast<QComboBox *>(holder))
        return list->lineEdit();
    // Any control that is not a list is taken to be the QLineEdit itself.
    return static_cast<QLineEdit *>(holder);
}

// Replaces the control's whole text as the user's Ctrl+A, Ctrl+V does.
void pasteOver(QWidget *holder, const QString &text)
{
    // The text goes through the system clipboard so paste() follows the user's path, and the
    // editor's handling of pasted text is exercised, not setText.
    QApplication::clipboard()->setText(text);
    // Selecting everything first makes the paste replace the old text instead of inserting at the
    // cursor.
    lineEditOf(holder)->selectAll();
    lineEditOf(holder)->paste();
}

// Counts close requests, to prove that ending the process runs none.
class Bystander : public QWidget
{
public:
    // endProcessRunsNoCloseHandler expects this to stay at 0.
    int closeRequests = 0;

protected:
    // Only counting matters here; the event is neither accepted nor ignored explicitly.
    void closeEvent(QCloseEvent *) override { ++closeRequests; }
};

} // namespace

// Qt Test runs each private slot as a test, calls init before and cleanup after every one, and
// feeds each slot the rows of the _data slot with the same name.
class TestEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void windowShape();
    void initialState();
    void pickButtonStoresIndex_data();
    void pickButtonStoresIndex();
    void typedValuesReadBack_data();
    void typedValuesReadBack();
    void lineBreaksBecomeSpaces_data();
    void lineBreaksBecomeSpaces();
    void everyControlHoldsOneLine();
    void longValuesKeptWhole_data();
    void longValuesKeptWhole();
    void longValueEditedInPlace_data();
    void longValueEditedInPlace();
    void listItemsPickedFromThePopup();
    void quitQuestion_data();
    void quitQuestion();
    void endProcessRunsNoCloseHandler();
    void tabOrder();
    void paintedColours_data();
    void paintedColours();
    void enterPressesFocusedButtonOnly_data();
    void enterPressesFocusedButtonOnly();

private:
    // The window under test, remade by init for each test and again by paintedColours when it
    // switches style.
    EditorWindow *editor = nullptr;
    // Counts calls of the end-process hook, so quitQuestion can see whether the process would have
    // ended without really ending the test run.
    int ends = 0;
};

void TestEditor::initTestCase()
{
    // As the program sets it up at start: the icon, the focus mark.
    ui::setUpApplicationLook();
}

void TestEditor::init()
{
    ends = 0;
    // Reset before the hook is set so each test counts only its own ends.
    app::setEndProcessHook([this] { ++ends; });
    editor = app::show<EditorWindow>();
    // Waiting for exposure lets painting, focus and widget grabs work on a real window.
    QVERIFY(QTest::qWaitForWindowExposed(editor));
}

void TestEditor::cleanup()
{
    app::destroyAll();
    // An empty function drops the lambda that captures this test object.
    app::setEndProcessHook({});
}

void TestEditor::windowShape()
{
    QCOMPARE(editor->objectName(), QStringLiteral("F"));
    QCOMPARE(editor->windowTitle(), QStringLiteral("Tintwright."));
    QCOMPARE(editor->centralWidget()->size(), QSize(600, 642));
    // Equal minimum and maximum sizes mean the window cannot be resized, in line with the missing
    // maximize button.
    QCOMPARE(editor->minimumSize(), editor->maximumSize());
    QVERIFY(editor->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(editor->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(editor->windowIcon().cacheKey(), ui::programIcon().cacheKey());

    struct Item
    {
        const char *menu, *name, *text;
    };
    // Each entry is the menu's object name, the action's object name and the caption it must show.
    const Item items[] = {{"MnF", "MnFh", "Hex Color Finder."},
                          {"MnF", "MnFc", "Compile Into Text"},
                          {"MnF", "CSP", "Choose Startup Picture."},
                          {"MnAbout", "MnAT", "About Tintwright."}};
    for (const Item &item : items) {
        auto *menu = editor->menuBar()->findChild<QMenu *>(QString::fromLatin1(item.menu));
        QVERIFY2(menu, item.menu);
        auto *action = editor->findChild<QAction *>(QString::fromLatin1(item.name));
        QVERIFY2(action, item.name);
        // The action must sit in that very menu, not just anywhere in the window.
        QVERIFY(menu->actions().contains(action));
        QCOMPARE(action->text(), QString::fromLatin1(item.text));
        QVERIFY(action->shortcut().isEmpty());
    }
    QCOMPARE(editor->menuBar()->findChild<QMenu *>("MnF")->title(), QStringLiteral("File"));
    QCOMPARE(editor->menuBar()->findChild<QMenu *>("MnAbout")->title(), QStringLiteral("About"));
}

void TestEditor::paintedColours_data()
{
    QTest::addColumn<QString>("style");
    // An empty style keeps the current one, so this row skips rebuilding the editor.
    QTest::newRow("the system's style") << QString();
    // One more row for each style this platform offers.
    for (const QString &style : QStyleFactory::keys())
        QTest::newRow(qPrintable(style)) << style;
}

// The client area in the system's active border colour, the colour boxes in
// its window colour, and every pick button's face black, whatever the style.
void TestEditor::paintedColours()
{
    QFETCH(QString, style);
    const QString before = QApplication::style()->name();
    // The style is application-wide, so it is put back however the test ends, including an early
    // return from a failed check.
    const auto restore = qScopeGuard([&] { QApplication::setStyle(before); });
    if (!style.isEmpty()) {
        app::destroyAll();
        QApplication::setStyle(style);
        // The editor is rebuilt after the style change so it is created under that style.
        editor = app::show<EditorWindow>();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
    }
    QCOMPARE(mostPainted(editor->centralWidget()),
             systemColour(10 /* COLOR_ACTIVEBORDER */, QPalette::Window));
    QCOMPARE(mostPainted(editor->colourBox(0)), systemColour(5 /* COLOR_WINDOW */, QPalette::Base));
    // The 29 pick buttons, B_0 through B_28.
    for (int index = 0; index < 29; ++index) {
        auto *pick = control<QPushButton>(editor, pickButtonName(index));
        const QImage face = pick->grab().toImage();
        const QColor centre = face.pixelColor(face.rect().center());
        // Only the centre pixel is checked; qGray below 64 out of 255 counts as black, and a
        // failure names the button and the colour found.
        QVERIFY2(qGray(centre.rgb()) < 64, qPrintable(pick->objectName() + QLatin1Char(' ') + centre.name()));
    }
}

void TestEditor::initialState()
{
    int colourLabel = 1;
    // Colour labels are numbered from 1 and font labels from 30, each counter advancing in text
    // order, so the first font field has Label30 whatever colours come before it.
    int fontLabel = 30;
    for (const ThemeField &each : Catalogue::fieldsInTextOrder()) {
        const QString name = QString::fromLatin1(each.controlName);
        QWidget *control = editor->control(each);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(editor->text(each), QString::fromLatin1(each.defaultText));
        QCOMPARE(control->accessibleName(), QString::fromLatin1(each.labelCaption));
        const int number = each.isColour() ? colourLabel++ : fontLabel++;
        auto *label = editor->findChild<QLabel *>(QStringLiteral("Label%1").arg(number));
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->text(), QString::fromLatin1(each.labelCaption));
        // The label must be the control's buddy, not only carry the same caption.
        QCOMPARE(label->buddy(), control);
        if (auto *list = qobject_cast<QComboBox *>(control)) {
            QVERIFY(list->isEditable());
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
            // List items must equal the catalogue's items exactly and in the same order.
            QCOMPARE(items, Catalogue::listItems(each));
        }
    }
    // The Control Text size list offers 1 to 17 but starts at "0".
    auto *size = static_cast<QComboBox *>(editor->control(field("CTFSize")));
    QCOMPARE(size->itemText(0), QStringLiteral("1"));
    // The shown text "0" is not one of the items, since item 0 is already "1".
    QCOMPARE(size->currentText(), QStringLiteral("0"));

    QCOMPARE(control<QLabel>(editor, QStringLiteral("C"))->text(), QStringLiteral("Label48"));
    // The hidden label C holds "Label48" until a pick button stores an index in it.
    QVERIFY(!control<QLabel>(editor, QStringLiteral("C"))->isVisible());
    for (int index = 0; index < 29; ++index) {
        auto *pick = editor->findChild<QPushButton *>(QStringLiteral("B_%1").arg(index));
        QVERIFY(pick);
        QCOMPARE(pick->size(), QSize(10, 23));
        QVERIFY(pick->text().isEmpty());
    }
    // Focus starts on the first colour box.
    QCOMPARE(QApplication::focusWidget(), editor->colourBox(0));
}

void TestEditor::pickButtonStoresIndex_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("caption");
    // With no click, only the menu entry opens the finder and the caption keeps "Label48".
    QTest::newRow("none: menu only") << QList<int>{} << "Label48";
    QTest::newRow("first") << QList<int>{0} << "0";
    QTest::newRow("last") << QList<int>{28} << "28";
    // Two clicks: the caption shows only the later index.
    QTest::newRow("later wins") << QList<int>{3, 17} << "17";
}

void TestEditor::pickButtonStoresIndex()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QString, caption);
    if (clicks.isEmpty())
        control<QAction>(editor, QStringLiteral("MnFh"))->trigger();
    for (int index : clicks)
        QTest::mouseClick(control<QPushButton>(editor, pickButtonName(index)), Qt::LeftButton);
    QCOMPARE(control<QLabel>(editor, QStringLiteral("C"))->text(), caption);
    // The accessor and the hidden caption stay in step.
    QCOMPARE(editor->pickedColourIndex(),
             clicks.isEmpty() ? std::nullopt : std::optional<int>(clicks.last()));
    // Both the menu and the pick buttons must leave a visible ColourFinder.
    QVERIFY(app::existing<ui::ColourFinder>());
    QVERIFY(app::existing<ui::ColourFinder>()->isVisible());
}

void TestEditor::typedValuesReadBack_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::newRow("colour word") << "PC2"
                                 << "red";
    QTest::newRow("hash and digits") << "SRSC"
                                     << "#A1B2C3";
    QTest::newRow("name with spaces") << "WTFN"
                                      << "Times New Roman";
    QTest::newRow("fractional size") << "UTFSize"
                                     << "10.5";
    QTest::newRow("word as style") << "MTFS"
                                   << "bold";
    // "0" is not among CTFSize's items yet still reads back as typed.
    QTest::newRow("size not in list") << "CTFSize"
                                      << "0";
}

void TestEditor::typedValuesReadBack()
{
    QFETCH(QString, control);
    QFETCH(QString, typed);
    const ThemeField &target = field(qPrintable(control));
    QWidget *holder = editor->control(target);
    // Everything is selected first so the typed text replaces the default rather than joining it.
    holder->setFocus();
    if (auto *list = qobject_cast<QComboBox *>(holder))
        list->lineEdit()->selectAll();
    else
        static_cast<QLineEdit *>(holder)->selectAll();
    // Keys go to whatever widget holds focus after setFocus.
    QTest::keyClicks(QApplication::focusWidget(), typed);
    // The text must come back exactly as typed, with no change of case or format.
    QCOMPARE(editor->text(target), typed);
}

void TestEditor::lineBreaksBecomeSpaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("pasted"); // else set by the program
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // CR LF counts as one break and becomes a single space.
    QTest::newRow("CR LF pasted into a colour box") << "PC1" << true << "00FF00\r\nINJECTED_KEY=1"
                                                    << "00FF00 INJECTED_KEY=1";
    QTest::newRow("CR LF set into a colour box") << "SRSC" << false << "00FF00\r\nINJECTED_KEY=1"
                                                 << "00FF00 INJECTED_KEY=1";
    QTest::newRow("bare CR set into a font name") << "WTFN" << false << "a\rb"
                                                  << "a b";
    QTest::newRow("bare LF pasted into a style list") << "CTFS" << true << "a\nb"
                                                      << "a b";
    QTest::newRow("next line pasted into a size list")
        << "SubTFSize" << true << QStringLiteral("a\u0085b") << "a b";
    QTest::newRow("line separator set into a size list")
        << "UTFSize" << false << QStringLiteral("a\u2028b") << "a b";
    QTest::newRow("paragraph separator pasted into a colour box")
        << "THBC" << true << QStringLiteral("a\u2029b") << "a b";
    // Traced: "\r\n\r\n" gives two spaces, "\n\r" is two breaks and also gives two, and the
    // trailing "\r\n" gives one, so the result is "a  b  c ".
    QTest::newRow("each break is one space") << "PC2" << true << "a\r\n\r\nb\n\rc\r\n"
                                             << "a  b  c ";
    // Tab, vertical tab and form feed are not line breaks and are kept.
    QTest::newRow("other control characters stay") << "PC3" << true << "a\tb\x0B\x0C"
                                                   << "a\tb\x0B\x0C";
}

void TestEditor::lineBreaksBecomeSpaces()
{
    QFETCH(QString, control);
    QFETCH(bool, pasted);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const ThemeField &target = field(qPrintable(control));
    // Both the paste path and the program's setText path must replace breaks.
    if (pasted)
        pasteOver(editor->control(target), text);
    else
        editor->setText(target, text);
    QCOMPARE(editor->text(target), expected);
    if (pasted)
        QCOMPARE(lineEditOf(editor->control(target))->cursorPosition(), expected.size());
}

void TestEditor::everyControlHoldsOneLine()
{
    const auto fields = Catalogue::fieldsInTextOrder();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The index makes each injected value distinct.
        const QString injected = QStringLiteral("%1\r\nINJECTED_KEY=1").arg(i);
        // Odd indexes are pasted and even ones set, so both paths cover every kind of control.
        if (i % 2)
            pasteOver(editor->control(fields[i]), injected);
        else
            editor->setText(fields[i], injected);
        QCOMPARE(editor->text(fields[i]), QStringLiteral("%1 INJECTED_KEY=1").arg(i));
    }
    // Each value is one line of the theme text: it keeps its 68 lines.
    const QString text = theme::assembleThemeText(QStringLiteral("1.0"), editor->themeValues());
    QCOMPARE(text.count(QLatin1Char('\n')), 68);
    QCOMPARE(text.count(QLatin1Char('\r')), 68);
    QCOMPARE(text.count(QStringLiteral("\r\n")), 68);
    QVERIFY(!text.contains(QStringLiteral("\nINJECTED_KEY")));
}

void TestEditor::longValuesKeptWhole_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("pasted"); // else set by the program
    QTest::newRow("pasted into a colour box") << "PC1" << true;
    QTest::newRow("set into a colour box") << "SRSC" << false;
    QTest::newRow("pasted into a font name") << "CTFN" << true;
    QTest::newRow("set into a size list") << "MTFSize" << false;
}

void TestEditor::longValuesKeptWhole()
{
    QFETCH(QString, control);
    QFETCH(bool, pasted);
    const ThemeField &target = field(qPrintable(control));
    // Far beyond the 32,767 characters that Qt's boxes take by default.
    QString value = QString(99'999, QLatin1Char('A')) + QLatin1Char('Z');
    if (pasted)
        pasteOver(editor->control(target), value);
    else
        editor->setText(target, value);
    QCOMPARE(editor->text(target), value);
}

void TestEditor::longValueEditedInPlace_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("colour box") << "PC1";
    QTest::newRow("font name") << "CTFN";
    QTest::newRow("style list") << "SubTFS";
    QTest::newRow("size list") << "CTFSize";
}

// Keys on a value far beyond what QLineEdit lays out itself: each edit
// reaches the theme at its place, and undo goes back step by step.
void TestEditor::longValueEditedInPlace()
{
    QFETCH(QString, control);
    const ThemeField &target = field(qPrintable(control));
    QWidget *holder = editor->control(target);
    holder->setFocus();
    // 200,000 characters, ending in 'E' so edits at either end can be told apart.
    const QString value = QString(199'999, QLatin1Char('B')) + QLatin1Char('E');
    QApplication::clipboard()->setText(value);
    // Real Ctrl+A and Ctrl+V key events, unlike pasteOver, which calls the line edit directly.
    QTest::keyClick(holder, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(holder, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor->text(target), value);

    // The cursor is at the end after the paste, so 'Q' is appended; Home and Delete then remove
    // the first 'B', and 'S' is typed in its place at position 0.
    QTest::keyClicks(holder, QStringLiteral("Q"));
    QTest::keyClick(holder, Qt::Key_Home);
    QTest::keyClick(holder, Qt::Key_Delete);
    QTest::keyClicks(holder, QStringLiteral("S"));
    QCOMPARE(editor->text(target), QLatin1Char('S') + value.mid(1) + QLatin1Char('Q'));
    QCOMPARE(lineEditOf(holder)->cursorPosition(), 1);

    QTest::keyClick(holder, Qt::Key_End);
    QTest::keyClick(holder, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(holder, Qt::Key_Left, Qt::ShiftModifier);
    // Two Shift+Left presses from the end select "EQ", and Ctrl+X cuts them, leaving 'S' followed
    // by 199,998 B's.
    QTest::keyClick(holder, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("EQ"));
    QCOMPARE(editor->text(target), QLatin1Char('S') + value.mid(1, value.size() - 2));

    for (const QString &before :
         {QLatin1Char('S') + value.mid(1) + QLatin1Char('Q'), value.mid(1) + QLatin1Char('Q'),
          value + QLatin1Char('Q'), value, QString::fromLatin1(target.defaultText)}) {
        // Five undos walk back one edit each: the cut, the 'S', the Delete, the 'Q', then the
        // paste, which returns the default text.
        QTest::keyClick(holder, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor->text(target), before);
    }
}

void TestEditor::listItemsPickedFromThePopup()
{
    auto *size = static_cast<QComboBox *>(editor->control(field("UTFSize")));
    // No completion: nothing but the popup offers the items.
    QVERIFY(!size->completer());
    size->showPopup();
    QAbstractItemView *items = size->view();
    QVERIFY(QTest::qWaitForWindowExposed(items->window()));
    items->setCurrentIndex(size->model()->index(12, 0));
    // Return in the popup's view picks the current row and closes the popup.
    QTest::keyClick(items, Qt::Key_Return);
    QCOMPARE(editor->text(field("UTFSize")), QStringLiteral("12"));
}

void TestEditor::quitQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("expectedEnds");
    QTest::newRow("yes ends") << int(QMessageBox::Yes) << 1;
    QTest::newRow("no keeps") << int(QMessageBox::No) << 0;
}

void TestEditor::quitQuestion()
{
    QFETCH(int, answer);
    QFETCH(int, expectedEnds);
    // A changed value, checked at the end to show that neither answer resets it.
    editor->setText(field("PC1"), QStringLiteral("3A7F00"));

    // ModalAnswer answers each modal box with the given button and records the boxes it saw.
    test::ModalAnswer answers(static_cast<QMessageBox::StandardButton>(answer));
    editor->close();

    QCOMPARE(answers.boxes.size(), 1);
    QVERIFY(test::isQuitQuestion(answers.boxes.first()));
    // With Yes the hook counted one end in place of ending the test process; with No it counted
    // none.
    QCOMPARE(ends, expectedEnds);
    // Either way the window is not closed one by one: the process ends whole
    // or nothing changes.
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->text(field("PC1")), QStringLiteral("3A7F00"));
}

void TestEditor::endProcessRunsNoCloseHandler()
{
    // With the hook cleared, endProcess must leave the running event loop with code 0.
    app::setEndProcessHook({});
    Bystander other;
    other.show();
    QEventLoop loop;
    // A zero-delay timer fires only once loop.exec has started.
    QTimer::singleShot(0, [] { app::endProcess(); });
    QCOMPARE(loop.exec(), 0);
    // The shown window never received a close event.
    QCOMPARE(other.closeRequests, 0);
}

void TestEditor::tabOrder()
{
    QList<QWidget *> expected;
    for (const ThemeField &each : Catalogue::fieldsInTextOrder())
        expected << editor->control(each);
    // The expected chain is every field control in text order, then every pick button.
    for (int index = 0; index < Catalogue::colourCount; ++index)
        expected << control<QPushButton>(editor, pickButtonName(index));

    QList<QWidget *> seen;
    QWidget *current = expected.first();
    // The 400-step cap stops the walk if the focus chain loops without reaching every expected
    // widget.
    for (int step = 0; step < 400 && seen.size() < expected.size(); ++step) {
        // Only the first visit of each expected widget is kept; labels, inner line edits and other
        // widgets are passed over.
        if (expected.contains(current) && !seen.contains(current))
            seen << current;
        current = current->nextInFocusChain();
    }
    QCOMPARE(seen, expected);
}

void TestEditor::enterPressesFocusedButtonOnly_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter);
}

void TestEditor::enterPressesFocusedButtonOnly()
{
    QFETCH(int, key);
    // A window that would react to Enter itself if the key reached it.
    struct KeyWindow : QWidget
    {
        int keys = 0;
        void keyPressEvent(QKeyEvent *) override { ++keys; }
    } window;
    auto *button = new ui::CommandButton(QStringLiteral("Press"), &window);
    QSignalSpy clicks(button, &QPushButton::clicked);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    QTest::keyClick(button, Qt::Key(key));
    QCOMPARE(clicks.size(), 1);
    // Enter clicked the focused button once and did not travel on to the parent window.
    QCOMPARE(window.keys, 0);

    // The same on the editor's own pick buttons.
    window.close();
    editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor));
    control<QPushButton>(editor, pickButtonName(5))->setFocus();
    QTest::keyClick(control<QPushButton>(editor, pickButtonName(5)), Qt::Key(key));
    // Enter on pick button 5 stores its index just as a click does.
    QCOMPARE(control<QLabel>(editor, QStringLiteral("C"))->text(), QStringLiteral("5"));
}

// QTEST_MAIN builds the QApplication before any test runs, so initTestCase and init can show
// windows.
QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
