// What the user sees, read back from the rendered pixels: button faces in
// exactly their colours, a focus mark that stands out however the focus got
// there, captions that fit whatever the desktop's fonts are, and message boxes
// with the program's icon over the window the user was in. Runs once more at
// 125 % scale (CMake sets QT_SCALE_FACTOR).
#include "app/Windows.h"
#include "support/Controls.h"
#include "support/ModalAnswer.h"
#include "support/Pixels.h"
#include "support/TestFolder.h"
#include "ui/about/AboutWindow.h"
#include "ui/colourfinder/ColourFinder.h"
#include "ui/common/CommandButton.h"
#include "ui/common/FocusMark.h"
#include "ui/common/PreparedImage.h"
#include "ui/common/WindowStyle.h"
#include "ui/editor/EditorWindow.h"
#include "ui/packager/PackagerWindow.h"
#include "ui/startup/PictureBox.h"
#include "ui/startup/PicturePageOne.h"
#include "ui/startup/PicturePageTwo.h"
#include "ui/startup/SplashPreview.h"
#include "ui/themetext/ThemeTextWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace tintwright;
using test::commonestColour;
using test::control;

namespace {

// Maps a window name to the window app::show opens, then raises it and waits until it is active so
// that focus and Tab go to it. Returns nullptr for an unknown name or for a window that never
// became active, and callers turn that into a failed QVERIFY.
QWidget *openWindow(const QString &name)
{
    QWidget *window = nullptr;
    if (name == QLatin1String("F"))
        window = app::show<ui::EditorWindow>();
    else if (name == QLatin1String("Hexform"))
        window = app::show<ui::ColourFinder>();
    else if (name == QLatin1String("Compile"))
        window = app::show<ui::ThemeTextWindow>();
    else if (name == QLatin1String("Form1"))
        window = app::show<ui::PackagerWindow>();
    else if (name == QLatin1String("P1"))
        window = app::show<ui::PicturePageOne>();
    else if (name == QLatin1String("P2"))
        window = app::show<ui::PicturePageTwo>();
    else if (name == QLatin1String("PPD"))
        window = app::show<ui::SplashPreview>();
    else if (name == QLatin1String("About"))
        window = app::show<ui::AboutWindow>();
    if (window) {
        // The packager comes up with the theme text window; this one is wanted.
        window->activateWindow();
        window->raise();
        if (!QTest::qWaitForWindowActive(window))
            return nullptr;
    }
    return window;
}

// Holds each name openWindow accepts; captionsFit_data makes three rows for each of them.
const QStringList windowNames{"F", "Hexform", "Compile", "Form1", "P1", "P2", "PPD", "About"};

// The control's pixels as they appear in its window, with whatever its
// siblings draw over it.
QImage shown(QWidget *control)
{
    // The geometry is in the parent's coordinates, which is why the parent does the grabbing.
    return control->parentWidget()->grab(control->geometry()).toImage();
}

// Contrast ratio of two colours, 1 to 21.
double contrast(const QColor &a, const QColor &b)
{
    // Linearised channels are weighted into a relative luminance, and 0.05 is added to each side
    // to keep black finite: white against black gives 1.05 / 0.05 = 21, and equal colours give 1.
    auto luminance = [](const QColor &colour) {
        // Undoes the sRGB curve: channels at or below 0.04045 lie on the straight segment,
        // brighter ones on the 2.4 power curve.
        auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double first = luminance(a) + 0.05;
    const double second = luminance(b) + 0.05;
    return std::max(first, second) / std::min(first, second);
}

// True when red, green and blue each lie within tolerance (3 by default) of the other colour's;
// alpha is not compared.
bool closeTo(const QColor &a, const QColor &b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Takes a point in logical pixels, scales it by the image's device pixel ratio and truncates it,
// so the same probes work at 100 % and 125 %. For example, logical (2.5, 2.5) at ratio 1.25 reads
// device pixel (3, 3).
QColor pixelAt(const QImage &image, QPointF logical)
{
    const QPointF device = logical * image.devicePixelRatio();
    return image.pixelColor(int(device.x()), int(device.y()));
}

// Whether a ring at least two pixels thick, standing out (contrast 3:1) from
// what was there before, runs within the outer six pixels of every side.
bool hasRing(const QImage &before, const QImage &after, QString *missing)
{
    const double scale = after.devicePixelRatio();
    // Depth and thickness are counted in device pixels: at 1.25, int(7.5) = 7 pixels are searched
    // and a run of int(2.5) = 2 is needed.
    const int depth = int(6 * scale);
    const int thickness = int(2 * scale);
    const int width = after.width();
    const int height = after.height();
    struct Side
    {
        const char *name;
        QPoint start; // outermost pixel in the middle of the side
        // One-pixel step from the edge towards the middle.
        QPoint inward;
    };
    const Side sides[] = {
        {"top", {width / 2, 0}, {0, 1}},
        {"bottom", {width / 2, height - 1}, {0, -1}},
        {"left", {0, height / 2}, {1, 0}},
        {"right", {width - 1, height / 2}, {-1, 0}},
    };
    // Walks in from the middle of each side, counting consecutive pixels whose change has contrast
    // 3 or more and keeping the longest run. A side whose longest run is too short is named in
    // missing and ends the search.
    for (const Side &side : sides) {
        int run = 0;
        int longest = 0;
        for (int step = 0; step < depth; ++step) {
            const QPoint at = side.start + side.inward * step;
            // A pixel that did not change has contrast 1 and so breaks the run.
            run = contrast(before.pixelColor(at), after.pixelColor(at)) >= 3.0 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest < thickness) {
            *missing = QString::fromLatin1(side.name);
            return false;
        }
    }
    return true;
}

} // namespace

// Data-driven slots paired with _data rows; init and cleanup give each row its own folder and
// leave no windows or fonts behind for the next row.
class TestLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void buttonFaces_data();
    void buttonFaces();
    void focusMarks_data();
    void focusMarks();
    void ringColourFollowsContrast_data();
    void ringColourFollowsContrast();
    void captionsFit_data();
    void captionsFit();
    void boxesShowTheIconOverTheirWindow_data();
    void boxesShowTheIconOverTheirWindow();
    void framesDrawnOnceLookTheSame_data();
    void framesDrawnOnceLookTheSame();
    void preparedIconsLookTheSame();
    void preparedImagesShownInPlace_data();
    void preparedImagesShownInPlace();

private:
    // Made anew in init and dropped in cleanup, so no row sees files another row left.
    std::unique_ptr<test::TestFolder> m_folder;
};

void TestLook::initTestCase()
{
    // Installs the program's look once for the run; framesDrawnOnceLookTheSame swaps the style out
    // and calls this again to restore it.
    ui::setUpApplicationLook();
}

void TestLook::init()
{
    m_folder = std::make_unique<test::TestFolder>();
}

void TestLook::cleanup()
{
    // Closes everything a row opened, so the next row's openWindow starts from scratch.
    app::destroyAll();
    // Also drops the class fonts a test row gave.
    QApplication::setFont(QFont());
    m_folder.reset();
}

void TestLook::buttonFaces_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QColor>("face");
    QTest::addColumn<bool>("pressed");

    const QColor green = ui::rgb(0x80FF80);
    const QColor cyan = ui::rgb(0xC0FFFF);
    QTest::newRow("About OK") << "About"
                              << "cmdOK" << green << false;
    QTest::newRow("About OK pressed") << "About"
                                      << "cmdOK" << green << true;
    QTest::newRow("About System Info") << "About"
                                       << "cmdSysInfo" << green << false;
    QTest::newRow("Next Page") << "P1"
                               << "Command1" << cyan << false;
    QTest::newRow("Back") << "P2"
                          << "Command1" << cyan << false;
    QTest::newRow("Back pressed") << "P2"
                                  << "Command1" << cyan << true;
    QTest::newRow("preview X") << "PPD"
                               << "Command1" << ui::rgb(0xE0E0E0) << false;
    QTest::newRow("first pick button") << "F"
                                       << "B_0" << QColor(Qt::black) << false;
    QTest::newRow("last pick button pressed") << "F"
                                              << "B_28" << QColor(Qt::black) << true;
    for (const char *name : {"Random", "RandomD", "RandomL", "SETBG"})
        QTest::newRow(name) << "Hexform" << name
                            << test::systemColour(10 /* COLOR_ACTIVEBORDER */, QPalette::Window) << false;
}

void TestLook::buttonFaces()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QColor, face);
    QFETCH(bool, pressed);
    QWidget *opened = openWindow(window);
    QVERIFY(opened);
    auto *shownButton = control<QPushButton>(opened, button);
    // setDown draws the pressed state without emitting clicked, so no button action runs.
    shownButton->setDown(pressed);
    const QImage image = shownButton->grab().toImage();
    // Size in logical pixels; pixelAt scales each probe to the grabbed image's device pixels.
    const QSizeF size = shownButton->size();
    // The border: one pixel of black frame around a default button, then two.
    const double frame = shownButton->isDefault() ? 1 : 0;
    // For example, a default button loses 1 + 2 = 3 logical pixels from each side before the face
    // is sampled.
    const double border = frame + 2;

    // The face inside the border, the caption aside: one flat colour, the
    // same at the top and the bottom (no gradient).
    const QRectF inside = QRectF(QPointF(0, 0), size).adjusted(border, border, -border, -border);
    // Taking the commonest colour lets the caption's pixels, fewer than the face's, be ignored.
    const QColor commonest = commonestColour(image, inside);
    QVERIFY2(closeTo(commonest, face),
             qPrintable(QStringLiteral("face %1, expected %2").arg(commonest.name(), face.name())));
    // Half a pixel in from the face's top-left and bottom-left corners, where a vertical gradient
    // would show.
    for (const QPointF &at : {inside.topLeft() + QPointF(0.5, 0.5), inside.bottomLeft() + QPointF(0.5, -0.5)})
        QVERIFY2(closeTo(pixelAt(image, at), face), qPrintable(pixelAt(image, at).name()));

    // A raised border is light at the top left and dark at the bottom right;
    // a pressed one the other way round.
    const QColor topLeft = pixelAt(image, {frame + 0.5, frame + 0.5});
    // Half a pixel inside any black frame, on the border's outermost pixel.
    const QColor bottomRight = pixelAt(image, {size.width() - frame - 0.5, size.height() - frame - 0.5});
    // lightnessF runs from 0 to 1, so the two corners must differ by more than half the scale:
    // positive when raised, negative when pressed.
    const double lightness = topLeft.lightnessF() - bottomRight.lightnessF();
    QVERIFY2(pressed ? lightness < -0.5 : lightness > 0.5,
             qPrintable(topLeft.name() + QLatin1Char(' ') + bottomRight.name()));
}

void TestLook::focusMarks_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("from"); // control focused before; empty: none
    QTest::addColumn<QString>("how");  // "tab", "click" or "program"
    QTest::addColumn<QString>("target");

    QTest::newRow("colour box by Tab") << "F"
                                       << "PC1"
                                       << "tab"
                                       << "PC2";
    QTest::newRow("colour box by click") << "F"
                                         << "PC1"
                                         << "click"
                                         << "SRSC";
    QTest::newRow("light green font box by click") << "F"
                                                   << "PC1"
                                                   << "click"
                                                   << "CTFN";
    QTest::newRow("editable list by Tab") << "F"
                                          << "CTFN"
                                          << "tab"
                                          << "CTFS";
    QTest::newRow("black pick button by Tab") << "F"
                                              << "SubTFSize"
                                              << "tab"
                                              << "B_0";
    // "program" sets focus directly, so the mark must come without a Tab or a click.
    QTest::newRow("black pick button after a click elsewhere") << "F"
                                                               << "PC1"
                                                               << "program"
                                                               << "B_5";
    QTest::newRow("hex text") << "Hexform"
                              << "Picture1"
                              << "click"
                              << "Text1";
    QTest::newRow("preview box by Tab") << "Hexform"
                                        << "Text1"
                                        << "tab"
                                        << "Picture1";
    QTest::newRow("preview box by click") << "Hexform"
                                          << "Text1"
                                          << "click"
                                          << "Picture1";
    QTest::newRow("slider by Tab") << "Hexform"
                                   << "Picture1"
                                   << "tab"
                                   << "SGreen";
    QTest::newRow("colour finder button by Tab") << "Hexform"
                                                 << "RandomL"
                                                 << "tab"
                                                 << "SETBG";
    QTest::newRow("Okay by Tab") << "Hexform"
                                 << "SETBG"
                                 << "tab"
                                 << "OK";
    // An empty from clears whatever focus the window gave on opening, so the before picture shows
    // the target unfocused.
    QTest::newRow("Compile. as the window opens") << "Compile"
                                                  << ""
                                                  << "program"
                                                  << "Go";
    QTest::newRow("folder list") << "Form1"
                                 << ""
                                 << "program"
                                 << "Dir1";
    QTest::newRow("drive list by Tab") << "Form1"
                                       << "Dir1"
                                       << "tab"
                                       << "Drive1";
    QTest::newRow("file list by click") << "Form1"
                                        << "Dir1"
                                        << "click"
                                        << "File1";
    QTest::newRow("Make Project by Tab") << "Form1"
                                         << "File1"
                                         << "tab"
                                         << "Command1";
    QTest::newRow("light green OK") << "About"
                                    << ""
                                    << "program"
                                    << "cmdOK";
    QTest::newRow("light green System Info by Tab") << "About"
                                                    << "cmdOK"
                                                    << "tab"
                                                    << "cmdSysInfo";
    QTest::newRow("Next Page.") << "P1"
                                << ""
                                << "program"
                                << "Command1";
    QTest::newRow("Back") << "P2"
                          << ""
                          << "program"
                          << "Command1";
    QTest::newRow("preview X") << "PPD"
                               << ""
                               << "program"
                               << "Command1";
}

void TestLook::focusMarks()
{
    QFETCH(QString, window);
    QFETCH(QString, from);
    QFETCH(QString, how);
    QFETCH(QString, target);
    QWidget *opened = openWindow(window);
    QVERIFY(opened);
    QWidget *aim = control(opened, target);

    // Focus is placed or taken away first, and events are processed before the grab, so any mark
    // on the target has been painted away by then.
    if (from.isEmpty()) {
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
    } else {
        control(opened, from)->setFocus(Qt::OtherFocusReason);
    }
    QCoreApplication::processEvents();
    const QImage before = shown(aim);

    // Tab goes from whatever holds focus, so from must come right before target in tab order for
    // the hasFocus check to pass.
    if (how == QLatin1String("tab"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    else if (how == QLatin1String("click"))
        QTest::mouseClick(aim, Qt::LeftButton, {}, QPoint(aim->width() / 2, aim->height() / 2));
    else
        aim->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    QVERIFY(aim->hasFocus());
    // Compared with the before image, the ring must show at every side; see hasRing.
    const QImage after = shown(aim);

    QString missing;
    QVERIFY2(hasRing(before, after, &missing), qPrintable(QStringLiteral("no mark at the ") + missing));
}

// Black where it stands out more than white, by the contrast ratio; the
// greys at 117 and 118 lie on either side of where that turns.
void TestLook::ringColourFollowsContrast_data()
{
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("ring");
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    QTest::newRow("black") << ui::rgb(0x000000) << white;
    QTest::newRow("white") << ui::rgb(0xFFFFFF) << black;
    // By the contrast formula above, grey 117 has luminance about 0.178, giving 4.61 against white
    // and 4.56 against black; grey 118 has about 0.181, giving 4.54 against white and 4.62 against
    // black.
    QTest::newRow("grey 117") << ui::rgb(0x757575) << white;
    QTest::newRow("grey 118") << ui::rgb(0x767676) << black;
    QTest::newRow("blue") << ui::rgb(0x0000FF) << white;
    QTest::newRow("red") << ui::rgb(0xFF0000) << black;
    QTest::newRow("dark green") << ui::rgb(0x008000) << white;
    // 10/255 is about 0.039, below 0.04045, so the red and green channels take the straight
    // segment of the conversion.
    QTest::newRow("dark channel, linear part") << ui::rgb(0x0A0AFF) << white;
}

void TestLook::ringColourFollowsContrast()
{
    QFETCH(QColor, face);
    QFETCH(QColor, ring);
    QCOMPARE(ui::FocusMark::ringColour(face), ring);
}

void TestLook::captionsFit_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QFont>("systemFont");

    // Beside the desktop's own font each window also gets a larger size and a bold, expanded face
    // that runs wider still.
    const QFont large(QStringLiteral("DejaVu Sans"), 12);
    QFont wide(QStringLiteral("URW Gothic"), 12, QFont::Bold);
    wide.setStretch(QFont::Expanded);
    for (const QString &window : windowNames) {
        QTest::addRow("%s, desktop font", qPrintable(window)) << window << QApplication::font();
        QTest::addRow("%s, 12 points", qPrintable(window)) << window << large;
        QTest::addRow("%s, 12 points, bold and wide", qPrintable(window)) << window << wide;
    }
}

void TestLook::captionsFit()
{
    QFETCH(QString, window);
    QFETCH(QFont, systemFont);
    // As a desktop sets it: for the application and for classes of controls.
    QApplication::setFont(systemFont);
    for (const char *kind : {"QPushButton", "QLabel", "QLineEdit", "QComboBox", "QAbstractItemView"})
        QApplication::setFont(systemFont, kind);
    QWidget *opened = openWindow(window);
    QVERIFY(opened);
    QCoreApplication::processEvents();

    const auto labels = opened->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        // Hidden labels, empty ones and picture labels have no caption to measure.
        if (!label->isVisibleTo(opened) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QFontMetricsF metrics(label->font());
        const QRect room = label->contentsRect();
        // Wrapped labels may take several lines, so they need only be tall enough for the wrapped
        // text at their present width.
        if (label->wordWrap()) {
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(label->objectName()));
            continue;
        }
        // One line must fit across the contents rect, and its height may overshoot by at most 2
        // pixels.
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= room.width() &&
                     metrics.height() <= room.height() + 2,
                 qPrintable(QStringLiteral("%1 \"%2\": %3 of %4 pixels")
                                .arg(label->objectName(), label->text())
                                .arg(metrics.horizontalAdvance(label->text()))
                                .arg(room.width())));
    }
    const auto buttons = opened->findChildren<ui::CommandButton *>();
    for (const ui::CommandButton *button : buttons) {
        const QFontMetricsF metrics(button->font());
        // Ampersands mark mnemonics and are not drawn, so they are removed before measuring.
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        const QRect room = button->captionRect();
        QVERIFY2(metrics.horizontalAdvance(caption) <= room.width() && metrics.height() <= room.height() + 2,
                 qPrintable(QStringLiteral("%1 \"%2\": %3 of %4 pixels")
                                .arg(button->objectName(), caption)
                                .arg(metrics.horizontalAdvance(caption))
                                .arg(room.width())));
    }
}

void TestLook::boxesShowTheIconOverTheirWindow_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("over");
    // The page hides itself before it reports, so its box goes over the
    // window the user was in before it.
    QTest::newRow("picture saved") << "saved"
                                   << "F";
    // The preview may still sit where the window manager first put it; the
    // box goes where the user asked for the preview.
    QTest::newRow("preview cannot show the picture") << "preview"
                                                     << "Compile";
    QTest::newRow("quit question") << "quit"
                                   << "Compile";
}

void TestLook::boxesShowTheIconOverTheirWindow()
{
    QFETCH(QString, box);
    QFETCH(QString, over);
    // The editor is opened first, so it is the window the user was in when the picture page hides
    // itself and reports.
    QVERIFY(openWindow(QStringLiteral("F")));
    // Answers every box with No and records, for each box, the window it stood over and its icon.
    test::ModalAnswer answers(QMessageBox::No);
    if (box == QLatin1String("saved")) {
        QWidget *page = openWindow(QStringLiteral("P1"));
        QVERIFY(page);
        // Emits Pic1's clicked signal directly rather than clicking on it.
        Q_EMIT control<ui::PictureBox>(page, QStringLiteral("Pic1"))->clicked();
    } else {
        auto *compile = static_cast<ui::ThemeTextWindow *>(openWindow(QStringLiteral("Compile")));
        QVERIFY(compile);
        if (box == QLatin1String("preview")) {
            // No splash.gif in the folder.
            compile->enableStartupPicturePreview();
            control<QAction>(compile, QStringLiteral("SPP"))->trigger();
        } else {
            // Closing the theme text window brings up the quit question over it.
            compile->close();
        }
    }
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes.first().over, over);
    // Equal cache keys mean the box carries the very icon programIcon returns, not merely one that
    // looks alike.
    QCOMPARE(answers.boxes.first().windowIcon.cacheKey(), ui::programIcon().cacheKey());
}

void TestLook::framesDrawnOnceLookTheSame_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus");
    QTest::newRow("editor") << "F"
                            << "PC1";
    QTest::newRow("editor, list focused") << "F"
                                          << "STFSize";
    QTest::newRow("editor, right column focused") << "F"
                                                  << "SPBC2";
    QTest::newRow("packager") << "Form1"
                              << "Drive1";
}

void TestLook::framesDrawnOnceLookTheSame()
{
    QFETCH(QString, window);
    QFETCH(QString, focus);
    // A cursor that does not blink is in both pictures alike.
    QApplication::setCursorFlashTime(0);
    // Opens the window, puts text in PC2 where it exists, focuses the row's control, grabs the
    // whole window and destroys it again, so that each call starts from nothing.
    const auto picture = [&]() -> QImage {
        QWidget *opened = openWindow(window);
        if (!opened)
            return {};
        // Typed text over a kept frame, too.
        if (auto *box = opened->findChild<QLineEdit *>(QStringLiteral("PC2")))
            box->setText(QStringLiteral("3A7F00"));
        control(opened, focus)->setFocus();
        QCoreApplication::processEvents();
        const QImage shown = opened->grab().toImage();
        app::destroyAll();
        return shown;
    };
    const QImage kept = picture();

    // The same window drawn by the base style alone, each frame for itself.
    auto *style = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(style);
    QApplication::setStyle(style->baseStyle()->name());
    const QImage direct = picture();
    // Restores the look and the cursor flash time before any check, so a failing row does not
    // leave later rows with the plain style.
    ui::setUpApplicationLook();
    QApplication::setCursorFlashTime(1000);

    QVERIFY(!kept.isNull());
    QCOMPARE(kept.size(), direct.size());
    // Counts every differing pixel; one is enough to fail, and the count shows how far apart the
    // pictures are.
    int differing = 0;
    for (int y = 0; y < kept.height(); ++y)
        for (int x = 0; x < kept.width(); ++x)
            differing += kept.pixel(x, y) != direct.pixel(x, y);
    QCOMPARE(differing, 0);
}

void TestLook::preparedIconsLookTheSame()
{
    // The window icon, prepared at build time, shows as the picture in
    // assets/ does.
    const QIcon picture(QStringLiteral(":/assets/icon.png"));
    QCOMPARE(ui::programIcon().pixmap(32, 32).toImage(), picture.pixmap(32, 32).toImage());
    // The menu bar's extension icon, made when first used, is the base
    // style's.
    auto *style = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(style);
    for (const auto which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        // The icon asked of the proxy must give the same sizes and an equal 16x16 picture as the
        // base style's own.
        const QIcon deferred = style->standardIcon(which);
        const QIcon made = style->baseStyle()->standardIcon(which);
        QVERIFY(!deferred.isNull());
        QCOMPARE(deferred.availableSizes(), made.availableSizes());
        QCOMPARE(deferred.pixmap(16, 16).toImage(), made.pixmap(16, 16).toImage());
    }
}

// The prepared images are shown from the program's memory as they lie there:
// each lies in the resources at a place that QImage can take without a copy.
void TestLook::preparedImagesShownInPlace_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("window icon") << QStringLiteral(":/icon.image");
    for (int picture = 1; picture <= 6; ++picture)
        QTest::addRow("picture %d", picture) << QStringLiteral(":/prepared/pic%1.image").arg(picture);
}

void TestLook::preparedImagesShownInPlace()
{
    QFETCH(QString, path);
    const QResource resource(path);
    QVERIFY(resource.isValid());
    const QImage image = ui::prepared::fromResource(path);
    QVERIFY(!image.isNull());
    // A decoded or copied image has its own buffer and fails this pointer comparison; only
    // wrapping the resource memory at headerSize past its start passes.
    QCOMPARE(static_cast<const void *>(image.constBits()),
             static_cast<const void *>(resource.data() + ui::prepared::headerSize));
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
