/*
 * Drives the theme text window with Qt Test and checks what it shows and does: its fixed layout
 * and File menu, the packager it brings up, focus and key handling, the theme text built on
 * "Compile." or Enter, the bytes "Create Theme" writes, and the exit and close paths. init gives
 * each test a fresh TestFolder, zeroes a counter the end-process hook bumps, and creates the
 * editor window, which the builder reads. cleanup then destroys every window and clears the hook,
 * so every test starts with no windows but the editor. Message boxes are caught and answered by
 * test::ModalAnswer, and the saved file is read back from the folder.
 */
#include "app/App.h"
#include "app/Windows.h"
#include "support/Catalogue.h"
#include "support/Controls.h"
#include "support/ModalAnswer.h"
#include "support/Pixels.h"
#include "support/TestFolder.h"
#include "ui/colourfinder/ColourFinder.h"
#include "ui/common/WindowStyle.h"
#include "ui/editor/EditorWindow.h"
#include "ui/packager/PackagerWindow.h"
#include "ui/themetext/ThemeTextBox.h"
#include "ui/themetext/ThemeTextWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <iterator>
#include <utility>

using namespace tintwright;
using test::contentOf;
using test::control;
using test::field;
using test::mostPainted;
using test::namedCount;
using test::pickButtonName;
using test::systemColour;
using ui::ThemeTextWindow;

namespace {

// The theme text of the editor's initial values, as the file holds it.
QByteArray initialTheme(const char *version)
{
    // QFINDTESTDATA finds the fixture next to the test sources or binary. If it can't be opened,
    // the returned placeholder can never match real text, so the comparison fails instead of the
    // test crashing.
    QFile file(QFINDTESTDATA("fixtures/initial_theme.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return "<missing fixture>";
    // The fixture holds the 1.0 text. initialTheme("1.2") rewrites each "Tintwright 1.0." into
    // "Tintwright 1.2.", which the rows expect when Enter on the window builds the text.
    return file.readAll().replace("Tintwright 1.0.", QByteArray("Tintwright ") + version + ".");
}

// Counts the key presses that reach a widget itself, from its children
// included.
class KeyCounter : public QObject
{
public:
    // Parented to the watched object, so it goes away with it and can also sit on the stack as a
    // const local, as in enterKey.
    explicit KeyCounter(QObject *watched)
        : QObject(watched)
    {
        // The filter is on the watched object alone, so a press is counted only when a key event
        // reaches that object, directly or passed up after a child ignored it.
        watched->installEventFilter(this);
    }
    // Stays 0 when every key went to a child that accepted it.
    int presses = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++presses;
        // Returning false lets every event go on as usual; counting never changes what the window
        // does.
        return false;
    }
};

// Goes through the real clipboard and the box's own paste, so it works like a user's paste and
// also replaces the system clipboard.
void paste(QPlainTextEdit *box, const QString &text)
{
    QApplication::clipboard()->setText(text);
    box->paste();
}

} // namespace

// QtTest runs the private slots in the order declared, each _data slot feeding its test once per
// row, with init before and cleanup after each run.
class TestThemeTextWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void windowShape();
    void loadStepShowsPackagerOnce_data();
    void loadStepShowsPackagerOnce();
    void compileButton();
    void focusOrder();
    void enterKey_data();
    void enterKey();
    void createTheme_data();
    void createTheme();
    void lineBreaksAndSpacesReachTheFile_data();
    void lineBreaksAndSpacesReachTheFile();
    void longLineWrapsAnywhere_data();
    void longLineWrapsAnywhere();
    void editingLongLine_data();
    void editingLongLine();
    void failedSaveShowsOnlySaverMessage();
    void exitEndsWithoutQuestion();
    void closeBox_data();
    void closeBox();
    void compileIntoText_data();
    void compileIntoText();

private:
    // Shows the theme text window as "Compile Into Text" does and waits until
    // it has the keyboard.
    ThemeTextWindow *showActive();

    // Recreated in init; saves are read back from Theme.txt inside it.
    std::unique_ptr<test::TestFolder> folder;
    // How many times the end-process hook fired during the current test; exit and close tests
    // compare it to 0 or 1.
    int ends = 0;
};

// Runs once, before any init.
void TestThemeTextWindow::initTestCase()
{
    // As the program sets it up at start: the icon, the focus mark.
    ui::setUpApplicationLook();
}

// Runs before every test and every data row.
void TestThemeTextWindow::init()
{
    folder = std::make_unique<test::TestFolder>();
    ends = 0;
    // The tests count calls to this hook rather than letting the process end.
    app::setEndProcessHook([this] { ++ends; });
    // The editor exists for the whole run; the builder reads it.
    app::window<ui::EditorWindow>();
}

void TestThemeTextWindow::cleanup()
{
    // Every window goes, so the next test starts with no packager, theme text window or colour
    // finder; loadStepShowsPackagerOnce checks for no packager first.
    app::destroyAll();
    app::setEndProcessHook({});
    // Released only after the windows are destroyed.
    folder.reset();
}

// Focus checks depend on the window being active; without it, QApplication::focusWidget() may be
// null.
ThemeTextWindow *TestThemeTextWindow::showActive()
{
    ThemeTextWindow *compile = app::show<ThemeTextWindow>();
    // Only a warning: a test that needs the focus then fails at its own checks.
    if (!QTest::qWaitForWindowActive(compile))
        qWarning("theme text window not active");
    return compile;
}

// Checks the window's object name, title, size, flags, icon, colours, the three named controls and
// the File menu with its four actions.
void TestThemeTextWindow::windowShape()
{
    ThemeTextWindow *compile = showActive();
    QCOMPARE(compile->objectName(), QStringLiteral("Compile"));
    QCOMPARE(compile->windowTitle(), QStringLiteral("Compile Theme."));
    // The fixed size is on the central widget; minimumSize equal to maximumSize means the window
    // can't be resized.
    QCOMPARE(compile->centralWidget()->size(), QSize(450, 458));
    QCOMPARE(compile->minimumSize(), compile->maximumSize());
    QVERIFY(compile->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(compile->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(compile->windowIcon().cacheKey(), ui::programIcon().cacheKey());
    // The expected ground colour is read from the system through test::systemColour, with
    // QPalette::Window as its second argument.
    const QColor activeBorder = systemColour(10 /* COLOR_ACTIVEBORDER */, QPalette::Window);
    QCOMPARE(mostPainted(compile->centralWidget()), activeBorder);

    // namedCount equal to 1 rules out a second widget with the same object name, which control<>
    // lookups would otherwise make ambiguous.
    QCOMPARE(namedCount(compile, QStringLiteral("TNHL")), 1);
    QCOMPARE(control<QLabel>(compile, QStringLiteral("TNHL"))->text(), QStringLiteral("Theme.txt"));
    QCOMPARE(control<QLabel>(compile, QStringLiteral("TNHL"))->geometry(), QRect(168, 8, 57, 17));
    // The label's ground as the window shows it, not as its palette says.
    const QLabel *fileName = control<QLabel>(compile, QStringLiteral("TNHL"));
    // Grabs the parent and takes the commonest colour inside the label's rectangle, so a
    // transparent label passes only if what shows through is the active border colour.
    QCOMPARE(test::commonestColour(fileName->parentWidget()->grab().toImage(), fileName->geometry()),
             activeBorder);
    QVERIFY(control<QLabel>(compile, QStringLiteral("TNHL"))->isVisible());
    QCOMPARE(control<QLabel>(compile, QStringLiteral("TNHL"))->focusPolicy(), Qt::NoFocus);

    QCOMPARE(namedCount(compile, QStringLiteral("Go")), 1);
    QCOMPARE(control<QPushButton>(compile, QStringLiteral("Go"))->text(), QStringLiteral("Compile."));
    QCOMPARE(control<QPushButton>(compile, QStringLiteral("Go"))->geometry(), QRect(384, 8, 57, 17));
    QVERIFY(control<QPushButton>(compile, QStringLiteral("Go"))->isVisible());
    QVERIFY(control<QPushButton>(compile, QStringLiteral("Go"))->isEnabled());

    QCOMPARE(namedCount(compile, QStringLiteral("C")), 1);
    QVERIFY(!control<QPlainTextEdit>(compile, QStringLiteral("C"))->isVisible());
    QVERIFY(control<QPlainTextEdit>(compile, QStringLiteral("C"))->toPlainText().isEmpty());
    QCOMPARE(control<QPlainTextEdit>(compile, QStringLiteral("C"))->geometry(), QRect(7, 32, 433, 409));
    QCOMPARE(control<QPlainTextEdit>(compile, QStringLiteral("C"))->palette().color(QPalette::Base),
             QColor(0xE0, 0xE0, 0xE0));
    QCOMPARE(control<QPlainTextEdit>(compile, QStringLiteral("C"))->verticalScrollBarPolicy(),
             Qt::ScrollBarAlwaysOn);
    QVERIFY(!control<QPlainTextEdit>(compile, QStringLiteral("C"))->isReadOnly());

    // With C hidden, Go starts with the focus.
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(compile, QStringLiteral("Go")));

    // The menu is found by object name, then its title and its place as the bar's only action are
    // checked.
    auto *file = compile->menuBar()->findChild<QMenu *>(QStringLiteral("File"));
    QVERIFY(file);
    QCOMPARE(file->title(), QStringLiteral("File"));
    QCOMPARE(compile->menuBar()->actions(), QList<QAction *>{file->menuAction()});
    QCOMPARE(file->actions(), (QList<QAction *>{control<QAction>(compile, QStringLiteral("FlSave")),
                                                control<QAction>(compile, QStringLiteral("SPP")),
                                                control<QAction>(compile, QStringLiteral("exit")),
                                                control<QAction>(compile, QStringLiteral("TPV"))}));
    // One row for each action: its object name, text, enabled state; none has a shortcut. Only
    // "Startup Pic Preview" starts disabled.
    struct Item
    {
        QAction *action;
        const char *name, *text;
        bool enabled;
    };
    const Item items[] = {
        {control<QAction>(compile, QStringLiteral("FlSave")), "FlSave", "Create Theme", true},
        {control<QAction>(compile, QStringLiteral("SPP")), "SPP", "Startup Pic Preview", false},
        {control<QAction>(compile, QStringLiteral("exit")), "exit", "Exit", true},
        {control<QAction>(compile, QStringLiteral("TPV")), "TPV", "Theme &Preview", true}};
    for (const Item &item : items) {
        QCOMPARE(namedCount(compile, QString::fromLatin1(item.name)), 1);
        QCOMPARE(item.action->text(), QString::fromLatin1(item.text));
        QCOMPARE(item.action->isEnabled(), item.enabled);
        QVERIFY(item.action->shortcut().isEmpty());
    }
}

// Row one creates the window through app::show; row two through app::window, which leaves it
// hidden.
void TestThemeTextWindow::loadStepShowsPackagerOnce_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("created to be shown") << true;
    QTest::newRow("created hidden by another window") << false;
}

// Creating the theme text window shows the packager whether or not the window itself is shown, and
// a closed packager is not made again.
void TestThemeTextWindow::loadStepShowsPackagerOnce()
{
    QFETCH(bool, shown);
    QVERIFY(!app::existing<ui::PackagerWindow>());
    // show and window both return the single instance that app keeps for the type.
    ThemeTextWindow *compile = shown ? app::show<ThemeTextWindow>() : app::window<ThemeTextWindow>();
    QCOMPARE(compile->isVisible(), shown);
    auto *packager = app::existing<ui::PackagerWindow>();
    QVERIFY(packager);
    // Visible even in the hidden row: making the window is enough.
    QVERIFY(packager->isVisible());
    // The load step builds nothing.
    QVERIFY(!control<QPlainTextEdit>(compile, QStringLiteral("C"))->isVisible());
    QVERIFY(control<QPlainTextEdit>(compile, QStringLiteral("C"))->toPlainText().isEmpty());

    // The user closes the packager for good; showing this window again does
    // not bring it back.
    packager->close();
    // Runs pending deleteLater calls so a packager deleted on close is really gone before
    // app::existing is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!app::existing<ui::PackagerWindow>());
    // show hands back the same window, and showing it again doesn't create a packager.
    QCOMPARE(app::show<ThemeTextWindow>(), compile);
    QVERIFY(!app::existing<ui::PackagerWindow>());
}

// Clicking Go replaces whatever C holds with the built text, shows C, hides Go and moves the focus
// to C.
void TestThemeTextWindow::compileButton()
{
    ThemeTextWindow *compile = showActive();
    // Set before the click so the check below proves the built text overwrites it rather than
    // being appended.
    control<QPlainTextEdit>(compile, QStringLiteral("C"))
        ->setPlainText(QStringLiteral("the user's own text"));
    QTest::mouseClick(control<QPushButton>(compile, QStringLiteral("Go")), Qt::LeftButton);

    QVERIFY(control<QPlainTextEdit>(compile, QStringLiteral("C"))->isVisible());
    QVERIFY(!control<QPushButton>(compile, QStringLiteral("Go"))->isVisible());
    // Compared as local 8-bit bytes, the same form the fixture has on disk.
    QCOMPARE(compile->themeText().toLocal8Bit(), initialTheme("1.0"));
    // C shows the text line by line, and takes the focus from the hidden
    // button.
    QCOMPARE(control<QPlainTextEdit>(compile, QStringLiteral("C"))->document()->blockCount(), 69);
    QCOMPARE(control<QPlainTextEdit>(compile, QStringLiteral("C"))->document()->findBlockByNumber(1).text(),
             QStringLiteral("# Theme Created With Tintwright 1.0."));
    QCOMPARE(QApplication::focusWidget(), control<QPlainTextEdit>(compile, QStringLiteral("C")));
}

// After Enter on the window, both C and Go are visible, and Tab cycles between just those two; the
// NoFocus label is skipped.
void TestThemeTextWindow::focusOrder()
{
    ThemeTextWindow *compile = showActive();
    // Enter on the window shows C and keeps Go: both take the focus, C first.
    compile->focusWidget()->clearFocus();
    QTest::keyClick(compile->windowHandle(), Qt::Key_Return);
    QVERIFY(control<QPlainTextEdit>(compile, QStringLiteral("C"))->isVisible() &&
            control<QPushButton>(compile, QStringLiteral("Go"))->isVisible());
    control<QPlainTextEdit>(compile, QStringLiteral("C"))->setFocus();
    const QString text = control<QPlainTextEdit>(compile, QStringLiteral("C"))->toPlainText();

    QList<QWidget *> seen;
    // Three Tabs starting from C give Go, C, Go, showing the cycle has exactly two stops.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(compile->windowHandle(), Qt::Key_Tab);
        seen << QApplication::focusWidget();
    }
    QCOMPARE(seen, (QList<QWidget *>{control<QPushButton>(compile, QStringLiteral("Go")),
                                     control<QPlainTextEdit>(compile, QStringLiteral("C")),
                                     control<QPushButton>(compile, QStringLiteral("Go"))}));
    // Tab moves on; it types nothing into C.
    QCOMPARE(control<QPlainTextEdit>(compile, QStringLiteral("C"))->toPlainText(), text);
}

// Each row sets whether Go was clicked first, where the focus is ("window" means none), the key
// and modifiers, the bytes expected from themeText and whether Go stays visible.
void TestThemeTextWindow::enterKey_data()
{
    QTest::addColumn<bool>("compiledFirst");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QByteArray>("expected"); // empty: C stays hidden and empty
    QTest::addColumn<bool>("goVisible");

    // Modifiers travel as ints so they fit a QTest column; enterKey turns them back into
    // Qt::KeyboardModifiers.
    const int none = Qt::NoModifier;
    QTest::newRow("Enter on the window")
        << false << "window" << int(Qt::Key_Return) << none << initialTheme("1.2") << true;
    QTest::newRow("keypad Enter with Ctrl on the window")
        << false << "window" << int(Qt::Key_Enter) << int(Qt::KeypadModifier | Qt::ControlModifier)
        << initialTheme("1.2") << true;
    QTest::newRow("Shift+Enter on the window")
        << false << "window" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << initialTheme("1.2") << true;
    QTest::newRow("another key on the window")
        << false << "window" << int(Qt::Key_A) << none << QByteArray() << true;
    QTest::newRow("Enter on the focused Go presses it")
        << false << "Go" << int(Qt::Key_Return) << none << initialTheme("1.0") << false;
    // The cursor is moved to the start first, so Enter in C adds a line break before the built
    // text, which shows up as a leading CRLF.
    const QByteArray newLine = "\r\n" + initialTheme("1.0");
    QTest::newRow("Enter in C is a new line")
        << true << "C" << int(Qt::Key_Return) << none << newLine << false;
    QTest::newRow("Ctrl+Enter in C is a new line")
        << true << "C" << int(Qt::Key_Return) << int(Qt::ControlModifier) << newLine << false;
    QTest::newRow("Alt+Enter in C is a new line")
        << true << "C" << int(Qt::Key_Return) << int(Qt::AltModifier) << newLine << false;
    QTest::newRow("Meta+Enter in C is a new line")
        << true << "C" << int(Qt::Key_Return) << int(Qt::MetaModifier) << newLine << false;
    QTest::newRow("Ctrl+Shift+Enter in C is a new line")
        << true << "C" << int(Qt::Key_Return) << int(Qt::ControlModifier | Qt::ShiftModifier) << newLine
        << false;
    QTest::newRow("keypad Enter with Ctrl in C is a new line")
        << true << "C" << int(Qt::Key_Enter) << int(Qt::KeypadModifier | Qt::ControlModifier) << newLine
        << false;
    QTest::newRow("Escape in C stays in C")
        << true << "C" << int(Qt::Key_Escape) << none << initialTheme("1.0") << false;
    QTest::newRow("F5 with Alt in C stays in C")
        << true << "C" << int(Qt::Key_F5) << int(Qt::AltModifier) << initialTheme("1.0") << false;
    // With C already filled, Enter on the window builds again, giving the 1.2 text and leaving Go
    // hidden.
    QTest::newRow("Enter on the window after Compile. rebuilds")
        << true << "window" << int(Qt::Key_Return) << none << initialTheme("1.2") << false;
}

// Sets up the focus, sends one key to the window as the system would, then checks C, Go and the
// text, and for C rows that the window got no press and that Ctrl+Z undoes it.
void TestThemeTextWindow::enterKey()
{
    QFETCH(bool, compiledFirst);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QByteArray, expected);
    QFETCH(bool, goVisible);
    ThemeTextWindow *compile = showActive();
    if (compiledFirst) {
        control<QPushButton>(compile, QStringLiteral("Go"))->click();
        // Only done after a click on Go; the key then acts at the start of the text.
        control<QPlainTextEdit>(compile, QStringLiteral("C"))->moveCursor(QTextCursor::Start);
    }
    if (focus == QLatin1String("window")) {
        // Clearing the focus makes the window handle deliver the key to the window object itself.
        compile->focusWidget()->clearFocus();
        QCOMPARE(QApplication::focusWidget(), nullptr);
    } else {
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    }

    // Delivered as the system delivers it: to whatever has the keyboard.
    const KeyCounter window(compile);
    // Sent to the window handle, so Qt routes it to the focus widget, or to the window when there
    // is none.
    QTest::keyClick(compile->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // An empty expected value stands for "C stays hidden", as the column comment says.
    QCOMPARE(control<QPlainTextEdit>(compile, QStringLiteral("C"))->isVisible(), !expected.isEmpty());
    QCOMPARE(compile->themeText().toLocal8Bit(), expected);
    QCOMPARE(control<QPushButton>(compile, QStringLiteral("Go"))->isVisible(), goVisible);
    if (focus == QLatin1String("C")) {
        // Nothing typed in C reaches the window, whatever the modifiers, and
        // the edit can be taken back.
        QCOMPARE(window.presses, 0);
        // For the Enter rows this removes the line break again. For Escape and F5 it leaves the
        // text unchanged, which is also 1.0.
        QTest::keyClick(compile->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(compile->themeText().toLocal8Bit(), initialTheme("1.0"));
    }
}

// Row one saves before any build; row two builds, types two lines at the end and saves twice.
void TestThemeTextWindow::createTheme_data()
{
    QTest::addColumn<bool>("compiled");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("saves");
    QTest::addColumn<QByteArray>("expected");

    // An empty C still writes one CRLF: every saved line ends with CRLF, including the last.
    QTest::newRow("before Compile.") << false << false << 1 << QByteArray("\r\n");
    // Two saves give the text twice, so each save adds to Theme.txt rather than replacing it.
    const QByteArray edited = initialTheme("1.0") + "Edited\r\nline\r\n";
    QTest::newRow("edited text, saved twice") << true << true << 2 << edited + edited;
}

// Saves through the FlSave action, then checks the file bytes, one "File Saved" box per save, and
// that C is unchanged.
void TestThemeTextWindow::createTheme()
{
    QFETCH(bool, compiled);
    QFETCH(bool, edited);
    QFETCH(int, saves);
    QFETCH(QByteArray, expected);
    ThemeTextWindow *compile = showActive();
    if (compiled)
        QTest::mouseClick(control<QPushButton>(compile, QStringLiteral("Go")), Qt::LeftButton);
    if (edited) {
        control<QPlainTextEdit>(compile, QStringLiteral("C"))->moveCursor(QTextCursor::End);
        QTest::keyClicks(control<QPlainTextEdit>(compile, QStringLiteral("C")), QStringLiteral("Edited"));
        QTest::keyClick(control<QPlainTextEdit>(compile, QStringLiteral("C")), Qt::Key_Return);
        QTest::keyClicks(control<QPlainTextEdit>(compile, QStringLiteral("C")), QStringLiteral("line"));
    }
    // Taken before saving, to prove later that saving didn't touch C.
    const QString shown = control<QPlainTextEdit>(compile, QStringLiteral("C"))->toPlainText();

    // Catches each message box the save raises and answers it, recording title, text, icon and
    // buttons.
    test::ModalAnswer answers;
    for (int i = 0; i < saves; ++i)
        control<QAction>(compile, QStringLiteral("FlSave"))->trigger();

    // The saver writes into the test folder, which stands in for the program's own folder.
    QCOMPARE(contentOf(folder->file(QStringLiteral("Theme.txt"))), expected);
    // One box per save, no more.
    QCOMPARE(answers.boxes.size(), saves);
    for (const test::SeenBox &box : answers.boxes) {
        QCOMPARE(box.title, QStringLiteral("File Saved"));
        QCOMPARE(box.text, QStringLiteral("Theme Was saved as Theme.txt in the same folder as this program. "
                                          "Thanks for using this Tintwright."));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // C keeps its text and its visibility, so an unbuilt window stays with C hidden.
    QCOMPARE(control<QPlainTextEdit>(compile, QStringLiteral("C"))->toPlainText(), shown);
    QCOMPARE(control<QPlainTextEdit>(compile, QStringLiteral("C"))->isVisible(), compiled);
}

// The steps run on an emptied C; each row gives the exact bytes the saved file must hold.
void TestThemeTextWindow::lineBreaksAndSpacesReachTheFile_data()
{
    // Each step pastes its text, or types Enter or Shift+Enter.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("no-break space stays one")
        << QStringList{QStringLiteral("a\u00A0b")} << QByteArray("a\xA0\x62\r\n");
    QTest::newRow("Enter and Shift+Enter")
        << QStringList{"a", "<Enter>", "b", "<Shift+Enter>", "c"} << QByteArray("a\r\nb\r\nc\r\n");
    QTest::newRow("pasted CR LF, CR, LF and separators")
        << QStringList{QStringLiteral("1\r\n2\r3\n4\u20285\u20296")}
        << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    QTest::newRow("tabs and spaces as they are") << QStringList{"\ta  b \t"} << QByteArray("\ta  b \t\r\n");
}

// Builds, empties C, runs the steps, saves once, and checks the file and that C's document is left
// exactly as it was.
void TestThemeTextWindow::lineBreaksAndSpacesReachTheFile()
{
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, expected);
    ThemeTextWindow *compile = showActive();
    QTest::mouseClick(control<QPushButton>(compile, QStringLiteral("Go")), Qt::LeftButton);
    auto *box = control<QPlainTextEdit>(compile, QStringLiteral("C"));
    // Select all and Delete empty C, so only the pasted or typed steps reach the file.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QString &step : steps) {
        if (step == QLatin1String("<Enter>"))
            QTest::keyClick(box, Qt::Key_Return);
        else if (step == QLatin1String("<Shift+Enter>"))
            QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
        else
            paste(box, step);
    }
    // toRawText keeps the document's own separators, unlike toPlainText, so any change saving made
    // to the breaks would show.
    const QString shown = box->document()->toRawText();

    test::ModalAnswer answers;
    control<QAction>(compile, QStringLiteral("FlSave"))->trigger();

    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes.first().title, QStringLiteral("File Saved"));
    QCOMPARE(contentOf(folder->file(QStringLiteral("Theme.txt"))), expected);
    // Saving changed nothing in C's document, not even its separator characters.
    QCOMPARE(box->document()->toRawText(), shown);
}

// One run of a single digit with no spaces goes into C either by pasting or through the editor's
// PC1 field before building.
void TestThemeTextWindow::longLineWrapsAnywhere_data()
{
    QTest::addColumn<bool>("pasted"); // else built from a colour value
    QTest::addColumn<int>("length");
    // Long enough that word wrapping them took seconds.
    QTest::newRow("pasted into C") << true << 200'000;
    // The built case is shorter; the run still fills one line of the built text.
    QTest::newRow("built from a colour value") << false << 30'000;
}

// While such a line is in C, the whole box wraps anywhere; every character stays; wrapping follows
// the viewport; once the line is gone the box returns to word wrapping.
void TestThemeTextWindow::longLineWrapsAnywhere()
{
    QFETCH(bool, pasted);
    QFETCH(int, length);
    // No spaces, so word wrapping finds no break and has to fall back to breaking anywhere.
    const QString run(length, QLatin1Char('7'));
    ThemeTextWindow *compile = showActive();
    auto *box = control<QPlainTextEdit>(compile, QStringLiteral("C"));
    // Ordinary text wraps where a space is.
    QCOMPARE(box->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (!pasted)
        app::window<ui::EditorWindow>()->setText(field("PC1"), run);
    QTest::mouseClick(control<QPushButton>(compile, QStringLiteral("Go")), Qt::LeftButton);
    const QString built = compile->themeText();
    if (pasted) {
        box->moveCursor(QTextCursor::End);
        paste(box, run);
    }
    // Lets work queued by the paste or the build run before the checks.
    QCoreApplication::processEvents();

    // Every character is there, the line wraps at the box's edge, and C
    // keeps its one vertical scroll bar.
    if (pasted)
        QCOMPARE(compile->themeText(), built + run);
    else
        QCOMPARE(built.split(QStringLiteral("\r\n")).value(6), QStringLiteral("PRIMARY1_COLOR=#") + run);
    // The line may be held in several blocks; together they wrap it.
    int lines = 0;
    // Only blocks holding at least 100 digits in a row are counted, so the short built lines are
    // skipped.
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        if (!block.text().contains(QString(100, QLatin1Char('7'))))
            continue;
        // Laid out, as when it is scrolled into view.
        box->document()->documentLayout()->blockBoundingRect(block);
        lines += block.layout()->lineCount();
        QVERIFY(block.layout()->lineAt(0).naturalTextWidth() <= box->viewport()->width());
    }
    // For 200 000 digits this needs more than 1 000 wrapped lines, for 30 000 more than 150: the
    // run is really wrapped.
    QVERIFY(lines > length / 200);
    // Wrapping to the widget width, with the horizontal bar always off, keeps the line inside the
    // box.
    QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The cheap layout, for the whole box while such a line is in it.
    QCOMPARE(box->wordWrapMode(), QTextOption::WrapAnywhere);

    // Once the line is gone, words wrap at spaces again.
    if (pasted) {
        // Undoing the paste removes the run, and themeText goes back to the built text.
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(compile->themeText(), built);
    } else {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
    }
    QCOMPARE(box->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// Places the cursor by counting Left presses from the end, then types, deletes, breaks, moves,
// pastes, undoes, copies or cuts where head and tail meet.
void TestThemeTextWindow::editingLongLine_data()
{
    // C holds a long line without a space, `head` + `tail`, and a short one,
    // "next". Keys are typed after the cursor has gone `left` characters back
    // from the end. `head` is as long as a whole number of the parts that C
    // lays out each on its own, so that the keys act where two parts meet.
    QTest::addColumn<int>("left");
    QTest::addColumn<QStringList>("keys"); // a key's name in <>, else text typed or pasted
    // The text saved: "[" stands for `head`, "]" for `tail`, "<" for `head`
    // without its last character "-", ">" for `tail` without its first "+".
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("copied"); // the clipboard afterwards, when it is to be checked

    // From the end of "…tail\nnext": 4 for "next", 1 for the break and 200 for tail bring the
    // cursor to the join between head and tail.
    const int atTail = 4 + 1 + 200;
    // 5 presses stop right after tail, at the end of the long line.
    QTest::newRow("a key at the end of the line") << 5 << QStringList{"x"} << "[]x\r\nnext"
                                                  << "";
    QTest::newRow("a key in the line") << atTail << QStringList{"x"} << "[x]\r\nnext"
                                       << "";
    QTest::newRow("Backspace") << atTail << QStringList{"<Backspace>"} << "<]\r\nnext"
                               << "";
    QTest::newRow("Delete") << atTail << QStringList{"<Delete>"} << "[>\r\nnext"
                            << "";
    QTest::newRow("Enter") << atTail << QStringList{"<Enter>"} << "[\r\n]\r\nnext"
                           << "";
    // Left puts the cursor before head's last "-", so x lands between "<" and "-".
    QTest::newRow("Left, then a key") << atTail << QStringList{"<Left>", "x"} << "<x-]\r\nnext"
                                      << "";
    QTest::newRow("Right, then a key") << atTail << QStringList{"<Right>", "x"} << "[+x>\r\nnext"
                                       << "";
    QTest::newRow("a line break pasted") << atTail << QStringList{"<Paste>p\nq"} << "[p\r\nq]\r\nnext"
                                         << "";
    QTest::newRow("Backspace taken back") << atTail << QStringList{"<Backspace>", "<Undo>"} << "[]\r\nnext"
                                          << "";
    // Left then two Shift+Right select head's "-" and tail's "+", so the copy holds "-+" while the
    // text stays whole.
    QTest::newRow("a selection across copied")
        << atTail << QStringList{"<Left>", "<Shift+Right>", "<Shift+Right>", "<Copy>"} << "[]\r\nnext"
        << "-+";
    QTest::newRow("a selection across cut")
        << atTail << QStringList{"<Left>", "<Shift+Right>", "<Shift+Right>", "<Cut>"} << "<>\r\nnext"
        << "-+";
    // Delete at the end of the long line removes the line break, joining "next" onto it.
    QTest::newRow("Delete at the end of the line") << 5 << QStringList{"<Delete>"} << "[]next"
                                                   << "";
    // 4 presses reach the start of "next"; Backspace there joins the two lines as Delete does
    // above.
    QTest::newRow("Backspace at the start of the next line") << 4 << QStringList{"<Backspace>"} << "[]next"
                                                             << "";
}

// Builds head and tail from cycling letters, replaces all of C with them plus "next", moves left,
// runs the keys, expands the shorthand in expected and compares it with themeText.
void TestThemeTextWindow::editingLongLine()
{
    QFETCH(int, left);
    QFETCH(QStringList, keys);
    QFETCH(QString, expected);
    QFETCH(QString, copied);
    // Characters that differ from their neighbours, so that one lost, doubled
    // or moved shows.
    QString head;
    // Together with the "-" below, head is exactly 5 × LongestPiece characters long, a whole
    // number of pieces.
    for (int index = 0; index < 5 * ui::ThemeTextBox::LongestPiece - 1; ++index)
        head += QLatin1Char(char('a' + index % 26));
    // head ends in "-" and tail starts with "+", marks that stand out against the letters around
    // them.
    head += QLatin1Char('-');
    QString tail = QStringLiteral("+");
    for (int index = 0; index < 199; ++index)
        tail += QLatin1Char(char('A' + index % 26));
    ThemeTextWindow *compile = showActive();
    QTest::mouseClick(control<QPushButton>(compile, QStringLiteral("Go")), Qt::LeftButton);
    auto *box = control<QPlainTextEdit>(compile, QStringLiteral("C"));
    box->selectAll();
    // Select all first, so the paste replaces the built text entirely.
    paste(box, head + tail + QStringLiteral("\nnext"));
    // The count comes from the row: 205 reaches the head–tail join, 5 the end of the long line, 4
    // the start of "next".
    for (int step = 0; step < left; ++step)
        QTest::keyClick(box, Qt::Key_Left);

    // Named keys map to a key and modifiers. An entry found here is pressed, "<Paste>" entries go
    // through the clipboard, and anything else is typed character by character.
    const std::pair<const char *, std::pair<Qt::Key, Qt::KeyboardModifiers>> named[] = {
        {"<Backspace>", {Qt::Key_Backspace, Qt::NoModifier}},
        {"<Delete>", {Qt::Key_Delete, Qt::NoModifier}},
        {"<Enter>", {Qt::Key_Return, Qt::NoModifier}},
        {"<Left>", {Qt::Key_Left, Qt::NoModifier}},
        {"<Right>", {Qt::Key_Right, Qt::NoModifier}},
        {"<Shift+Right>", {Qt::Key_Right, Qt::ShiftModifier}},
        {"<Undo>", {Qt::Key_Z, Qt::ControlModifier}},
        {"<Copy>", {Qt::Key_C, Qt::ControlModifier}},
        {"<Cut>", {Qt::Key_X, Qt::ControlModifier}}};
    for (const QString &key : keys) {
        const auto found = std::find_if(std::begin(named), std::end(named),
                                        [&](const auto &entry) { return key == QLatin1String(entry.first); });
        // mid(7) removes the 7 characters of "<Paste>" and pastes the rest, line break included.
        if (found != std::end(named))
            QTest::keyClick(box, found->second.first, found->second.second);
        else if (key.startsWith(QLatin1String("<Paste>")))
            paste(box, key.mid(7));
        else
            QTest::keyClicks(box, key);
    }

    // head and tail contain no bracket or angle characters, so later replacements can't affect
    // earlier ones.
    expected.replace(QLatin1Char('['), head);
    expected.replace(QLatin1Char(']'), tail);
    expected.replace(QLatin1Char('<'), head.chopped(1));
    expected.replace(QLatin1Char('>'), tail.mid(1));
    QCOMPARE(compile->themeText(), expected);
    // Only the copy and cut rows set copied; the others leave the clipboard unchecked.
    if (!copied.isEmpty())
        QCOMPARE(QApplication::clipboard()->text(), copied);
}

// A save that can't open its file shows one "Error" box and no "File Saved" box, keeps C's text
// and leaves FlSave enabled.
void TestThemeTextWindow::failedSaveShowsOnlySaverMessage()
{
    // A folder named Theme.txt takes the file's place, so opening it for writing fails.
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("Theme.txt")));
    ThemeTextWindow *compile = showActive();
    QTest::mouseClick(control<QPushButton>(compile, QStringLiteral("Go")), Qt::LeftButton);

    test::ModalAnswer answers;
    // ModalAnswer records every box, so a "File Saved" box after the error would push the count
    // past 1.
    control<QAction>(compile, QStringLiteral("FlSave"))->trigger();

    // Exactly one box: the error, nothing more.
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes.first().title, QStringLiteral("Error"));
    QVERIFY(answers.boxes.first().text.startsWith(QStringLiteral("Error ")));
    // C's text survives the failure, and FlSave remains enabled for another try.
    QCOMPARE(compile->themeText().toLocal8Bit(), initialTheme("1.0"));
    QVERIFY(control<QAction>(compile, QStringLiteral("FlSave"))->isEnabled());
}

// The exit action ends the process once without asking anything.
void TestThemeTextWindow::exitEndsWithoutQuestion()
{
    ThemeTextWindow *compile = showActive();
    test::ModalAnswer answers;
    // The hook counts this, and no box is shown.
    control<QAction>(compile, QStringLiteral("exit"))->trigger();
    QCOMPARE(ends, 1);
    QCOMPARE(answers.boxes.size(), 0);
}

// The answer given to the close question, and how many process ends it should lead to.
void TestThemeTextWindow::closeBox_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("expectedEnds");
    QTest::newRow("yes ends") << int(QMessageBox::Yes) << 1;
    QTest::newRow("no keeps the window and its text") << int(QMessageBox::No) << 0;
}

// Closing the filled window asks the quit question once. Yes ends the process, No doesn't; either
// way the window, its instance and its text stay.
void TestThemeTextWindow::closeBox()
{
    QFETCH(int, answer);
    QFETCH(int, expectedEnds);
    ThemeTextWindow *compile = showActive();
    QTest::mouseClick(control<QPushButton>(compile, QStringLiteral("Go")), Qt::LeftButton);
    QTest::keyClicks(control<QPlainTextEdit>(compile, QStringLiteral("C")), QStringLiteral("typed "));
    const QString text = control<QPlainTextEdit>(compile, QStringLiteral("C"))->toPlainText();

    // Answers the quit question with this row's button.
    test::ModalAnswer answers(static_cast<QMessageBox::StandardButton>(answer));
    // close() goes through the window's close handling, which raises the question.
    compile->close();

    QCOMPARE(answers.boxes.size(), 1);
    QVERIFY(test::isQuitQuestion(answers.boxes.first()));
    // Yes bumps the counter once; No leaves it at 0.
    QCOMPARE(ends, expectedEnds);
    // Never closed on its own: the process ends whole, or nothing changes.
    QVERIFY(compile->isVisible());
    QCOMPARE(app::existing<ThemeTextWindow>(), compile);
    QCOMPARE(control<QPlainTextEdit>(compile, QStringLiteral("C"))->toPlainText(), text);
}

// The colour finder is open in one row and never created in the other.
void TestThemeTextWindow::compileIntoText_data()
{
    QTest::addColumn<bool>("finderOpen");
    QTest::newRow("colour finder open") << true;
    QTest::newRow("colour finder never opened") << false;
}

// The editor's MnFc action shows the theme text window and the packager and hides the editor and
// an open colour finder; the hidden editor's fields still feed the build.
void TestThemeTextWindow::compileIntoText()
{
    QFETCH(bool, finderOpen);
    ui::EditorWindow *editor = app::show<ui::EditorWindow>();
    // Triggering MnFh creates the colour finder, as the existence check below shows.
    if (finderOpen)
        control<QAction>(editor, QStringLiteral("MnFh"))->trigger();
    editor->setText(field("PC1"), QStringLiteral("3A7F00"));
    editor->setText(field("WTFN"), QStringLiteral("Times New Roman"));

    // Triggered on the editor; the theme text window it brings up is looked up afterwards through
    // app::existing.
    control<QAction>(editor, QStringLiteral("MnFc"))->trigger();

    auto *compile = app::existing<ThemeTextWindow>();
    QVERIFY(compile);
    QVERIFY(compile->isVisible());
    QVERIFY(!editor->isVisible());
    // MnFc never creates a colour finder; it only hides one that already exists.
    QCOMPARE(app::existing<ui::ColourFinder>() != nullptr, finderOpen);
    if (finderOpen)
        QVERIFY(!app::existing<ui::ColourFinder>()->isVisible());
    QVERIFY(app::existing<ui::PackagerWindow>());
    QVERIFY(app::existing<ui::PackagerWindow>()->isVisible());

    // The hidden editor still feeds the builder.
    QTest::mouseClick(control<QPushButton>(compile, QStringLiteral("Go")), Qt::LeftButton);
    // In the built text, line index 6 holds PRIMARY1_COLOR and index 60 WINDOW_TITLE_FONT_NAME,
    // filled from the PC1 and WTFN fields.
    const QStringList lines = compile->themeText().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(6), QStringLiteral("PRIMARY1_COLOR=#3A7F00"));
    QCOMPARE(lines.value(60), QStringLiteral("WINDOW_TITLE_FONT_NAME=Times New Roman"));
}

// Creates the QApplication these widget tests need and runs every slot.
QTEST_MAIN(TestThemeTextWindow)
#include "tst_themetextwindow.moc"
