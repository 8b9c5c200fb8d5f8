/*
 * Checks the About window that app::show opens: its frame, fixed geometry, icon and colours, each
 * control's place and text, pixels of its grabbed image, every way of closing it, the editor's
 * menu item that opens it, and the keys that press System Info. Before each test, init clears the
 * test registry and shows a fresh window, waiting until it is active; cleanup destroys every
 * window with app::destroyAll, so no state passes from one test to the next. The message boxes
 * that were raised are read from a test::ModalAnswer's boxes list.
 */
#include "app/Windows.h"
#include "platform/Registry.h"
#include "support/Controls.h"
#include "support/ModalAnswer.h"
#include "support/TestRegistry.h"
#include "ui/about/AboutWindow.h"
#include "ui/common/WindowStyle.h"
#include "ui/editor/EditorWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWindow>

using namespace tintwright;
using test::control;
using test::pickButtonName;
using ui::AboutWindow;

class TestAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void windowShape();
    void controls_data();
    void controls();
    void rendering_data();
    void rendering();
    void closing_data();
    void closing();
    void menuItemBringsTheSameWindow();
    void systemInfoKeys_data();
    void systemInfoKeys();

private:
    // The window that init shows; cleanup destroys it, so it holds only within one test function.
    AboutWindow *about = nullptr;
};

void TestAbout::initTestCase()
{
    // As the program sets it up at start: the icon, the focus mark.
    ui::setUpApplicationLook();
    QApplication::setApplicationName(QStringLiteral("Tintwright"));
}

void TestAbout::init()
{
    // No tool is registered: "System Info..." reports it unavailable.
    test::testRegistry::clear();
    about = app::show<AboutWindow>();
    QVERIFY(QTest::qWaitForWindowActive(about));
}

void TestAbout::cleanup()
{
    app::destroyAll();
}

void TestAbout::windowShape()
{
    QCOMPARE(about->objectName(), QStringLiteral("About"));
    // The title keeps its trailing full stop.
    QCOMPARE(about->windowTitle(), QStringLiteral("About Tintwright."));
    QCOMPARE(about->windowType(), Qt::Dialog);
    const Qt::WindowFlags flags = about->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // The client area at its own place on the screen, and not resizable.
    QCOMPARE(about->geometry(), QRect(156, 129, 382, 237));
    QCOMPARE(about->minimumSize(), QSize(382, 237));
    QCOMPARE(about->maximumSize(), QSize(382, 237));
    // An equal cacheKey means the very same icon, not merely one that looks alike.
    QCOMPARE(about->windowIcon().cacheKey(), ui::programIcon().cacheKey());
    // Owned by a window that is never shown: no taskbar entry of its own.
    QWindow *owner = about->windowHandle()->transientParent();
    QVERIFY(owner);
    QVERIFY(!owner->isVisible());
    // Closing deletes the window, which the closing tests watch through a QPointer.
    QVERIFY(about->testAttribute(Qt::WA_DeleteOnClose));

    QCOMPARE(about->palette().color(QPalette::Window), ui::rgb(0xC0FFC0));
    // Without autoFillBackground, the palette's Window colour would not be painted behind the
    // controls.
    QVERIFY(about->autoFillBackground());
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(about, QStringLiteral("cmdOK")));
    QVERIFY(control<QPushButton>(about, QStringLiteral("cmdOK"))->isDefault());
    // The casts give the braced list a single element type.
    for (QPushButton *button :
         {static_cast<QPushButton *>(control<QPushButton>(about, QStringLiteral("cmdOK"))),
          static_cast<QPushButton *>(control<QPushButton>(about, QStringLiteral("cmdSysInfo")))})
        QCOMPARE(button->palette().color(QPalette::Button), ui::rgb(0x80FF80));
    const QImage icon = control<QLabel>(about, QStringLiteral("picIcon"))->pixmap().toImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon, ui::programIcon().pixmap(32, 32).toImage());
    // The product name stands out from the text below it.
    const QFont title = control<QLabel>(about, QStringLiteral("lblTitle"))->font();
    const QFont version = control<QLabel>(about, QStringLiteral("lblVersion"))->font();
    QVERIFY(title.bold());
    // This compares resolved pixel sizes, so the check holds whatever unit each font was set in.
    QVERIFY(QFontInfo(title).pixelSize() > QFontInfo(version).pixelSize());
}

void TestAbout::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("blackText");

    // Geometry is in window coordinates. blackText says whether the label's WindowText is set to
    // black; if not, it must equal the application palette's colour for that label.
    QTest::newRow("picIcon") << "picIcon" << QString() << QRect(16, 16, 36, 36) << false;
    QTest::newRow("lblTitle") << "lblTitle"
                              << "Tintwright " << QRect(70, 16, 259, 32) << true;
    QTest::newRow("lblVersion") << "lblVersion"
                                << "Version 1.0" << QRect(70, 52, 259, 15) << false;
    QTest::newRow("lblDescription")
        << "lblDescription"
        << "This is a program that was created to create the Theme.txt file for Orvane theme's. It includes "
           "an "
           "interactive hex table so you can pinpoint exactly what color you want."
        << QRect(70, 75, 259, 78) << true;
    QTest::newRow("lblDisclaimer") << "lblDisclaimer" << QString() << QRect(17, 175, 258, 55) << true;
    QTest::newRow("cmdOK") << "cmdOK"
                           << "OK" << QRect(283, 175, 84, 23) << false;
    QTest::newRow("cmdSysInfo") << "cmdSysInfo"
                                << "&System Info..." << QRect(284, 205, 83, 23) << false;
    // The two separator lines: one pixel high at y 163, then two pixels high at y 164, starting
    // one pixel further right.
    QTest::newRow("Line1_1") << "Line1_1" << QString() << QRect(6, 163, 371, 1) << false;
    QTest::newRow("Line1_0") << "Line1_0" << QString() << QRect(7, 164, 370, 2) << false;
}

void TestAbout::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    QFETCH(bool, blackText);

    // Looked up by objectName; a control that is missing fails the test here.
    auto *control = about->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    // Only labels and push buttons have their text checked; any other control is checked by
    // geometry only.
    if (auto *label = qobject_cast<QLabel *>(control)) {
        QCOMPARE(label->text(), text);
        if (blackText)
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        else
            QCOMPARE(label->palette().color(QPalette::WindowText),
                     QApplication::palette(label).color(QPalette::WindowText));
    } else if (auto *button = qobject_cast<QPushButton *>(control)) {
        QCOMPARE(button->text(), text);
    }
}

void TestAbout::rendering_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");

    const QColor green = ui::rgb(0xC0FFC0);
    const QColor grey = ui::rgb(0x808080);
    const QColor white = Qt::white;
    QTest::newRow("empty disclaimer shows the window") << QPoint(100, 200) << green;
    QTest::newRow("title label beside its text") << QPoint(320, 44) << green;
    QTest::newRow("description below its text") << QPoint(320, 150) << green;
    // Line1_1 covers x 6 to 376 (6+371-1) at y 163, so x 377 is window green again.
    QTest::newRow("grey line starts") << QPoint(6, 163) << grey;
    QTest::newRow("grey line ends") << QPoint(376, 163) << grey;
    QTest::newRow("after the grey line") << QPoint(377, 163) << green;
    // Line1_0 starts at x 7 and covers rows 164 and 165, so (6,164) and (200,166) both show the
    // window colour.
    QTest::newRow("white starts one pixel later") << QPoint(6, 164) << green;
    QTest::newRow("white first row") << QPoint(7, 164) << white;
    QTest::newRow("white second row") << QPoint(200, 165) << white;
    QTest::newRow("below the separator") << QPoint(200, 166) << green;
}

void TestAbout::rendering()
{
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);
    const QImage image = about->grab().toImage();
    // The image must be exactly the window's size, so that each point is in window coordinates.
    QCOMPARE(image.size(), QSize(382, 237));
    QCOMPARE(image.pixelColor(point), colour);
}

void TestAbout::closing_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("click on OK") << "click";
    QTest::newRow("Enter on OK") << "enter";
    QTest::newRow("Enter with no button focused") << "enter, no focus";
    QTest::newRow("Esc on OK") << "esc";
    QTest::newRow("Esc on System Info") << "esc on sysinfo";
    QTest::newRow("close box") << "close";
}

void TestAbout::closing()
{
    QFETCH(QString, way);
    // Something to lose: the next window must not bring it back.
    control<QLabel>(about, QStringLiteral("lblDisclaimer"))->setText(QStringLiteral("changed"));
    // A QPointer becomes null once the window is deleted.
    QPointer<AboutWindow> closing = about;
    // No way of closing may raise a message box.
    test::ModalAnswer answers;

    if (way == QLatin1String("click")) {
        QTest::mouseClick(control<QPushButton>(about, QStringLiteral("cmdOK")), Qt::LeftButton);
    } else if (way == QLatin1String("enter")) {
        QTest::keyClick(control<QPushButton>(about, QStringLiteral("cmdOK")), Qt::Key_Return);
    } else if (way == QLatin1String("enter, no focus")) {
        // The focus is on the window itself, so Enter must reach the default button without a
        // focused button.
        about->setFocus();
        QCOMPARE(QApplication::focusWidget(), about);
        QTest::keyClick(about, Qt::Key_Enter);
    } else if (way == QLatin1String("esc")) {
        QTest::keyClick(control<QPushButton>(about, QStringLiteral("cmdOK")), Qt::Key_Escape);
    } else if (way == QLatin1String("esc on sysinfo")) {
        control<QPushButton>(about, QStringLiteral("cmdSysInfo"))->setFocus();
        QTest::keyClick(control<QPushButton>(about, QStringLiteral("cmdSysInfo")), Qt::Key_Escape);
    } else {
        // close() returns true when the window accepted the close.
        QVERIFY(about->close());
    }

    // QTRY is needed because WA_DeleteOnClose deletes through deleteLater, on a later turn of the
    // event loop.
    QTRY_VERIFY(!closing);
    QVERIFY(!app::existing<AboutWindow>());
    QVERIFY(answers.boxes.isEmpty());

    // A new window has an empty disclaimer and gives the focus back to OK.
    AboutWindow *next = app::show<AboutWindow>();
    QVERIFY(QTest::qWaitForWindowActive(next));
    QVERIFY(control<QLabel>(next, QStringLiteral("lblDisclaimer"))->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(next, QStringLiteral("cmdOK")));
}

void TestAbout::menuItemBringsTheSameWindow()
{
    // The About window from init is still open when the editor comes up.
    auto *editor = app::show<ui::EditorWindow>();
    QVERIFY(QTest::qWaitForWindowActive(editor));
    control<QAction>(editor, QStringLiteral("MnAT"))->trigger();
    // Triggering the menu item while About is open gives that same window, not a second one.
    QCOMPARE(app::existing<AboutWindow>(), about);
    QVERIFY(about->isVisible());

    control<QLabel>(about, QStringLiteral("lblDisclaimer"))->setText(QStringLiteral("changed"));
    QPointer<AboutWindow> closing = about;
    // After a close, the menu item must make a new window rather than keep the old one.
    control<QPushButton>(about, QStringLiteral("cmdOK"))->click();
    QTRY_VERIFY(!closing);
    control<QAction>(editor, QStringLiteral("MnAT"))->trigger();
    AboutWindow *next = app::existing<AboutWindow>();
    QVERIFY(next);
    QVERIFY(next->isVisible());
    QVERIFY(control<QLabel>(next, QStringLiteral("lblDisclaimer"))->text().isEmpty());
}

void TestAbout::systemInfoKeys_data()
{
    QTest::addColumn<bool>("onSysInfo");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter on System Info") << true << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter on System Info") << true << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    // The '&' in "&System Info..." makes Alt+S its access key, even while OK holds the focus.
    QTest::newRow("Alt+S while OK holds the focus") << false << int(Qt::Key_S) << int(Qt::AltModifier);
}

void TestAbout::systemInfoKeys()
{
    QFETCH(bool, onSysInfo);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // The cast gives both branches of ?: one type.
    QWidget *target = onSysInfo
                          ? static_cast<QWidget *>(control<QPushButton>(about, QStringLiteral("cmdSysInfo")))
                          : control<QPushButton>(about, QStringLiteral("cmdOK"));
    target->setFocus();

    // init cleared the registry, so System Info can only report that it is unavailable.
    test::ModalAnswer answers;
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // An access key presses its button as a click would, shown briefly.
    QTRY_COMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes.first().text, QStringLiteral("System Information Is Unavailable At This Time"));
    QCOMPARE(answers.boxes.first().title, QStringLiteral("Tintwright"));
    // The window stays, and pressing again asks again.
    QCOMPARE(app::existing<AboutWindow>(), about);
    QVERIFY(about->isVisible());
    // About is made active again before the second press, so that the key reaches the focused
    // button of an active window.
    about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(answers.boxes.size(), 2);
    // The box closed, and About is still open.
    QVERIFY(app::existing<AboutWindow>());
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
