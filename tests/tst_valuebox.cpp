// The value box beyond the length at which it edits and shows a value itself:
// it must do what QLineEdit does with the same text, key for key and pixel
// for pixel, and below that length it must be QLineEdit.

#include "ui/common/ValueBox.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QTest>

#include <limits>

using tintwright::ui::ValueBox;

namespace {

// Words to step over and to find again: "w0 w1 w2 ...".
QString words(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("w%1 ").arg(i);
    return text;
}

const QString longText = words(3000);
const QString shortText = words(12);
// Characters of the long value that QLineEdit gets to show the same part.
constexpr int kept = 300;

// Keys as written in a menu ("Home", "Shift+Left", "Ctrl+Z"), with a count
// before a key that is pressed several times ("3*Right") and text to type
// between single quotes.
QTestEventList keys(const char *script)
{
    QTestEventList events;
    for (const QString &token : QString::fromLatin1(script).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token.startsWith(QLatin1Char('\''))) {
            events.addKeyClicks(token.mid(1, token.size() - 2));
            continue;
        }
        const qsizetype star = token.indexOf(QLatin1Char('*'));
        const int count = star < 0 ? 1 : token.left(star).toInt();
        const QKeyCombination key = QKeySequence(token.mid(star + 1))[0];
        // A misspelt key would press nothing, on both boxes alike.
        if (key.toCombined() == 0)
            qFatal("unknown key %s", qPrintable(token));
        for (int i = 0; i < count; ++i)
            events.addKeyClick(key.key(), key.keyboardModifiers());
    }
    return events;
}

QLineEdit *plainLineEdit(const QString &text)
{
    auto *box = new QLineEdit;
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setText(text);
    return box;
}

struct Outcome
{
    QString text;
    int cursor = 0;
    QString selected;
    QString clipboard;
};

Outcome run(QLineEdit *box, QTestEventList events)
{
    QApplication::clipboard()->setText(QStringLiteral("PASTED"));
    events.simulate(box);
    return {box->text(), box->cursorPosition(), box->selectedText(), QApplication::clipboard()->text()};
}

// What the box paints: its whole face, without a cursor.
QImage face(QWidget *box)
{
    return box->grab().toImage();
}

} // namespace

class TestValueBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void editsAsQLineEdit_data();
    void editsAsQLineEdit();
    void showsThePartAtTheCursor_data();
    void showsThePartAtTheCursor();
    void menuActsOnTheWholeValue();
    void setTextComesWithoutUndoSteps();
};

void TestValueBox::editsAsQLineEdit_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QTestEventList>("events");
    const char *const scripts[][2] = {
        {"type at the end", "End 'xyz'"},
        {"type at the start", "Home 'xyz'"},
        {"type after three words", "Home 3*Ctrl+Right 'Q'"},
        {"step back over words from the end", "End 2*Ctrl+Left 'Q'"},
        {"backspace and delete", "Home 5*Right 2*Backspace 2*Del"},
        {"delete a word back", "End Left Ctrl+Backspace"},
        {"select two words and copy", "Home 2*Ctrl+Shift+Right Ctrl+C"},
        {"select back from the end and cut", "End 4*Shift+Left Ctrl+X"},
        {"an arrow leaves a selection", "End 3*Shift+Left Left 'x'"},
        {"select to the start and type over it", "End 2*Left Shift+Home 'x'"},
        {"select all and cut", "Ctrl+A Ctrl+X"},
        {"paste in the middle", "Home 3*Right Ctrl+V"},
        {"undo typing as one step", "End 'xyz' Ctrl+Z"},
        {"undo typing over a selection as one step", "End 3*Shift+Left 'xy' Ctrl+Z"},
        {"undo and redo", "Home 'ab' End 'cd' Backspace 2*Ctrl+Z Ctrl+Shift+Z"},
        {"undo back over the whole text typed over", "Ctrl+A 'x' Ctrl+Z 'y'"},
    };
    for (const auto &[name, script] : scripts) {
        QTest::addRow("long, %s", name) << longText << keys(script);
        QTest::addRow("short, %s", name) << shortText << keys(script);
    }
}

void TestValueBox::editsAsQLineEdit()
{
    QFETCH(QString, value);
    QFETCH(QTestEventList, events);
    QScopedPointer<QLineEdit> reference(plainLineEdit(value));
    const Outcome expected = run(reference.get(), events);

    ValueBox box(value);
    QCOMPARE(box.holdsLongValue(), value.size() > ValueBox::longValueLength);
    const Outcome got = run(&box, events);
    QCOMPARE(got.text, expected.text);
    QCOMPARE(got.cursor, expected.cursor);
    QCOMPARE(got.selected, expected.selected);
    QCOMPARE(got.clipboard, expected.clipboard);
    QCOMPARE(box.holdsLongValue(), got.text.size() > ValueBox::longValueLength);
}

void TestValueBox::showsThePartAtTheCursor_data()
{
    // Keys before both boxes are painted, and keys after.
    QTest::addColumn<QTestEventList>("first");
    QTest::addColumn<QTestEventList>("then");
    // Characters of the long value's start that the short one leaves out.
    QTest::addColumn<int>("leftOut");
    QTest::addColumn<bool>("fromTheStart");
    const int leftOut = int(longText.size()) - kept;
    QTest::newRow("the end, with the cursor after a paste") << keys("") << keys("") << leftOut << false;
    QTest::newRow("the start, after Home") << keys("") << keys("Home") << 0 << true;
    QTest::newRow("a selection near the end") << keys("") << keys("7*Left 5*Shift+Left") << leftOut << false;
    QTest::newRow("past the right edge from the start") << keys("Home") << keys("60*Right") << 0 << true;
    QTest::newRow("past the left edge from the end") << keys("") << keys("90*Left") << leftOut << false;
}

// The long box shows what a QLineEdit shows with only the part of the text
// around the cursor, and a click or a drop there lands on the same character.
void TestValueBox::showsThePartAtTheCursor()
{
    QFETCH(QTestEventList, first);
    QFETCH(QTestEventList, then);
    QFETCH(int, leftOut);
    QFETCH(bool, fromTheStart);
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    auto *box = new ValueBox(&window);
    QLineEdit *reference = plainLineEdit(fromTheStart ? longText.left(kept) : longText.right(kept));
    row->addWidget(box);
    row->addWidget(reference);
    // Whole pixels per character: the long box lays out from a later
    // character than QLineEdit, which would put the same glyphs a fraction
    // of a pixel apart.
    QFont whole = window.font();
    whole.setHintingPreference(QFont::PreferFullHinting);
    window.setFont(whole);
    // No focus, so no cursor, whose blinking would differ.
    box->setFocusPolicy(Qt::NoFocus);
    reference->setFocusPolicy(Qt::NoFocus);
    window.resize(400, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(box->size(), reference->size());

    QApplication::clipboard()->setText(longText);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(box->holdsLongValue());
    for (QLineEdit *each : {static_cast<QLineEdit *>(box), reference}) {
        first.simulate(each);
        // Each scrolls from where its last paint left it.
        each->repaint();
        then.simulate(each);
    }
    QCOMPARE(box->selectedText(), reference->selectedText());
    QCOMPARE(box->cursorPosition(), reference->cursorPosition() + leftOut);
    QCOMPARE(face(box), face(reference));

    const QPoint inside(box->width() / 2, box->height() / 2);
    QTest::mouseClick(box, Qt::LeftButton, {}, inside);
    QTest::mouseClick(reference, Qt::LeftButton, {}, inside);
    QCOMPARE(box->cursorPosition(), reference->cursorPosition() + leftOut);
    QTest::mouseDClick(box, Qt::LeftButton, {}, inside);
    QTest::mouseDClick(reference, Qt::LeftButton, {}, inside);
    QVERIFY(!reference->selectedText().isEmpty());
    QCOMPARE(box->selectedText(), reference->selectedText());

    QMimeData dragged;
    dragged.setText(QStringLiteral("DROPPED"));
    for (QLineEdit *each : {static_cast<QLineEdit *>(box), reference}) {
        QDragEnterEvent enter(inside, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(each, &enter);
        QDragMoveEvent move(inside, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(each, &move);
        QDropEvent drop(inside, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(each, &drop);
    }
    QVERIFY(reference->text().contains(QStringLiteral("DROPPED")));
    QCOMPARE(box->text().mid(leftOut, reference->text().size()), reference->text());
}

// The item of the box's context menu with QLineEdit's caption, if enabled.
QAction *menuItem(QLineEdit *box, const char *caption)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, box->rect().center(),
                            box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return nullptr;
    const auto close = qScopeGuard([menu] { menu->close(); });
    const QString wanted = QCoreApplication::translate("QLineEdit", caption);
    for (QAction *item : menu->actions())
        if (item->text().section(QLatin1Char('\t'), 0, 0) == wanted)
            return item->isEnabled() ? item : nullptr;
    return nullptr;
}

// QLineEdit's menu would copy nothing and undo nothing of a text it does not
// show: the box's own items take their place.
void TestValueBox::menuActsOnTheWholeValue()
{
    QWidget window;
    auto *box = new ValueBox(longText, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClicks(box, QStringLiteral("x"));

    QAction *undo = menuItem(box, "&Undo");
    QVERIFY(undo);
    undo->trigger();
    QCOMPARE(box->text(), longText);

    box->selectAll();
    QAction *copy = menuItem(box, "&Copy");
    QVERIFY(copy);
    QApplication::clipboard()->clear();
    copy->trigger();
    QCOMPARE(QApplication::clipboard()->text(), longText);

    QAction *cut = menuItem(box, "Cu&t");
    QVERIFY(cut);
    QApplication::clipboard()->clear();
    cut->trigger();
    QCOMPARE(box->text(), QString());
    QCOMPARE(QApplication::clipboard()->text(), longText);

    QAction *paste = menuItem(box, "&Paste");
    QVERIFY(paste);
    paste->trigger();
    QCOMPARE(box->text(), longText);
    QVERIFY(box->holdsLongValue());
}

// A text the program sets is a fresh start, without a way back, as in
// QLineEdit: undo must not bring back a value the box held before.
void TestValueBox::setTextComesWithoutUndoSteps()
{
    ValueBox box;
    QApplication::clipboard()->setText(longText);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(&box, QStringLiteral("x"));
    const QString set = longText + QStringLiteral("set");
    box.setText(set);
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.text(), set);
    box.setText(shortText);
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.text(), shortText);
}

QTEST_MAIN(TestValueBox)
#include "tst_valuebox.moc"
