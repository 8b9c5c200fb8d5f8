/*
 * Tests opening a theme file in the editor: through the File menu's dialog, from the command line,
 * and by dropping a file onto the window. Each test writes theme files built by helpers that
 * produce the bytes a save writes, opens them, and then checks every field and the message boxes
 * collected by test::ModalAnswer. FileDialogAnswer answers Qt's file dialog from a zero-interval
 * timer. dropFile sends the drag-enter and drop events directly. init gives each test function a
 * fresh TestFolder, and cleanup destroys the app's windows before releasing that folder.
 */
#include "app/App.h"
#include "app/Windows.h"
#include "io/FileEncoding.h"
#include "support/Catalogue.h"
#include "support/Controls.h"
#include "support/ModalAnswer.h"
#include "support/TestFolder.h"
#include "theme/ThemeText.h"
#include "ui/editor/EditorWindow.h"
#include "ui/themetext/ThemeTextWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace tintwright;
using test::control;
using test::position;
using theme::ThemeField;
using theme::ThemeValues;
using ui::EditorWindow;
namespace Catalogue = theme::ThemeCatalogue;

namespace {

// A value of its own in every field, a character beyond ASCII among them.
ThemeValues fileValues()
{
    // Starts with every field set to "file i" by its index, so a value read into the wrong field
    // shows up. For example, index 4 holds "file 4", which a later test types back.
    ThemeValues values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = QStringLiteral("file %1").arg(i);
    // The colour field gets a six-digit hex value in place of the generic text.
    values[position("PC1")] = QStringLiteral("3A7F00");
    values[position("WTFN")] = QStringLiteral("Caf\u00E9 Sans");
    return values;
}

// The bytes that saving these values writes.
QByteArray savedBytes(const ThemeValues &values)
{
    const auto encoded = io::encodeFileText(theme::assembleThemeText(QStringLiteral("1.0"), values));
    // std::get throws std::bad_variant_access if the encoding gave back its other alternative, so
    // a failed encoding stops the test rather than writing bad bytes.
    return std::get<QByteArray>(encoded) + "\r\n";
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Returns false if the file cannot be opened or if fewer bytes are written than asked for.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Puts `value` into every field, so that a field the opening did not touch
// shows.
void fillAll(EditorWindow *editor, const QString &value)
{
    // Goes in text order, the same order that ThemeValues indexes, so that compareFields can pair
    // fields with values by position.
    for (const ThemeField &field : Catalogue::fieldsInTextOrder())
        editor->setText(field, value);
}

// Every field as `expected` says, naming the first one that differs.
void compareFields(const EditorWindow *editor, const ThemeValues &expected)
{
    const auto fields = Catalogue::fieldsInTextOrder();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The field's control name is put in front of both sides, so a failing QCOMPARE message
        // says which field differs. QCOMPARE returns from this function at the first mismatch.
        const QString name = QString::fromLatin1(fields[i].controlName) + QLatin1Char('=');
        QCOMPARE(name + editor->text(fields[i]), name + expected[i]);
    }
}

// Every one of the values holds the same string. The tests use this for a uniform earlier theme,
// or for what the fields must still hold after a failure.
ThemeValues sameForAll(const QString &value)
{
    ThemeValues values;
    values.fill(value);
    return values;
}

// Answers the next file dialog of Qt's own: notes what it offered, then
// chooses `file` in its folder, or cancels when `file` is empty. Polls; never
// waits a fixed time.
class FileDialogAnswer : public QObject
{
public:
    explicit FileDialogAnswer(const QString &file)
        : m_file(file)
    {
        // A zero interval fires on every pass of the event loop, including the dialog's own modal
        // loop, so poll runs while exec() is blocking the caller.
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, &FileDialogAnswer::poll);
        m_timer.start();
    }

    // Public results that the test reads once the triggering call returns. answered stays false if
    // no file dialog was ever seen.
    bool answered = false;
    QString title;
    QString folder;
    QStringList filters;
    bool qtsOwn = false;
    bool existingFile = false;

private:
    // Does nothing until a visible QFileDialog is the active modal widget. After the first answer
    // it returns at once, so one object answers only one dialog, even though the timer keeps
    // running until the object is destroyed.
    void poll()
    {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (answered || !dialog || !dialog->isVisible())
            return;
        answered = true;
        title = dialog->windowTitle();
        folder = dialog->directory().absolutePath();
        filters = dialog->nameFilters();
        // Widget calls such as selectFile can drive only Qt's own dialog, so the test also checks
        // that the native one was turned off.
        qtsOwn = dialog->testOption(QFileDialog::DontUseNativeDialog);
        existingFile = dialog->fileMode() == QFileDialog::ExistingFile;
        if (m_file.isEmpty()) {
            dialog->reject();
        } else {
            // A bare name is taken relative to the dialog's current directory, which the test
            // checks separately.
            dialog->selectFile(m_file);
            // Through QDialog: QFileDialog keeps its accept() protected.
            static_cast<QDialog *>(dialog)->accept();
        }
    }

    QString m_file;
    QTimer m_timer;
};

// A drag from a file manager: the file as a URL and its path as text.
void dropFile(QWidget *target, const QString &path)
{
    QMimeData data;
    // Both a URL and plain text are offered, so each target can take whichever form it handles.
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(path);
    const QPoint at = target->rect().center();
    // The drop is only meaningful if the target accepts the enter event first. That is checked
    // before the drop is sent. On failure, QVERIFY returns from dropFile with the test already
    // marked failed.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    // Sent to the same centre point, as a QPointF, which is the type the drop event's constructor
    // takes.
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
}

// Checks that `box` asks before an opened file replaces changed values.
// Use with QVERIFY: it returns false after a failed comparison.
bool isReplaceQuestion(const test::SeenBox &box, const QString &fileName)
{
    // QCOMPARE returns void from whatever function holds it, so the checks run in a lambda. The
    // function then reports any failure through QTest::currentTestFailed.
    [&] {
        QCOMPARE(box.title, QStringLiteral("Open Theme"));
        QCOMPARE(
            box.text,
            QStringLiteral("Your changes to the theme will be replaced by \"%1\". Open it?").arg(fileName));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        // No is the default, so pressing Enter keeps the changed values.
        QCOMPARE(box.defaultButton, QMessageBox::No);
    }();
    return !QTest::currentTestFailed();
}

} // namespace

class TestOpenTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before each test function and cleanup after it, so every test and every
    // data row starts with a new folder and no windows.
    void init();
    void cleanup();

    void menuItem();
    void openThroughMenu_data();
    void openThroughMenu();
    void openFromCommandLine_data();
    void openFromCommandLine();
    void openDroppedFile_data();
    void openDroppedFile();
    void missingKeysKeepTheirValues();
    void reportReadsAtAGlance_data();
    void reportReadsAtAGlance();
    void failuresChangeNothing_data();
    void failuresChangeNothing();
    void compiledTextLeftAlone();
    void longUsedFileOpens();
    void askBeforeReplacingChanges_data();
    void askBeforeReplacingChanges();

private:
    // Held by pointer so that each init can replace it and cleanup can release it after the
    // windows are gone.
    std::unique_ptr<test::TestFolder> folder;
};

void TestOpenTheme::init()
{
    folder = std::make_unique<test::TestFolder>();
}

void TestOpenTheme::cleanup()
{
    // Windows go first, then the folder, so nothing the app still has open remains when the folder
    // is released.
    app::destroyAll();
    folder.reset();
}

void TestOpenTheme::menuItem()
{
    EditorWindow *editor = app::show<EditorWindow>();
    // "MnF" is the File menu's object name; the test fails here if the menu is not found.
    auto *file = editor->menuBar()->findChild<QMenu *>(QStringLiteral("MnF"));
    QVERIFY(file);
    QStringList names;
    for (const QAction *action : file->actions())
        names << action->objectName();
    // The new items come after the original three, which keep their order;
    // the theme preview's item follows this one.
    QCOMPARE(names, (QStringList{"MnFh", "MnFc", "CSP", "MnFo", "MnFp"}));
    // Index 3 matches the position of "MnFo" in the list checked above.
    const QAction *open = file->actions().at(3);
    QCOMPARE(open->text(), QStringLiteral("&Open Theme..."));
    QVERIFY(open->shortcut().isEmpty());
}

void TestOpenTheme::openThroughMenu_data()
{
    QTest::addColumn<QString>("choice"); // "" cancels the dialog
    QTest::newRow("a file chosen") << "Theme.txt";
    QTest::newRow("cancelled") << "";
}

void TestOpenTheme::openThroughMenu()
{
    QFETCH(QString, choice);
    // A valid theme file is written even for the cancel row, so a cancel that opened it anyway
    // would show.
    QVERIFY(writeFile(folder->file(QStringLiteral("Theme.txt")), savedBytes(fileValues())));
    EditorWindow *editor = app::show<EditorWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(editor));

    // Built before the trigger, because trigger runs the dialog modally and returns only after
    // poll has answered it.
    FileDialogAnswer dialog(choice);
    test::ModalAnswer answers;
    control<QAction>(editor, QStringLiteral("MnFo"))->trigger();

    QVERIFY(dialog.answered);
    QCOMPARE(dialog.title, QStringLiteral("Open Theme"));
    // The dialog must start in the test folder, where Theme.txt was written; that is why choosing
    // the bare name works.
    QCOMPARE(dialog.folder, QDir(folder->path()).absolutePath());
    QCOMPARE(dialog.filters, (QStringList{"Theme files (*.txt)", "All files (*)"}));
    QVERIFY(dialog.qtsOwn);
    QVERIFY(dialog.existingFile);
    // Cancelling shows no box and leaves the font name at "georgia", the value the editor starts
    // with in these tests.
    if (choice.isEmpty()) {
        QVERIFY(answers.boxes.isEmpty());
        QCOMPARE(editor->text(Catalogue::fieldsInTextOrder()[position("WTFN")]), QStringLiteral("georgia"));
        return;
    }
    compareFields(editor, fileValues());
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].title, QStringLiteral("Open Theme"));
    // A complete read gives a one-line report that names the file as chosen.
    QCOMPARE(answers.boxes[0].text, QStringLiteral("Read all 47 values from \"Theme.txt\"."));
    QCOMPARE(answers.boxes[0].icon, QMessageBox::NoIcon);
}

void TestOpenTheme::openFromCommandLine_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("boxText"); // "" for the Error box of too many files
    QTest::newRow("one file") << QStringList{"Theme.txt"} << "Read all 47 values from \"Theme.txt\".";
    QTest::newRow("name in another case")
        << QStringList{"THEME.TXT"} << "Read all 47 values from \"THEME.TXT\".";
    QTest::newRow("two files") << QStringList{"Theme.txt", "Theme.txt"} << "";
}

void TestOpenTheme::openFromCommandLine()
{
    QFETCH(QStringList, files);
    QFETCH(QString, boxText);
    QVERIFY(writeFile(folder->file(QStringLiteral("Theme.txt")), savedBytes(fileValues())));

    // As main() hands them over: the program first, then what the user typed.
    test::ModalAnswer answers;
    // The argument list starts with the program's path, so a single file yields two entries and
    // two files yield three.
    app::start(QStringList{QCoreApplication::applicationFilePath()} + files);

    EditorWindow *editor = app::existing<EditorWindow>();
    QVERIFY(editor && editor->isVisible());
    // The box waits until the editor is on the screen, and opens over it.
    QCOMPARE(answers.boxes.size(), 0);
    QTRY_COMPARE(answers.boxes.size(), 1);
    // Records which window the box appeared over; the test expects "F".
    QCOMPARE(answers.boxes[0].over, QStringLiteral("F"));
    const ThemeField &fontName = Catalogue::fieldsInTextOrder()[position("WTFN")];
    // An empty boxText marks the two-file row. That row must report an Error and leave the font
    // name at "georgia".
    if (boxText.isEmpty()) {
        QCOMPARE(answers.boxes[0].title, QStringLiteral("Error"));
        QCOMPARE(answers.boxes[0].text,
                 QStringLiteral("Tintwright opens one theme file at a time, not 2. Nothing was opened."));
        QCOMPARE(editor->text(fontName), QStringLiteral("georgia"));
        return;
    }
    // The report repeats the name in the case it was given on the command line.
    QCOMPARE(answers.boxes[0].text, boxText);
    QCOMPARE(editor->text(fontName), QStringLiteral("Caf\u00E9 Sans"));
}

void TestOpenTheme::openDroppedFile_data()
{
    QTest::addColumn<QString>("target");
    // A colour box and a list's edit box take text drops of their own; a
    // label takes none, so the window gets the drop.
    QTest::newRow("onto a colour box") << "PC1";
    QTest::newRow("onto a size list") << "CTFSize";
    QTest::newRow("onto a label") << "Label1";
}

void TestOpenTheme::openDroppedFile()
{
    QFETCH(QString, target);
    const QString path = folder->file(QStringLiteral("dropped.txt"));
    QVERIFY(writeFile(path, savedBytes(fileValues())));
    EditorWindow *editor = app::show<EditorWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(editor));

    QWidget *widget = control(editor, target);
    // A combo box's text drops are taken by its line edit, so the event goes there rather than to
    // the combo itself.
    if (auto *list = qobject_cast<QComboBox *>(widget))
        widget = list->lineEdit();
    test::ModalAnswer answers;
    dropFile(widget, path);
    // The file opens once the drop has returned.
    QCOMPARE(answers.boxes.size(), 0);
    QTRY_COMPARE(answers.boxes.size(), 1);

    compareFields(editor, fileValues());
    QCOMPARE(answers.boxes[0].text, QStringLiteral("Read all 47 values from \"dropped.txt\"."));
}

void TestOpenTheme::missingKeysKeepTheirValues()
{
    // A theme without its colours of the right column, after an older one
    // that has them all.
    QByteArray last = savedBytes(fileValues());
    // Cuts the group that starts at TABLE_HEADER up to its first line end inside "\r\n\r\n".
    // Adding 2 keeps the second "\r\n", so the blank line after the group remains.
    const qsizetype from = last.indexOf("TABLE_HEADER");
    last.remove(from, last.indexOf("\r\n\r\n", from) + 2 - from);
    // The full "old" theme comes first, so reading only the last theme is what keeps the cut
    // fields away from "old".
    QVERIFY(writeFile(QStringLiteral("Theme.txt"), savedBytes(sameForAll(QStringLiteral("old"))) + last));
    EditorWindow *editor = app::show<EditorWindow>();
    // "kept" in every field both marks the values as changed, so the replace question is asked,
    // and shows which fields the file did not set.
    fillAll(editor, QStringLiteral("kept"));

    // Yes to the question before the changed values are replaced; the report
    // has only OK.
    test::ModalAnswer answers(QMessageBox::Yes);
    editor->openTheme(QStringLiteral("Theme.txt"));

    ThemeValues expected = fileValues();
    // These are the colour fields the cut group held. 47 − 36 = 11, matching the 11 names listed
    // in the report's details.
    for (int index = 18; index < Catalogue::colourCount; ++index)
        expected[std::size_t(index)] = QStringLiteral("kept");
    compareFields(editor, expected);
    QCOMPARE(answers.boxes.size(), 2);
    QVERIFY(isReplaceQuestion(answers.boxes[0], QStringLiteral("Theme.txt")));
    QCOMPARE(answers.boxes[1].text,
             QStringLiteral("Read 36 of the 47 values from \"Theme.txt\". The other 11 keep their values.\n\n"
                            "The file holds 2 themes; the last one, from line 71 on, was read."));
    QCOMPARE(answers.boxes[1].details,
             QStringLiteral("Not in the theme, so left as they were:\nTable Header Background Color\n"
                            "Table Background Color\nTable Alternate Color\nNot Sharing Label Color\n"
                            "Search Filter Title Top Color\nSearch Filter Title Color\nSearch Grid Color\n"
                            "Search Panel Background Color 1\nSearch Panel Background Color 2\n"
                            "Search Private Ip Color\nSearch Result Speed Color"));
}

void TestOpenTheme::reportReadsAtAGlance_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("details"); // its lines

    // Only two keys and no second theme: the summary lists what was read, and the details list the
    // other 45 fields, one per line.
    QTest::newRow("two values")
        << QByteArray("PRIMARY1_COLOR=#3366CC\r\nCONTROL_TEXT_FONT_NAME=verdana\r\n")
        << "Read 2 of the 47 values from \"mytheme.txt\": Primary color 1 and Control Text Font Name. "
           "The other 45 keep their values."
        << QStringList{"Not in the theme, so left as they were:",
                       "Primary Color 2",
                       "Primary Color 3",
                       "Secondary Color 1",
                       "Secondary Color 2",
                       "Secondary Color 3",
                       "Window Color 1",
                       "Window Color 2",
                       "Window Color 3",
                       "Window Color 4",
                       "Window Color 5",
                       "Window Color 6",
                       "Window Color 7",
                       "Window Color 8",
                       "Window Color 9",
                       "Window Color 10",
                       "Window Color 11",
                       "Window Color 12",
                       "Table Header Background Color",
                       "Table Background Color",
                       "Table Alternate Color",
                       "Not Sharing Label Color",
                       "Search Filter Title Top Color",
                       "Search Filter Title Color",
                       "Search Grid Color",
                       "Search Panel Background Color 1",
                       "Search Panel Background Color 2",
                       "Search Private Ip Color",
                       "Search Result Speed Color",
                       "Control Text Font Style",
                       "Control Text Font Size",
                       "System Text Font Name",
                       "System Text Font Style",
                       "System Text Font Size",
                       "User Text Font Name",
                       "User Text Font Style",
                       "User Text Font Size",
                       "Menu Text Font Name",
                       "Menu Text Font Style",
                       "Menu Text Font Size",
                       "Window Title Font Name",
                       "Window Title Font Style",
                       "Window Title Font Size",
                       "Sub Text Font Name",
                       "Sub Text Font Style",
                       "Sub Text Font Size"};

    // A saved theme without its last line, after an older one.
    QByteArray saved = savedBytes(fileValues());
    // Truncating at the key drops the last line of the second copy, so only Sub Text Font Size is
    // missing from it.
    saved.truncate(saved.indexOf("SUB_TEXT_FONT_SIZE="));
    QTest::newRow("46 values, two themes")
        << savedBytes(fileValues()) + saved
        << "Read 46 of the 47 values from \"mytheme.txt\". The other one, Sub Text Font Size, keeps its "
           "value.\n\nThe file holds 2 themes; the last one, from line 71 on, was read."
        << QStringList();

    // Stray lines among the keys, and the last value without a line end.
    QByteArray stray = savedBytes(fileValues());
    // Drops the trailing bytes, including the extra line end that savedBytes adds, so the file
    // ends in the middle of its last value's line.
    stray.chop(4);
    for (int line = 0; line < 6; ++line)
        stray.insert(stray.indexOf("PRIMARY2_COLOR"), "stray\r\n");
    stray.replace("SUB_TEXT_FONT_STYLE=file 45\r\n", "");
    QTest::newRow("46 values, stray lines, cut short")
        << stray
        << "Read 46 of the 47 values from \"mytheme.txt\". The other one, Sub Text Font Style, keeps its "
           "value.\n\n6 lines hold no key and were ignored, the first of them line 8.\n\n"
           "The file ends in the middle of line 73: the value of \"Sub Text Font Size\" may be cut short."
        << QStringList{"Lines that hold no key, ignored:", "8, 9, 10, 11, 12 and 13."};
}

void TestOpenTheme::reportReadsAtAGlance()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QStringList, details);
    // A relative name, opened by openTheme the same way below.
    QVERIFY(writeFile(QStringLiteral("mytheme.txt"), bytes));
    EditorWindow *editor = app::show<EditorWindow>();

    test::ModalAnswer answers;
    editor->openTheme(QStringLiteral("mytheme.txt"));

    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].title, QStringLiteral("Open Theme"));
    QCOMPARE(answers.boxes[0].text, text);
    // The expected details are kept as a list in the data and joined with newlines here. An empty
    // list means the box has no details.
    QCOMPARE(answers.boxes[0].details, details.join(u'\n'));
}

void TestOpenTheme::failuresChangeNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text"); // the start of the box's text; %1 is the path

    // "%1" is filled with the path in native separators. The rows that start from the file name
    // itself have no "%1".
    const QString cannot = QStringLiteral("Cannot open \"%1\"");
    QTest::newRow("missing") << "Theme.txt"
                             << "none" << cannot + ".\r\nError 2\r\n";
    QTest::newRow("folder") << "Theme.txt"
                            << "folder" << cannot + ": it is a folder, not a file.";
    // 64 × 1024 × 1024 = 67108864, so one byte more gives the 67108865 in the message.
    QTest::newRow("over 64 MiB") << "Theme.txt"
                                 << "64 MiB and one byte"
                                 << cannot + ": at 67108865 bytes it is larger than the 64 MiB a theme file "
                                             "may hold.";
    // Read in full, then found to hold no key.
    QTest::newRow("64 MiB without keys")
        << "Theme.txt"
        << "64 MiB"
        << "\"Theme.txt\" holds none of the 47 theme keys. Nothing was changed.";
    // PRIMARY_COLOR is not among the 47 keys (the key is PRIMARY1_COLOR), so this file holds none
    // of them.
    QTest::newRow("no key at all") << "notes.txt"
                                   << "text"
                                   << "\"notes.txt\" holds none of the 47 theme keys. Nothing was changed.";
    QTest::newRow("last theme without keys")
        << "Theme.txt"
        << "empty last theme"
        << "The last of the 2 themes in \"Theme.txt\", from line 71 on, holds none of the 47 theme keys. "
           "Nothing was changed.";
#ifdef Q_OS_UNIX
    QTest::newRow("pipe") << "Theme.txt"
                          << "pipe" << cannot + ": it is a device or a pipe, not a file.";
    // An empty kind creates nothing; the name is an existing device path.
    QTest::newRow("device") << "/dev/zero"
                            << "" << cannot + ": it is a device or a pipe, not a file.";
    // Root reads any file whatever its permissions; a read that fails takes
    // its place.
    if (::geteuid() == 0)
        QTest::newRow("read fails") << "/proc/self/mem"
                                    << "" << cannot + ".\r\nError 5\r\n";
    else
        QTest::newRow("no permission") << "Theme.txt"
                                       << "unreadable" << cannot + ".\r\nError 13\r\n";
#endif
}

void TestOpenTheme::failuresChangeNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, text);

    if (kind == QLatin1String("folder")) {
        // A directory with the theme's name, so opening finds a folder where a file was expected.
        QVERIFY(QDir().mkdir(name));
    } else if (kind.startsWith(QLatin1String("64 MiB"))) {
        // Sparse: nothing is written but the length.
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // resize writes no content, so both 64 MiB rows stay fast. Only a kind ending in "byte"
        // adds the one byte over the limit.
        QVERIFY(file.resize(64 * 1024 * 1024 + (kind.endsWith(QLatin1String("byte")) ? 1 : 0)));
    } else if (kind == QLatin1String("text")) {
        QVERIFY(writeFile(name, "Shopping list\r\nPRIMARY_COLOR=#FF0000\r\n"));
    } else if (kind == QLatin1String("empty last theme")) {
        // Appends what looks like the header lines of a new theme but no keys.
        QVERIFY(writeFile(name, savedBytes(fileValues()) + "##############\r\n# Theme Created With x\r\n"));
    }
#ifdef Q_OS_UNIX
    else if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(qPrintable(name), 0600), 0);
    } else if (kind == QLatin1String("unreadable")) {
        QVERIFY(writeFile(name, savedBytes(fileValues())));
        // Leaves only the owner's write bit, so reading fails for anyone but root.
        QVERIFY(QFile::setPermissions(name, QFileDevice::WriteOwner));
    }
#endif

    EditorWindow *editor = app::show<EditorWindow>();
    // "before" in every field, checked again after the failure, shows that not a single field was
    // touched.
    fillAll(editor, QStringLiteral("before"));
    test::ModalAnswer answers;
    editor->openTheme(name);

    compareFields(editor, sameForAll(QStringLiteral("before")));
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].title, QStringLiteral("Error"));
    QCOMPARE(answers.boxes[0].icon, QMessageBox::Critical);
    // Only rows whose text holds "%1" get the path, and it is given with native separators.
    const QString expected =
        text.contains(QLatin1String("%1")) ? text.arg(QDir::toNativeSeparators(name)) : text;
    // startsWith because the text after the checked start can vary. QVERIFY2 prints the whole text
    // if it differs.
    QVERIFY2(answers.boxes[0].text.startsWith(expected), qPrintable(answers.boxes[0].text));
}

void TestOpenTheme::compiledTextLeftAlone()
{
    QVERIFY(writeFile(QStringLiteral("Theme.txt"), savedBytes(fileValues())));
    EditorWindow *editor = app::show<EditorWindow>();
    // The theme text window is compiled before the open. Opening a theme must neither recompile it
    // nor change which windows are shown.
    auto *themeText = app::window<ui::ThemeTextWindow>();
    themeText->compile();
    const QString compiled = themeText->themeText();
    // Confirms that the compiled text holds the starting font name. Once the file sets another
    // name, a recompile would have changed it.
    QVERIFY(compiled.contains(QStringLiteral("WINDOW_TITLE_FONT_NAME=georgia\r\n")));
    QWidgetList shown;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shown << window;

    test::ModalAnswer answers;
    editor->openTheme(QStringLiteral("Theme.txt"));

    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(editor->text(Catalogue::fieldsInTextOrder()[position("WTFN")]),
             QStringLiteral("Caf\u00E9 Sans"));
    QCOMPARE(themeText->themeText(), compiled);
    QWidgetList shownAfter;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shownAfter << window;
    // The same visible top-level windows in the same order: the open shows none and hides none.
    QCOMPARE(shownAfter, shown);
}

void TestOpenTheme::longUsedFileOpens()
{
    // Years of saving: past the 64 MiB that one theme may hold, and only the
    // last theme is wanted.
    const QByteArray old = savedBytes(sameForAll(QStringLiteral("old")));
    // Integer division plus one makes the earlier copies alone exceed 64 MiB. The whole file is
    // over the limit while its last theme is small.
    const qsizetype themes = 64 * 1024 * 1024 / old.size() + 1;
    QByteArray bytes;
    // Reserved up front, with room for the last theme, so that appending does not copy the growing
    // buffer again and again.
    bytes.reserve(themes * old.size() + old.size() * 2);
    for (qsizetype i = 0; i < themes; ++i)
        bytes += old;
    bytes += savedBytes(fileValues());
    QVERIFY(writeFile(QStringLiteral("Theme.txt"), bytes));
    // Frees the large buffer before the app reads the file.
    bytes.clear();

    EditorWindow *editor = app::show<EditorWindow>();
    test::ModalAnswer answers;
    editor->openTheme(QStringLiteral("Theme.txt"));

    compareFields(editor, fileValues());
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].title, QStringLiteral("Open Theme"));
    QCOMPARE(answers.boxes[0].text,
             QStringLiteral("Read all 47 values from \"Theme.txt\".\n\n"
                            "The file holds %1 themes; the last one, from line %2 on, was read.")
                 .arg(themes + 1)
                 .arg(themes * 69 + 2));
}

void TestOpenTheme::askBeforeReplacingChanges_data()
{
    // Before the file is opened: nothing, or what was typed. "open" opens
    // first.txt first, and counts as what the values are compared with.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QMessageBox::StandardButton>("answer");

    const auto Yes = QMessageBox::Yes;
    const auto No = QMessageBox::No;
    // The rows cover a change typed and kept, one typed and then undone, and the same after an
    // open. The question comes only when the fields differ from what was last opened or from the
    // start values.
    QTest::newRow("nothing changed") << QStringList() << false << false << Yes;
    QTest::newRow("a colour typed, Yes") << QStringList{"PC1=123456"} << false << true << Yes;
    QTest::newRow("a colour typed, No") << QStringList{"PC1=123456"} << false << true << No;
    QTest::newRow("a size typed, dropped, No") << QStringList{"UTFSize=12"} << true << true << No;
    QTest::newRow("typed and typed back")
        << QStringList{"WTFN=Times", "WTFN=georgia"} << false << false << Yes;
    QTest::newRow("opened before") << QStringList{"open"} << false << false << Yes;
    QTest::newRow("changed after an open") << QStringList{"open", "SC2=ABCDEF"} << true << true << Yes;
    QTest::newRow("after an open, typed back")
        << QStringList{"open", "SC2=ABCDEF", "SC2=file 4"} << false << false << Yes;
}

void TestOpenTheme::askBeforeReplacingChanges()
{
    QFETCH(QStringList, before);
    QFETCH(bool, dropped);
    QFETCH(bool, asked);
    QFETCH(QMessageBox::StandardButton, answer);

    QVERIFY(writeFile(QStringLiteral("first.txt"), savedBytes(fileValues())));
    QVERIFY(writeFile(QStringLiteral("second.txt"), savedBytes(sameForAll(QStringLiteral("second")))));
    EditorWindow *editor = app::show<EditorWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    {
        // Answers any boxes raised during the steps. It is scoped so that it is gone before the
        // ModalAnswer carrying the row's answer is made.
        test::ModalAnswer opening;
        for (const QString &step : std::as_const(before)) {
            if (step == QLatin1String("open")) {
                editor->openTheme(QStringLiteral("first.txt"));
                continue;
            }
            // Typed into the control, as the user does.
            const QString name = step.section(u'=', 0, 0);
            QWidget *widget = control(editor, name);
            QLineEdit *box = qobject_cast<QLineEdit *>(widget);
            if (!box)
                box = static_cast<QComboBox *>(widget)->lineEdit();
            // Selecting all first makes the typing replace the field rather than add to it.
            box->selectAll();
            QTest::keyClicks(box, step.section(u'=', 1));
        }
        // An open with no changes before it asks nothing, so each "open" step gives just its one
        // report.
        QCOMPARE(opening.boxes.size(), before.count(QStringLiteral("open")));
    }
    // Taken after the steps, so a No answer must leave exactly these values.
    const ThemeValues shownBefore = editor->themeValues();

    test::ModalAnswer answers(answer);
    if (dropped) {
        dropFile(control(editor, QStringLiteral("PC1")),
                 QFileInfo(QStringLiteral("second.txt")).absoluteFilePath());
        // The file opens once the drop has returned, questions and all.
        QTRY_VERIFY(!answers.boxes.isEmpty());
    } else {
        editor->openTheme(QStringLiteral("second.txt"));
    }

    // For example, "a colour typed, No" is asked but not opened, so it expects one box; "nothing
    // changed" is not asked but opened, so it also expects one box, the report.
    const bool opened = !asked || answer == QMessageBox::Yes;
    QCOMPARE(answers.boxes.size(), (asked ? 1 : 0) + (opened ? 1 : 0));
    if (asked)
        QVERIFY(isReplaceQuestion(answers.boxes[0], QStringLiteral("second.txt")));
    // The report is always the last box, whether or not a question came before it.
    if (opened)
        QVERIFY(answers.boxes.back().text.startsWith(QStringLiteral("Read all 47 values")));
    // second.txt holds "second" in every field. When the answer was No, the fields must match
    // shownBefore.
    compareFields(editor, opened ? sameForAll(QStringLiteral("second")) : shownBefore);
}

// QTEST_MAIN builds the QApplication and runs each private slot as a test. Each slot's _data
// function runs first to supply its rows.
QTEST_MAIN(TestOpenTheme)
#include "tst_opentheme.moc"
