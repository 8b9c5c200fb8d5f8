/*
 * Exercises the colour finder window opened from the editor: its layout, its tab order, how the
 * three sliders feed the hex text and the preview through colourUpdated, what Okay copies into the
 * editor, the background button and the three random buttons. init shows the editor and opens the
 * finder through its MnFh action, and cleanup destroys every window through app. Colours are
 * checked by grabbing single pixels from widgets, and slider state is read back as a QColor by the
 * local helpers. The random tests copy ColourFinder::randomSource(), draw from the copy and
 * compare with what a click produces. That works only while the shared generator advances by
 * button presses alone and survives the finder being closed.
 */
#include "app/Windows.h"
#include "support/Controls.h"
#include "support/Pixels.h"
#include "ui/colourfinder/ColourFinder.h"
#include "ui/common/WindowStyle.h"
#include "ui/editor/EditorWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

using namespace tintwright;
using test::control;
using test::mostPainted;
using test::namedCount;
using test::pickButtonName;
using test::systemColour;
using ui::Channel;
using ui::ChannelSetting;
using ui::ColourFinder;
using ui::EditorWindow;
using ui::RandomColour;
using ui::RandomRecipe;

// Registers RandomRecipe with the meta-type system so that it can be a QTest data column.
Q_DECLARE_METATYPE(RandomRecipe)

namespace {

using Press = std::array<ChannelSetting, 3>;

// A spot of the window that no control covers.
constexpr QPoint bareSpot(250, 60);

// Grabs a one-pixel rectangle at the given point and reads its only pixel.
QColor pixel(QWidget *widget, QPoint at)
{
    return widget->grab(QRect(at, QSize(1, 1))).toImage().pixelColor(0, 0);
}

// Samples the centre of the Picture1 frame, which shows the current colour.
QColor preview(ColourFinder *finder)
{
    return pixel(control<QFrame>(finder, QStringLiteral("Picture1")),
                 control<QFrame>(finder, QStringLiteral("Picture1"))->rect().center());
}

// Reads the three sliders as red, green, blue, whatever order they have on screen.
QColor sliders(ColourFinder *finder)
{
    return QColor(control<QScrollBar>(finder, QStringLiteral("SRed"))->value(),
                  control<QScrollBar>(finder, QStringLiteral("SGreen"))->value(),
                  control<QScrollBar>(finder, QStringLiteral("SBlue"))->value());
}

// Sets red, then green, then blue. A value equal to the current one is not a change, so it may
// trigger no update.
void setSliders(ColourFinder *finder, const QColor &colour)
{
    control<QScrollBar>(finder, QStringLiteral("SRed"))->setValue(colour.red());
    control<QScrollBar>(finder, QStringLiteral("SGreen"))->setValue(colour.green());
    control<QScrollBar>(finder, QStringLiteral("SBlue"))->setValue(colour.blue());
}

// The return after the switch covers a Channel value outside the three cases.
QScrollBar *sliderOf(ColourFinder *finder, Channel channel)
{
    switch (channel) {
    case Channel::Red:
        return control<QScrollBar>(finder, QStringLiteral("SRed"));
    case Channel::Green:
        return control<QScrollBar>(finder, QStringLiteral("SGreen"));
    case Channel::Blue:
        return control<QScrollBar>(finder, QStringLiteral("SBlue"));
    }
    return nullptr;
}

// Any channel other than Red or Green is treated as Blue.
void apply(QColor &colour, const ChannelSetting &setting)
{
    if (setting.channel == Channel::Red)
        colour.setRed(setting.value);
    else if (setting.channel == Channel::Green)
        colour.setGreen(setting.value);
    else
        colour.setBlue(setting.value);
}

// Starts from black and applies each setting in order, so a channel absent from the press stays 0.
// For example {Green 40, Red 200, Blue 7} gives (200, 40, 7).
QColor colourOf(const Press &press)
{
    QColor colour(0, 0, 0);
    for (const ChannelSetting &setting : press)
        apply(colour, setting);
    return colour;
}

QString hex(const QColor &colour)
{
    // Two upper-case, zero-padded hex digits per channel: (10, 0, 0) gives "0A0000".
    return QString::asprintf("%02X%02X%02X", colour.red(), colour.green(), colour.blue());
}

// Builds the slider style option by hand from the bar's current state, then asks the style where a
// sub-control lies; its centre becomes the click point.
QPoint partOf(QScrollBar *bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    // The finder's sliders are horizontal, as windowShape checks, so the state flag is set to
    // match.
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
}

// One text per editor colour box, in index order, so okayCopies can find a target by its index.
QStringList colourTexts(EditorWindow *editor)
{
    QStringList texts;
    for (int index = 0; index < theme::ThemeCatalogue::colourCount; ++index)
        texts << editor->colourBox(index)->text();
    return texts;
}

// Every editor field in text order, used to show that random presses leave the editor untouched.
QStringList allTexts(EditorWindow *editor)
{
    QStringList texts;
    for (const theme::ThemeField &field : theme::ThemeCatalogue::fieldsInTextOrder())
        texts << editor->text(field);
    return texts;
}

enum class SliderAction { SetNew, SetSame, KeyRight, KeyLeft, ArrowButton, TrackClick };

} // namespace

Q_DECLARE_METATYPE(SliderAction)

class TestColourFinder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void windowShape();
    void tabOrderAndFocus();
    void slidersGiveTextAndPreview_data();
    void slidersGiveTextAndPreview();
    void eachChangeRunsOneUpdate_data();
    void eachChangeRunsOneUpdate();
    void dragFollowsThumb();
    void okayCopies_data();
    void okayCopies();
    void pastedTextCopied_data();
    void pastedTextCopied();
    void setBackgroundFromSliders();
    void hiddenKeepsStateClosedIsFresh();
    void editorShowsAndHidesFinder();
    void randomButtons_data();
    void randomButtons();
    void randomKeepsUnchangedSliders_data();
    void randomKeepsUnchangedSliders();
    void randomSequenceGoesOnAfterClose();

private:
    // Both are set by init; randomSequenceGoesOnAfterClose points finder at the recreated window.
    EditorWindow *editor = nullptr;
    ColourFinder *finder = nullptr;
};

void TestColourFinder::initTestCase()
{
    // As the program sets it up at start: the icon, the focus mark.
    ui::setUpApplicationLook();
    // Before any press the shared generator is in the fixed starting state:
    // nothing seeds it.
    QVERIFY(ColourFinder::randomSource() == RandomColour());
}

void TestColourFinder::init()
{
    // The editor must be exposed before its MnFh action opens the finder.
    editor = app::show<EditorWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    control<QAction>(editor, QStringLiteral("MnFh"))->trigger();
    finder = app::existing<ColourFinder>();
    QVERIFY(finder);
    // Waiting until the finder is active leaves focus in it, which tabOrderAndFocus depends on.
    QVERIFY(QTest::qWaitForWindowActive(finder));
}

void TestColourFinder::cleanup()
{
    app::destroyAll();
}

void TestColourFinder::windowShape()
{
    QCOMPARE(finder->objectName(), QStringLiteral("Hexform"));
    QCOMPARE(finder->windowTitle(), QStringLiteral("Hex Color Table."));
    QCOMPARE(finder->size(), QSize(382, 238));
    // Equal minimum and maximum sizes mean a fixed size, which goes with the missing maximize
    // button.
    QCOMPARE(finder->minimumSize(), finder->maximumSize());
    QVERIFY(finder->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(finder->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(finder->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(finder->windowIcon().cacheKey(), ui::programIcon().cacheKey());
    // The white ground at the bare spot is the starting background that SETBG changes.
    QCOMPARE(pixel(finder, bareSpot), QColor(Qt::white));

    // Stacked green, red, blue, each with its square beside it.
    struct Row
    {
        QScrollBar *slider;
        const char *name;
        QFrame *square;
        const char *squareName;
        QColor colour;
    };
    // Listed in on-screen order, top to bottom: green, red, blue.
    const Row rows[] = {{control<QScrollBar>(finder, QStringLiteral("SGreen")), "SGreen",
                         control<QFrame>(finder, QStringLiteral("Shape1")), "Shape1", QColor(0, 255, 0)},
                        {control<QScrollBar>(finder, QStringLiteral("SRed")), "SRed",
                         control<QFrame>(finder, QStringLiteral("Shape2")), "Shape2", QColor(255, 0, 0)},
                        {control<QScrollBar>(finder, QStringLiteral("SBlue")), "SBlue",
                         control<QFrame>(finder, QStringLiteral("Shape3")), "Shape3", QColor(0, 0, 255)}};
    int previousY = -1;
    for (const Row &row : rows) {
        // namedCount of 1 makes sure the looked-up control is the only one with that name.
        QCOMPARE(namedCount(finder, row.name), 1);
        QCOMPARE(row.slider->orientation(), Qt::Horizontal);
        QCOMPARE(row.slider->minimum(), 0);
        QCOMPARE(row.slider->maximum(), 255);
        QCOMPARE(row.slider->singleStep(), 1);
        QCOMPARE(row.slider->pageStep(), 1);
        QCOMPARE(row.slider->value(), 0);
        // It drives the channel of its square's colour.
        row.slider->setValue(255);
        QCOMPARE(control<QLineEdit>(finder, QStringLiteral("Text1"))->text(), hex(row.colour));
        // Reset to 0 so that the next row again starts from black.
        row.slider->setValue(0);
        // Each slider must sit lower than the one before it, which enforces the listed order.
        QVERIFY(row.slider->y() > previousY);
        previousY = row.slider->y();
        QCOMPARE(namedCount(finder, row.squareName), 1);
        QCOMPARE(row.square->y(), row.slider->y());
        QVERIFY(row.square->x() > row.slider->geometry().right());
        QCOMPARE(pixel(row.square, row.square->rect().center()), row.colour);
    }
    QCOMPARE(namedCount(finder, "Picture1"), 1);
    QVERIFY(control<QFrame>(finder, QStringLiteral("Picture1"))->y() >
            control<QScrollBar>(finder, QStringLiteral("SBlue"))->geometry().bottom());
    // All sliders start at 0, so the preview starts black.
    QCOMPARE(preview(finder), QColor(Qt::black));

    struct Button
    {
        ui::CommandButton *button;
        const char *name, *text;
        bool graphical;
    };
    const Button buttons[] = {
        {control<ui::CommandButton>(finder, QStringLiteral("OK")), "OK", "Okay", false},
        {control<ui::CommandButton>(finder, QStringLiteral("Random")), "Random", "Random", true},
        {control<ui::CommandButton>(finder, QStringLiteral("RandomD")), "RandomD", "Random \"Dark\"", true},
        {control<ui::CommandButton>(finder, QStringLiteral("RandomL")), "RandomL", "Random \"Light\"", true},
        {control<ui::CommandButton>(finder, QStringLiteral("SETBG")), "SETBG", "Set As Background Color",
         true}};
    for (const Button &each : buttons) {
        QCOMPARE(namedCount(finder, each.name), 1);
        QCOMPARE(each.button->text(), QString::fromLatin1(each.text));
        QVERIFY(!each.button->isDefault() && !each.button->autoDefault());
        if (each.graphical)
            QCOMPARE(mostPainted(each.button), systemColour(10 /* COLOR_ACTIVEBORDER */, QPalette::Window));
        QVERIFY(finder->rect().contains(each.button->geometry()));
    }
    // "Okay" in the top-right corner; the other four stacked below it, the
    // last and widest in the bottom row.
    QVERIFY(control<QPushButton>(finder, QStringLiteral("OK"))->geometry().right() >=
            control<QPushButton>(finder, QStringLiteral("Random"))->geometry().right());
    QVERIFY(control<QPushButton>(finder, QStringLiteral("OK"))->y() <
            control<QPushButton>(finder, QStringLiteral("Random"))->y());
    QVERIFY(control<QPushButton>(finder, QStringLiteral("Random"))->y() <
                control<QPushButton>(finder, QStringLiteral("RandomD"))->y() &&
            control<QPushButton>(finder, QStringLiteral("RandomD"))->y() <
                control<QPushButton>(finder, QStringLiteral("RandomL"))->y() &&
            control<QPushButton>(finder, QStringLiteral("RandomL"))->y() <
                control<QPushButton>(finder, QStringLiteral("SETBG"))->y());
    QVERIFY(control<QPushButton>(finder, QStringLiteral("SETBG"))->width() >
            control<QPushButton>(finder, QStringLiteral("Random"))->width());

    // The label names the hex text, for screen readers too.
    QCOMPARE(control<QLabel>(finder, QStringLiteral("Label1"))->buddy(),
             control<QLineEdit>(finder, QStringLiteral("Text1")));
    QCOMPARE(control<QLabel>(finder, QStringLiteral("Label1"))->text(), QStringLiteral("Hex #"));
    QCOMPARE(namedCount(finder, "Text1"), 1);
    QCOMPARE(control<QLineEdit>(finder, QStringLiteral("Text1"))->text(), QStringLiteral("000000"));
    QVERIFY(!control<QLineEdit>(finder, QStringLiteral("Text1"))->isReadOnly());
    // The bottom row: "Hex #" and the text below the preview, left of the
    // widest button.
    QVERIFY(control<QLabel>(finder, QStringLiteral("Label1"))->x() <
            control<QLineEdit>(finder, QStringLiteral("Text1"))->x());
    QVERIFY(control<QLineEdit>(finder, QStringLiteral("Text1"))->y() >
            control<QFrame>(finder, QStringLiteral("Picture1"))->geometry().bottom());
    QVERIFY(control<QLineEdit>(finder, QStringLiteral("Text1"))->geometry().right() <
            control<QPushButton>(finder, QStringLiteral("SETBG"))->x());
}

void TestColourFinder::tabOrderAndFocus()
{
    // Focus starts in the hex text, as left by init.
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(finder, QStringLiteral("Text1")));
    // Ten Tab presses from Text1 must visit these ten controls, the last being Text1 again, so the
    // order forms a closed cycle.
    const QList<QWidget *> expected = {control<QFrame>(finder, QStringLiteral("Picture1")),
                                       control<QScrollBar>(finder, QStringLiteral("SGreen")),
                                       control<QScrollBar>(finder, QStringLiteral("SRed")),
                                       control<QScrollBar>(finder, QStringLiteral("SBlue")),
                                       control<QPushButton>(finder, QStringLiteral("Random")),
                                       control<QPushButton>(finder, QStringLiteral("RandomD")),
                                       control<QPushButton>(finder, QStringLiteral("RandomL")),
                                       control<QPushButton>(finder, QStringLiteral("SETBG")),
                                       control<QPushButton>(finder, QStringLiteral("OK")),
                                       control<QLineEdit>(finder, QStringLiteral("Text1"))};
    QList<QWidget *> seen;
    for (qsizetype step = 0; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget();
    }
    QCOMPARE(seen, expected);
}

void TestColourFinder::slidersGiveTextAndPreview_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("text");
    // The rows put a value below 16 in each channel position to check zero padding, and check that
    // the digits are upper case.
    QTest::newRow("red, no green, some blue") << QColor(255, 0, 10) << "FF000A";
    QTest::newRow("all zero") << QColor(0, 0, 0) << "000000";
    QTest::newRow("all full") << QColor(255, 255, 255) << "FFFFFF";
    QTest::newRow("red below 16") << QColor(10, 0, 0) << "0A0000";
    QTest::newRow("green in the middle") << QColor(0, 10, 0) << "000A00";
    QTest::newRow("blue last") << QColor(0, 0, 10) << "00000A";
    QTest::newRow("upper-case digits") << QColor(171, 205, 239) << "ABCDEF";
}

void TestColourFinder::slidersGiveTextAndPreview()
{
    QFETCH(QColor, colour);
    QFETCH(QString, text);
    // Setting (7, 7, 7) first makes each row's values a real change, so even the all-zero row runs
    // an update rather than passing on the untouched start state.
    setSliders(finder, QColor(7, 7, 7));
    setSliders(finder, colour);
    QCOMPARE(control<QLineEdit>(finder, QStringLiteral("Text1"))->text(), text);
    QCOMPARE(preview(finder), colour);
}

void TestColourFinder::eachChangeRunsOneUpdate_data()
{
    QTest::addColumn<SliderAction>("action");
    QTest::addColumn<int>("updates");
    QTest::addColumn<int>("red");
    QTest::addColumn<QString>("text");
    QTest::newRow("program sets a new value") << SliderAction::SetNew << 1 << 101 << "650000";
    // Setting the current value again runs no update, so the text keeps "typed"; that shows the
    // text is written only by an update.
    QTest::newRow("program sets the same value") << SliderAction::SetSame << 0 << 100 << "typed";
    QTest::newRow("right arrow key") << SliderAction::KeyRight << 1 << 101 << "650000";
    // Red moves from 100 to 99, which is 0x63, giving "630000".
    QTest::newRow("left arrow key") << SliderAction::KeyLeft << 1 << 99 << "630000";
    QTest::newRow("arrow button") << SliderAction::ArrowButton << 1 << 101 << "650000";
    QTest::newRow("click in the track moves by one") << SliderAction::TrackClick << 1 << 101 << "650000";
}

void TestColourFinder::eachChangeRunsOneUpdate()
{
    QFETCH(SliderAction, action);
    QFETCH(int, updates);
    QFETCH(int, red);
    QFETCH(QString, text);
    QScrollBar *slider = control<QScrollBar>(finder, QStringLiteral("SRed"));
    // Red and the text are set before the spy exists, so the spy counts only the action under
    // test.
    slider->setValue(100);
    control<QLineEdit>(finder, QStringLiteral("Text1"))->setText(QStringLiteral("typed"));
    QSignalSpy runs(finder, &ColourFinder::colourUpdated);

    switch (action) {
    case SliderAction::SetNew:
        slider->setValue(101);
        break;
    case SliderAction::SetSame:
        slider->setValue(100);
        break;
    case SliderAction::KeyRight:
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        break;
    case SliderAction::KeyLeft:
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Left);
        break;
    case SliderAction::ArrowButton:
        QTest::mouseClick(slider, Qt::LeftButton, {}, partOf(slider, QStyle::SC_ScrollBarAddLine));
        break;
    case SliderAction::TrackClick:
        // A click in the track moves by pageStep, which windowShape fixes at 1, so 100 becomes
        // 101.
        QTest::mouseClick(slider, Qt::LeftButton, {}, partOf(slider, QStyle::SC_ScrollBarAddPage));
        break;
    }
    QCOMPARE(runs.size(), updates);
    QCOMPARE(slider->value(), red);
    QCOMPARE(control<QLineEdit>(finder, QStringLiteral("Text1"))->text(), text);
    QCOMPARE(preview(finder), QColor(red, 0, 0));
}

void TestColourFinder::dragFollowsThumb()
{
    QScrollBar *slider = control<QScrollBar>(finder, QStringLiteral("SGreen"));
    QSignalSpy runs(finder, &ColourFinder::colourUpdated);
    QPoint at = partOf(slider, QStyle::SC_ScrollBarSlider);
    // The press lands on the thumb's centre, and each move drags it 25 pixels to the right.
    QTest::mousePress(slider, Qt::LeftButton, {}, at);
    int shown = 0;
    for (int move = 1; move <= 3; ++move) {
        at += QPoint(25, 0);
        QTest::mouseMove(slider, at);
        // Still held: the text and preview already show where the thumb is.
        QVERIFY(slider->isSliderDown());
        // The position must grow on every move, and each move must run exactly one more update.
        QVERIFY(slider->sliderPosition() > shown);
        shown = slider->sliderPosition();
        QCOMPARE(runs.size(), move);
        // During the drag the text and preview follow sliderPosition, before any value is
        // committed.
        QCOMPARE(control<QLineEdit>(finder, QStringLiteral("Text1"))->text(), hex(QColor(0, shown, 0)));
        QCOMPARE(preview(finder), QColor(0, shown, 0));
    }
    QTest::mouseRelease(slider, Qt::LeftButton, {}, at);
    // After release the value equals the last position shown during the drag.
    QCOMPARE(slider->value(), shown);
    QCOMPARE(control<QLineEdit>(finder, QStringLiteral("Text1"))->text(), hex(QColor(0, shown, 0)));
    QCOMPARE(preview(finder), QColor(0, shown, 0));
}

void TestColourFinder::okayCopies_data()
{
    QTest::addColumn<QList<int>>("picks");
    QTest::addColumn<QString>("stored"); // an index stored by hand when not empty
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("target"); // -1: nothing is copied
    QTest::addColumn<QString>("copied");
    using Picks = QList<int>;
    // The sliders hold 0x3A, 0x7F, 0x00, so Okay copies "3A7F00" into the chosen field.
    QTest::newRow("slider text to the first field") << Picks{0} << "" << false << "" << 0 << "3A7F00";
    QTest::newRow("last field") << Picks{28} << "" << false << "" << 28 << "3A7F00";
    QTest::newRow("typed text, unchanged") << Picks{5} << "" << true << "12" << 5 << "12";
    QTest::newRow("empty text") << Picks{7} << "" << true << "" << 7 << "";
    QTest::newRow("later pick button wins") << Picks{3, 17} << "" << false << "" << 17 << "3A7F00";
    QTest::newRow("no pick button used") << Picks{} << "" << false << "" << -1 << "";
    // Out-of-range indices such as 29, -1 or 65536 must leave every colour field unchanged.
    QTest::newRow("index above 28") << Picks{} << "29" << false << "" << -1 << "";
    QTest::newRow("negative index") << Picks{} << "-1" << false << "" << -1 << "";
    // A conversion that wrapped around instead of failing would hit index 0.
    QTest::newRow("index beyond 16 bits") << Picks{} << "65536" << false << "" << -1 << "";
}

void TestColourFinder::okayCopies()
{
    QFETCH(QList<int>, picks);
    QFETCH(QString, stored);
    QFETCH(bool, overwrite);
    QFETCH(QString, typed);
    QFETCH(int, target);
    QFETCH(QString, copied);
    setSliders(finder, QColor(0x3A, 0x7F, 0x00));
    for (int index : picks)
        QTest::mouseClick(control<QPushButton>(editor, pickButtonName(index)), Qt::LeftButton);
    // Pick buttons reuse the open finder rather than making another.
    QCOMPARE(app::existing<ColourFinder>(), finder);
    if (!stored.isEmpty())
        editor->setPickedColourIndex(stored.toInt());
    if (overwrite) {
        // Select, delete, then type; with an empty typed string nothing is typed, so the field
        // ends up empty.
        control<QLineEdit>(finder, QStringLiteral("Text1"))->selectAll();
        QTest::keyClick(control<QLineEdit>(finder, QStringLiteral("Text1")), Qt::Key_Delete);
        QTest::keyClicks(control<QLineEdit>(finder, QStringLiteral("Text1")), typed);
        // The text never feeds back into the sliders or the preview.
        QCOMPARE(sliders(finder), QColor(0x3A, 0x7F, 0x00));
        QCOMPARE(preview(finder), QColor(0x3A, 0x7F, 0x00));
    }
    const QStringList before = colourTexts(editor);

    QTest::mouseClick(control<QPushButton>(finder, QStringLiteral("OK")), Qt::LeftButton);

    // Only the target field may change; every other field must keep its old text.
    QStringList expected = before;
    if (target >= 0)
        expected[target] = copied;
    QCOMPARE(colourTexts(editor), expected);
    QCOMPARE(app::existing<ColourFinder>(), finder);
    // Okay hides the finder but keeps the same window.
    QVERIFY(!finder->isVisible());
}

void TestColourFinder::pastedTextCopied_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("byKeys"); // Ctrl+A, Ctrl+V; else paste()
    QTest::addColumn<QString>("copied");
    QTest::newRow("line break becomes a space")
        << "00FF00\r\nINJECTED_KEY=1" << false << "00FF00 INJECTED_KEY=1";
    // \r, \n, U+0085, U+2028 and U+2029 must each become one space.
    QTest::newRow("each break kind") << QStringLiteral("1\r2\n3\u00854\u20285\u20296") << false
                                     << "1 2 3 4 5 6";
    // 39,999 'F' plus a final '0' makes 40,000 characters; the '0' shows the end was not cut off.
    const QString longText = QString(39'999, QLatin1Char('F')) + QLatin1Char('0');
    QTest::newRow("40,000 characters, whole") << longText << false << longText;
    QTest::newRow("40,000 characters by keys, whole") << longText << true << longText;
    // 20,000 copies of "F\r\n" is 60,000 characters, which must become 20,000 copies of "F ", that
    // is 40,000 characters.
    QTest::newRow("line breaks in a long text by keys")
        << QStringLiteral("F\r\n").repeated(20'000) << true << QStringLiteral("F ").repeated(20'000);
}

void TestColourFinder::pastedTextCopied()
{
    QFETCH(QString, pasted);
    QFETCH(bool, byKeys);
    QFETCH(QString, copied);
    // Pick button 4 sets the target, so Okay writes into field 4.
    QTest::mouseClick(control<QPushButton>(editor, pickButtonName(4)), Qt::LeftButton);
    auto *text = control<QLineEdit>(finder, QStringLiteral("Text1"));
    QApplication::clipboard()->setText(pasted);
    if (byKeys) {
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    } else {
        text->selectAll();
        text->paste();
    }
    // QLineEdit's default maximum length is 32767, so the 40,000-character rows pass only if the
    // finder's text field allows more.
    QCOMPARE(text->text(), copied);

    QTest::mouseClick(control<QPushButton>(finder, QStringLiteral("OK")), Qt::LeftButton);
    QCOMPARE(colourTexts(editor).value(4), copied);
}

void TestColourFinder::setBackgroundFromSliders()
{
    setSliders(finder, QColor(10, 20, 30));
    // Text that differs from the sliders shows that SETBG takes its colour from the sliders.
    control<QLineEdit>(finder, QStringLiteral("Text1"))->setText(QStringLiteral("FFFFFF"));
    QTest::mouseClick(control<QPushButton>(finder, QStringLiteral("SETBG")), Qt::LeftButton);
    QCOMPARE(pixel(finder, bareSpot), QColor(10, 20, 30));
    // SETBG changes neither the text, the sliders nor the preview.
    QCOMPARE(control<QLineEdit>(finder, QStringLiteral("Text1"))->text(), QStringLiteral("FFFFFF"));
    QCOMPARE(sliders(finder), QColor(10, 20, 30));
    QCOMPARE(preview(finder), QColor(10, 20, 30));

    // Later slider moves leave the background alone.
    control<QScrollBar>(finder, QStringLiteral("SRed"))->setValue(200);
    QCOMPARE(pixel(finder, bareSpot), QColor(10, 20, 30));
}

void TestColourFinder::hiddenKeepsStateClosedIsFresh()
{
    setSliders(finder, QColor(1, 2, 3));
    // The background is set to the sliders' colour before Okay hides the window.
    QTest::mouseClick(control<QPushButton>(finder, QStringLiteral("SETBG")), Qt::LeftButton);
    control<QLineEdit>(finder, QStringLiteral("Text1"))->setText(QStringLiteral("abc"));
    QTest::mouseClick(control<QPushButton>(finder, QStringLiteral("OK")), Qt::LeftButton);
    QVERIFY(!finder->isVisible());

    // Reopening a hidden finder keeps its sliders, text, preview and background.
    control<QAction>(editor, QStringLiteral("MnFh"))->trigger();
    QCOMPARE(app::existing<ColourFinder>(), finder);
    QVERIFY(finder->isVisible());
    QCOMPARE(sliders(finder), QColor(1, 2, 3));
    QCOMPARE(control<QLineEdit>(finder, QStringLiteral("Text1"))->text(), QStringLiteral("abc"));
    QCOMPARE(preview(finder), QColor(1, 2, 3));
    QCOMPARE(pixel(finder, bareSpot), QColor(1, 2, 3));

    finder->close();
    // The deletion happens later, so QTRY_VERIFY spins the event loop until the finder is gone.
    QTRY_VERIFY(!app::existing<ColourFinder>());
    control<QAction>(editor, QStringLiteral("MnFh"))->trigger();
    ColourFinder *fresh = app::existing<ColourFinder>();
    QVERIFY(fresh);
    QVERIFY(fresh->isVisible());
    // A finder made afresh starts from black, "000000" and a white background.
    QCOMPARE(sliders(fresh), QColor(0, 0, 0));
    QCOMPARE(control<QLineEdit>(fresh, QStringLiteral("Text1"))->text(), QStringLiteral("000000"));
    QCOMPARE(preview(fresh), QColor(Qt::black));
    QCOMPARE(pixel(fresh, bareSpot), QColor(Qt::white));
}

void TestColourFinder::editorShowsAndHidesFinder()
{
    // A pick button brings the open finder to the front, the same window.
    control<QScrollBar>(finder, QStringLiteral("SBlue"))->setValue(9);
    editor->activateWindow();
    // The editor is made active first, so activation of the finder after the click can be seen.
    QVERIFY(QTest::qWaitForWindowActive(editor));
    QTest::mouseClick(control<QPushButton>(editor, pickButtonName(2)), Qt::LeftButton);
    QCOMPARE(app::existing<ColourFinder>(), finder);
    QVERIFY(QTest::qWaitForWindowActive(finder));
    QCOMPARE(control<QScrollBar>(finder, QStringLiteral("SBlue"))->value(), 9);

    // "Compile Into Text" hides it and keeps it.
    control<QAction>(editor, QStringLiteral("MnFc"))->trigger();
    QCOMPARE(app::existing<ColourFinder>(), finder);
    QVERIFY(!finder->isVisible());

    // Once closed, a pick button creates it afresh; "Compile Into Text"
    // creates none.
    finder->close();
    QTRY_VERIFY(!app::existing<ColourFinder>());
    control<QAction>(editor, QStringLiteral("MnFc"))->trigger();
    QVERIFY(!app::existing<ColourFinder>());
    // A direct pickColour call, like a pick button, creates the finder when none exists.
    editor->pickColour(4);
    QVERIFY(app::existing<ColourFinder>());
    QVERIFY(app::existing<ColourFinder>()->isVisible());
    QCOMPARE(control<QScrollBar>(app::existing<ColourFinder>(), QStringLiteral("SBlue"))->value(), 0);
}

void TestColourFinder::randomButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<RandomRecipe>("recipe");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    // Any draws each channel from 0 to 254, Dark from 0 to 129, and Light from 130 to 254.
    QTest::newRow("random") << "Random" << RandomRecipe::Any << 0 << 254;
    QTest::newRow("dark") << "RandomD" << RandomRecipe::Dark << 0 << 129;
    QTest::newRow("light") << "RandomL" << RandomRecipe::Light << 130 << 254;
}

void TestColourFinder::randomButtons()
{
    QFETCH(QString, button);
    QFETCH(RandomRecipe, recipe);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    auto *press = finder->findChild<QPushButton *>(button);
    QVERIFY(press);
    const QStringList editorBefore = allTexts(editor);

    struct Update
    {
        QColor sliders;
        QString text;
        QColor preview;
    };
    QList<Update> updates;
    // Records the sliders, text and preview at each update; the reference capture fills updates
    // during the click.
    connect(finder, &ColourFinder::colourUpdated, this, [&] {
        updates.append(
            {sliders(finder), control<QLineEdit>(finder, QStringLiteral("Text1"))->text(), preview(finder)});
    });

    for (int round = 0; round < 60; ++round) {
        // No random button ever gives 255, so every channel changes.
        setSliders(finder, QColor(255, 255, 255));
        updates.clear();
        // Drawing from a copy predicts this press without advancing the shared generator, since
        // the click must then produce the same draw.
        RandomColour lookahead = ColourFinder::randomSource();
        const Press drawn = lookahead.next(recipe);

        QTest::mouseClick(press, Qt::LeftButton);

        // One update per slider, at once, in the button's order, each showing
        // the sliders set so far together with the others' old values.
        QCOMPARE(updates.size(), 3);
        QColor expected(255, 255, 255);
        for (int step = 0; step < 3; ++step) {
            const ChannelSetting &setting = drawn[std::size_t(step)];
            // Every drawn value must fall within the recipe's bounds.
            QVERIFY(setting.value >= lowest && setting.value <= highest);
            apply(expected, setting);
            const Update &update = updates[step];
            QCOMPARE(update.sliders, expected);
            QCOMPARE(update.text, hex(expected));
            QCOMPARE(update.preview, expected);
        }
        QCOMPARE(sliders(finder), colourOf(drawn));
    }
    // Sixty presses must leave every editor field unchanged and the background still white.
    QCOMPARE(allTexts(editor), editorBefore);
    QCOMPARE(pixel(finder, bareSpot), QColor(Qt::white));
}

void TestColourFinder::randomKeepsUnchangedSliders_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<RandomRecipe>("recipe");
    // middleDiffers moves the second drawn channel away from its drawn value before the press.
    QTest::addColumn<bool>("middleDiffers");
    QTest::newRow("random, nothing changes") << "Random" << RandomRecipe::Any << false;
    QTest::newRow("dark, only the middle changes") << "RandomD" << RandomRecipe::Dark << true;
    QTest::newRow("light, nothing changes") << "RandomL" << RandomRecipe::Light << false;
}

void TestColourFinder::randomKeepsUnchangedSliders()
{
    QFETCH(QString, button);
    QFETCH(RandomRecipe, recipe);
    QFETCH(bool, middleDiffers);
    RandomColour lookahead = ColourFinder::randomSource();
    const Press drawn = lookahead.next(recipe);
    // With the sliders already on the predicted colour, a press changes nothing and so runs no
    // update.
    setSliders(finder, colourOf(drawn));
    if (middleDiffers)
        sliderOf(finder, drawn[1].channel)->setValue(255);
    control<QLineEdit>(finder, QStringLiteral("Text1"))->setText(QStringLiteral("typed"));
    QSignalSpy runs(finder, &ColourFinder::colourUpdated);

    QTest::mouseClick(finder->findChild<QPushButton *>(button), Qt::LeftButton);

    QCOMPARE(sliders(finder), colourOf(drawn));
    // Only a real change writes the text; otherwise "typed" survives.
    QCOMPARE(runs.size(), middleDiffers ? 1 : 0);
    QCOMPARE(control<QLineEdit>(finder, QStringLiteral("Text1"))->text(),
             middleDiffers ? hex(colourOf(drawn)) : QStringLiteral("typed"));
}

void TestColourFinder::randomSequenceGoesOnAfterClose()
{
    // The copy predicts two presses in a row: Any for this finder, then Dark for the recreated
    // one.
    RandomColour lookahead = ColourFinder::randomSource();
    QTest::mouseClick(control<QPushButton>(finder, QStringLiteral("Random")), Qt::LeftButton);
    QCOMPARE(sliders(finder), colourOf(lookahead.next(RandomRecipe::Any)));

    finder->close();
    QTRY_VERIFY(!app::existing<ColourFinder>());
    control<QAction>(editor, QStringLiteral("MnFh"))->trigger();
    finder = app::existing<ColourFinder>();
    QVERIFY(finder);
    QTest::mouseClick(control<QPushButton>(finder, QStringLiteral("RandomD")), Qt::LeftButton);
    // The second press continues the same sequence, so the generator is shared and not reset when
    // the finder closes.
    QCOMPARE(sliders(finder), colourOf(lookahead.next(RandomRecipe::Dark)));
}

QTEST_MAIN(TestColourFinder)
#include "tst_colourfinder.moc"
