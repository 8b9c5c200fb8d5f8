/*
 * Tests the theme preview at three levels: the functions that read colour text, font shape and
 * contrast; the ThemeSample widget, painted off screen and read back pixel by pixel; and the
 * preview window, opened from the editor and theme text windows, following their edits and saving
 * its picture. Helpers in the anonymous namespace build distinct value sets and turn metal rules
 * into expected pixels. FileDialogAnswer and PaintCounter watch dialogs and paints by polling or
 * filtering rather than by waiting a fixed time. Windows come from app::show or menu actions, and
 * cleanup passes them to app::destroyAll after every row.
 */
#include "app/App.h"
#include "app/Windows.h"
#include "platform/OsError.h"
#include "platform/TextFile.h"
#include "support/Catalogue.h"
#include "support/Controls.h"
#include "support/FileFaults.h"
#include "support/ModalAnswer.h"
#include "support/Pixels.h"
#include "support/TestFolder.h"
#include "ui/colourfinder/ColourFinder.h"
#include "ui/editor/EditorWindow.h"
#include "ui/themepreview/MetalRules.h"
#include "ui/themepreview/Readability.h"
#include "ui/themepreview/ThemePreviewWindow.h"
#include "ui/themepreview/ThemeSample.h"
#include "ui/themetext/ThemeTextWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QHelpEvent>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include <cerrno>
#include <optional>

using namespace tintwright;
using test::control;
using test::field;
using test::position;
using theme::ThemeField;
using ui::ThemeSample;
using Element = ui::ThemeSample::Element;
using ui::FontGroup;
namespace Catalogue = theme::ThemeCatalogue;

namespace {

// 29 different colours, spread over the hues, and six bold fonts (bold, so
// that text strokes cover whole pixels in their colour).
theme::ThemeValues valueSet(int firstHue, int saturation, int value, const QString &fontName)
{
    // Slots 0 to colourCount-1 hold six-digit colour texts, and font triples follow. The hue step
    // of 37 degrees spreads the colours round the wheel, and index % 3 lowers the value by 0, 25
    // or 50. For example, with firstHue 10 and value 250, index 1 gets hue 47 at value 225, and
    // index 10 gets hue (10 + 370) % 360 = 20 at value 225.
    theme::ThemeValues values;
    for (int index = 0; index < Catalogue::colourCount; ++index) {
        const QColor colour =
            QColor::fromHsv((firstHue + index * 37) % 360, saturation, value - (index % 3) * 25);
        // QColor::name() gives "#rrggbb" in lower case. Dropping the hash and upper-casing stores
        // the bare six-digit form that colourFromText accepts and the editor boxes hold.
        values[static_cast<std::size_t>(index)] = colour.name().mid(1).toUpper();
    }
    // Each font group takes three slots after the colours: name, style, size. Group 2, for
    // example, fills slots 35, 36 and 37. Style "1" is bold, as the existing comment above wants.
    for (std::size_t group = 0; group < 6; ++group) {
        values[29 + 3 * group] = fontName;
        values[30 + 3 * group] = QStringLiteral("1");
        values[31 + 3 * group] = QStringLiteral("11");
    }
    return values;
}

QColor colourOf(const theme::ThemeValues &values, const char *controlName)
{
    // Stored values carry no hash, so one is added back before QColor parses the text.
    return QColor(QStringLiteral("#") + values[position(controlName)]);
}

// The colour a rule paints with under these values.
QRgb ruleColour(const theme::ThemeValues &values, const ui::MetalRule &rule)
{
    // Fixed colours come first. Any other rule colour is an index into the value slots.
    if (rule.colour == ui::FixedColour::white)
        return qRgb(255, 255, 255);
    if (rule.colour == ui::FixedColour::black)
        return qRgb(0, 0, 0);
    return QColor(QStringLiteral("#") + values[static_cast<std::size_t>(rule.colour)]).rgb();
}

QString elementName(Element element)
{
    return QString::fromLatin1(QMetaEnum::fromType<Element>().valueToKey(int(element)));
}

// True when every pixel of `area` is one of the hatch's two colours and both
// occur.
bool isHatched(const QImage &image, const QRect &area)
{
    // These are exact pixel counts with no tolerance. Taking a 4x3 area as an example, 7 ink and 5
    // paper pixels pass, while 7 ink, 4 paper and 1 other pixel fail.
    const QRgb ink = ThemeSample::hatchInk().rgb();
    const QRgb paper = ThemeSample::hatchPaper().rgb();
    const int inks = test::countPixels(image, area, ink);
    const int papers = test::countPixels(image, area, paper);
    const int pixels = area.width() * area.height();
    // A single dot (of a bump pattern) shows one of the two.
    if (pixels == 1)
        return inks + papers == 1;
    return inks > 0 && papers > 0 && inks + papers == pixels;
}

QImage paintedSample(ThemeSample &sample)
{
    // grab() renders the widget into a pixmap without showing it. Converting to RGB32 gives every
    // image one format, so pixel() values and whole-image comparisons (as in savePicture) match.
    return sample.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Answers the next file dialog with a file name, or cancels it when the
// name is empty. Polls for the dialog; never waits a fixed time.
class FileDialogAnswer : public QObject
{
public:
    // Build this before the click that opens the dialog. The click blocks inside the dialog's own
    // event loop, and this timer keeps firing there.
    explicit FileDialogAnswer(const QString &fileName)
        : m_fileName(fileName)
    {
        // An interval of 0 fires on each turn of whichever event loop is running, so the dialog is
        // answered as soon as it is visible.
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            // Stopping here means only the first dialog is answered. Any later dialog is left to
            // the test.
            m_timer.stop();
            ++dialogs;
            if (m_fileName.isEmpty()) {
                dialog->reject();
                return;
            }
            // A relative or absolute file name is handed over as if the user had typed it.
            dialog->selectFile(m_fileName);
            // QFileDialog::accept() checks the name, as the Save button does.
            static_cast<QDialog *>(dialog)->accept();
            // A name it refused leaves it open, as for the user.
            if (dialog->isVisible()) {
                // Counts names the dialog would not take. The dialog is then rejected, so the
                // click returns instead of hanging.
                ++refusals;
                dialog->reject();
            }
        });
        m_timer.start();
    }
    // The number of file dialogs answered. savePicture expects exactly one.
    int dialogs = 0;
    // The number of names that accept() left the dialog open for.
    int refusals = 0;

private:
    QString m_fileName;
    // The timer is held by value, so destroying the answer object ends the polling.
    QTimer m_timer;
};

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    // The counter is parented to the watched widget, so it is deleted with it. manyEditsOneRepaint
    // relies on this when it allocates one with new.
    explicit PaintCounter(QWidget *watched)
        : QObject(watched)
    {
        watched->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The bool adds 0 or 1. Returning false lets the paint go ahead, so counting changes
        // nothing on screen.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class TestThemePreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this after every test function and every data row, so no row sees windows left
    // by an earlier one.
    void cleanup();

    void colourText_data();
    void colourText();
    void fontShape_data();
    void fontShape();

    void elementsShowTheirColours_data();
    void elementsShowTheirColours();
    void noColourIsHatched_data();
    void noColourIsHatched();
    void fontsAsDrawnAndCaptioned_data();
    void fontsAsDrawnAndCaptioned();
    void typedValuesKeepTheSentenceInOrder_data();
    void typedValuesKeepTheSentenceInOrder();
    void cutFontRowShownWhole_data();
    void cutFontRowShownWhole();
    void contrastRatio_data();
    void contrastRatio();
    void readabilityFlagsLowContrast_data();
    void readabilityFlagsLowContrast();
    void readabilityListFollowsEdits();
    void windowFitsTheScreen();
    void hatchedListShortened_data();
    void hatchedListShortened();

    void menuItemsOpenOnePreview();
    void editsReachPreview_data();
    void editsReachPreview();
    void manyEditsOneRepaint();
    void hintWhileNoColourIsValid_data();
    void hintWhileNoColourIsValid();
    void previewFromThemeTextWindow();
    void savePicture_data();
    void savePicture();
    void savePictureKeepsFileRules_data();
    void savePictureKeepsFileRules();
};

void TestThemePreview::cleanup()
{
    app::destroyAll();
}

void TestThemePreview::colourText_data()
{
    // Each row is a typed text and the colour name it should read as.
    QTest::addColumn<QString>("text");
    // Only exactly six ASCII hexadecimal digits are read. A hash, blanks, other lengths, colour
    // words and non-ASCII digits all give no colour.
    QTest::addColumn<QString>("colour"); // empty: no colour
    // Expected names are lower case because QColor::name() writes them that way, whatever case was
    // typed.
    QTest::newRow("upper case") << "3A7F00"
                                << "#3a7f00";
    QTest::newRow("lower case") << "c0ffee"
                                << "#c0ffee";
    QTest::newRow("black") << "000000"
                           << "#000000";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("with hash") << "#3A7F00"
                               << "";
    QTest::newRow("five digits") << "3A7F0"
                                 << "";
    QTest::newRow("seven digits") << "3A7F000"
                                  << "";
    QTest::newRow("blank before") << " 3A7F00"
                                  << "";
    QTest::newRow("blank after") << "3A7F00 "
                                 << "";
    QTest::newRow("not hexadecimal") << "3G7F00"
                                     << "";
    QTest::newRow("colour word") << "orange"
                                 << "";
    QTest::newRow("wide digit") << QStringLiteral("3A7F0\uFF10") << "";
}

void TestThemePreview::colourText()
{
    QFETCH(QString, text);
    QFETCH(QString, colour);
    const std::optional<QColor> read = ui::colourFromText(text);
    // A row with an empty colour expects std::nullopt. Any other row expects a value.
    QCOMPARE(read.has_value(), !colour.isEmpty());
    if (read)
        QCOMPARE(read->name(), colour);
}

void TestThemePreview::fontShape_data()
{
    // The expected shape for each style and size text. drawnPixelSize is what the sample paints
    // with.
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("styleValid");
    QTest::addColumn<bool>("sizeValid");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("drawnSize");
    // Java's style bits: 1 bold, 2 italic.
    QTest::newRow("plain") << "0"
                           << "9" << true << true << false << false << 9;
    QTest::newRow("bold") << "1"
                          << "14" << true << true << true << false << 14;
    QTest::newRow("italic") << "2"
                            << "10" << true << true << false << true << 10;
    QTest::newRow("bold italic") << "3"
                                 << "10" << true << true << true << true << 10;
    QTest::newRow("size 1") << "0"
                            << "1" << true << true << false << false << 1;
    QTest::newRow("leading zero") << "1"
                                  << "012" << true << true << true << false << 12;
    QTest::newRow("large, drawn smaller") << "0"
                                          << "500" << true << true << false << false << 72;
    // A size too large for an int still counts as valid and is drawn at 72, so reading it must not
    // overflow into an error.
    QTest::newRow("larger than an int") << "0"
                                        << "99999999999" << true << true << false << false << 72;
    QTest::newRow("size 0, bold wanted") << "1"
                                         << "0" << true << false << false << false << 12;
    QTest::newRow("zeros only") << "0"
                                << "000" << true << false << false << false << 12;
    QTest::newRow("fraction") << "0"
                              << "10.5" << true << false << false << false << 12;
    QTest::newRow("negative") << "0"
                              << "-3" << true << false << false << false << 12;
    QTest::newRow("empty size") << "0"
                                << "" << true << false << false << false << 12;
    // Only 0 to 3 are styles. "4", a word or a leading blank makes the style invalid even though
    // the size 10 is fine, and the drawn size falls back to 12.
    QTest::newRow("style 4") << "4"
                             << "10" << false << true << false << false << 12;
    QTest::newRow("style word") << "bold"
                                << "10" << false << true << false << false << 12;
    QTest::newRow("blank in style") << " 1"
                                    << "10" << false << true << false << false << 12;
    QTest::newRow("both wrong") << "x"
                                << "y" << false << false << false << false << 12;
}

void TestThemePreview::fontShape()
{
    QFETCH(QString, style);
    QFETCH(QString, size);
    QFETCH(bool, styleValid);
    QFETCH(bool, sizeValid);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(int, drawnSize);
    const ui::FontShape shape = ui::fontShape(style, size);
    QCOMPARE(shape.styleValid, styleValid);
    QCOMPARE(shape.sizeValid, sizeValid);
    QCOMPARE(shape.bold, bold);
    QCOMPARE(shape.italic, italic);
    QCOMPARE(shape.drawnPixelSize, drawnSize);
}

void TestThemePreview::elementsShowTheirColours_data()
{
    // Three light, dark and strong value sets at different sample sizes, so the spots are checked
    // wherever the layout puts them.
    QTest::addColumn<theme::ThemeValues>("values");
    QTest::addColumn<QSize>("size");
    QTest::newRow("light, preferred size")
        << valueSet(10, 90, 250, QStringLiteral("DejaVu Sans")) << QSize(960, 720);
    QTest::newRow("dark, large") << valueSet(200, 200, 160, QStringLiteral("DejaVu Serif"))
                                 << QSize(1400, 900);
    QTest::newRow("strong, smallest")
        << valueSet(95, 255, 230, QStringLiteral("DejaVu Sans")) << QSize(880, 680);
}

void TestThemePreview::elementsShowTheirColours()
{
    QFETCH(theme::ThemeValues, values);
    QFETCH(QSize, size);
    // All colours must differ, so a pixel of a rule's colour can only come from that rule's place.
    // A clash would let a wrong place pass.
    QSet<QString> distinct(values.begin(), values.begin() + Catalogue::colourCount);
    QCOMPARE(distinct.size(), Catalogue::colourCount);

    ThemeSample sample;
    sample.resize(size);
    sample.setValues(values);
    const QImage image = paintedSample(sample);
    // grab() must give exactly the requested size. Otherwise spots and image coordinates would not
    // line up.
    QCOMPARE(image.size(), size);

    // Every place holds the colour its rule names, wherever the layout put it.
    for (const ui::MetalRule &rule : ui::MetalRules::table) {
        // spot() is where the sample drew the element. An empty spot, or one outside the image,
        // fails before any pixels are counted.
        const QRect spot = sample.spot(rule.element);
        const QString what = elementName(rule.element);
        QVERIFY2(!spot.isEmpty() && image.rect().contains(spot), qPrintable(what));
        const QRgb colour = ruleColour(values, rule);
        // Text spots need only three pixels near the colour, because glyph strokes never fill the
        // spot. Non-text spots must be solid, with every pixel exact.
        if (rule.text)
            QVERIFY2(test::countPixelsNear(image, spot, colour) >= 3, qPrintable(what));
        else
            QVERIFY2(test::countPixels(image, spot, colour) == spot.width() * spot.height(),
                     qPrintable(what));
    }
    // The twelve window colours WC1 to WC12 each get a swatch that must be filled entirely with
    // its colour.
    for (int number = 1; number <= 12; ++number) {
        const QRect swatch = sample.windowSwatch(number);
        const QRgb colour = colourOf(values, qPrintable(QStringLiteral("WC%1").arg(number))).rgb();
        QCOMPARE(test::countPixels(image, swatch, colour), swatch.width() * swatch.height());
    }
}

void TestThemePreview::noColourIsHatched_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("with hash") << "#3A7F00";
    QTest::newRow("black as a word") << "black";
    QTest::newRow("five digits") << "00000";
}

void TestThemePreview::noColourIsHatched()
{
    QFETCH(QString, text);
    // The valid set is painted first as a baseline. Its text pixel counts set the bar that the
    // hatched texts must reach.
    const theme::ThemeValues valid = valueSet(10, 90, 250, QStringLiteral("DejaVu Sans"));
    ThemeSample sample;
    sample.resize(960, 720);

    // How many pixels each text covers whole, drawn in its colour.
    sample.setValues(valid);
    QImage image = paintedSample(sample);
    QHash<int, int> textPixels;
    // This uses exact colour counts, so only the solid parts of strokes count. Antialiased edges
    // do not.
    for (const ui::MetalRule &rule : ui::MetalRules::table)
        if (rule.text)
            textPixels[int(rule.element)] =
                test::countPixels(image, sample.spot(rule.element), ruleColour(valid, rule));

    // Every colour at once: all places the theme colours are hatched, none
    // is black.
    theme::ThemeValues values = valid;
    // The same unreadable text goes into every colour slot. The font slots keep their valid
    // values, so only colours change.
    for (int index = 0; index < Catalogue::colourCount; ++index)
        values[static_cast<std::size_t>(index)] = text;
    sample.setValues(values);
    image = paintedSample(sample);
    for (const ui::MetalRule &rule : ui::MetalRules::table) {
        // Fixed-colour rules do not depend on the values, so they are left as painted.
        if (rule.colour < 0)
            continue; // Metal's own white and black
        const QRect spot = sample.spot(rule.element);
        const QByteArray what = elementName(rule.element).toLatin1();
        if (!rule.text) {
            QVERIFY2(isHatched(image, spot), what.constData());
            continue;
        }
        // Texts stay legible: solid in the hatch's ink, never black.
        QVERIFY2(test::countPixels(image, spot, ThemeSample::hatchInk().rgb()) >=
                     textPixels[int(rule.element)] / 2,
                 what.constData());
        QVERIFY2(test::countPixels(image, spot, qRgb(0, 0, 0)) == 0, what.constData());
    }
    for (int number = 1; number <= 12; ++number) {
        // The top rows, above the words "not a colour".
        const QRect swatch = sample.windowSwatch(number);
        // Only the top three rows are checked, because the swatch's lower part carries words that
        // break the two-colour pattern.
        QVERIFY(isHatched(image, QRect(swatch.topLeft(), QSize(swatch.width(), 3))));
    }

    // One colour: only its places change.
    values = valid;
    // With SGC alone invalid, TableGrid must be hatched while TableRow keeps its TBC colour
    // exactly, so one bad value does not spread.
    values[position("SGC")] = text;
    sample.setValues(values);
    image = paintedSample(sample);
    QVERIFY(isHatched(image, sample.spot(Element::TableGrid)));
    const QRect row = sample.spot(Element::TableRow);
    QCOMPARE(test::countPixels(image, row, colourOf(values, "TBC").rgb()), row.width() * row.height());
}

void TestThemePreview::fontsAsDrawnAndCaptioned_data()
{
    // group is the FontGroup number. Its three slots start at colourCount + 3 * group.
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    // Where %1 appears, the expected caption names the family that the platform resolves for
    // Dialog. It is filled in at run time.
    QTest::addColumn<QString>("caption"); // %1: the family Dialog stands for here
    QTest::addColumn<bool>("flagged");
    const int control = int(FontGroup::ControlText);
    const int user = int(FontGroup::UserText);
    // An installed family is shown in its own spelling even when the theme typed it in another
    // case, as the "dejavu serif" row expects.
    QTest::newRow("installed, bold") << control << "DejaVu Sans"
                                     << "1"
                                     << "14" << 14 << true << "Control Text: DejaVu Sans, 14 px bold"
                                     << false;
    QTest::newRow("installed, in another case")
        << user << "dejavu serif"
        << "0"
        << "9" << 9 << false << "User Text: DejaVu Serif, 9 px plain" << false;
    QTest::newRow("logical name") << control << "Dialog"
                                  << "1"
                                  << "12" << 12 << true << "Control Text: Dialog (%1), 12 px bold" << false;
    // An unknown or empty name is shown with an arrow to Dialog, and is not flagged: only a bad
    // style or size marks the row.
    QTest::newRow("missing: Dialog") << user << "No Such Font Tintwright"
                                     << "0"
                                     << "10" << 10 << false
                                     << "User Text: No Such Font Tintwright \u2192 Dialog (%1), 10 px plain"
                                     << false;
    QTest::newRow("no name: Dialog") << user << ""
                                     << "0"
                                     << "10" << 10 << false
                                     << "User Text: (no name) \u2192 Dialog (%1), 10 px plain" << false;
    // A size of 200 is captioned as given and drawn at 72, the same cap fontShape applies.
    QTest::newRow("large") << control << "DejaVu Sans"
                           << "2"
                           << "200" << 72 << false
                           << "Control Text: DejaVu Sans, 200 px drawn at 72 px italic" << false;
    // Bad size or style values give the 12 px plain fallback, add a reason to the caption and flag
    // the row in hatch ink.
    QTest::newRow("size 0")
        << user << "DejaVu Sans"
        << "1"
        << "0" << 12 << false
        << "User Text: DejaVu Sans, drawn at 12 px plain; size \"0\" is not a whole number" << true;
    QTest::newRow("style 4")
        << control << "DejaVu Sans"
        << "4"
        << "9" << 12 << false
        << "Control Text: DejaVu Sans, drawn at 12 px plain; style \"4\" is not 0, 1, 2 or 3" << true;
    // The client leaves these at Metal's defaults, whatever the theme says.
    QTest::newRow("menu text, not read")
        << int(FontGroup::MenuText) << "DejaVu Serif"
        << "0"
        << "30" << 12 << true
        << "Menu Text: not read by the client (the theme file says so); menus show "
           "Dialog bold 12"
        << false;
    QTest::newRow("sub text, not read, nonsense")
        << int(FontGroup::SubText) << "x"
        << "y"
        << "z" << 10 << false
        << "Sub Text: not read by the client (the theme file says so); "
           "menu accelerators show Dialog plain 10"
        << false;
}

void TestThemePreview::fontsAsDrawnAndCaptioned()
{
    QFETCH(int, group);
    QFETCH(QString, name);
    QFETCH(QString, style);
    QFETCH(QString, size);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QString, caption);
    QFETCH(bool, flagged);
    theme::ThemeValues values = valueSet(10, 90, 250, QStringLiteral("DejaVu Sans"));
    // Slots are counted after the colours. UserText's triple starts at colourCount + 3 *
    // int(UserText).
    const auto first = static_cast<std::size_t>(Catalogue::colourCount + 3 * group);
    values[first] = name;
    values[first + 1] = style;
    values[first + 2] = size;

    ThemeSample sample;
    sample.resize(960, 720);
    sample.setValues(values);
    const auto fontGroup = static_cast<FontGroup>(group);
    const QFont drawn = sample.drawnFont(fontGroup);
    QCOMPARE(drawn.pixelSize(), pixelSize);
    QCOMPARE(drawn.bold(), bold);
    // Dialog is fontconfig's sans-serif on Linux, as Java asks for it; Arial
    // on Windows, or the system's own font where Arial is missing.
#ifdef Q_OS_WIN
    const QString dialog = QFontDatabase::families().contains(QStringLiteral("Arial"))
                               ? QStringLiteral("Arial")
                               : QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
#else
    // The family is resolved the same way the sample resolves Dialog, so the comparison holds on
    // any fontconfig setup.
    QFont sans;
    sans.setFamilies({QStringLiteral("sans-serif")});
    const QString dialog = QFontInfo(sans).family();
#endif
    // Captions without %1 are compared as written. QString::arg would otherwise warn about a
    // missing placeholder.
    const QString expected = caption.contains(u"%1") ? caption.arg(dialog) : caption;
    // Typed values are set apart by direction isolates, which show nothing.
    const QString shown = QString(sample.fontCaption(fontGroup)).remove(u'\u2068').remove(u'\u2069');
    QVERIFY2(shown.startsWith(expected), qPrintable(shown));
    // Checks that the drawn font really resolves to that family, not just the caption.
    if (caption.contains(u"%1"))
        QCOMPARE(QFontInfo(drawn).family(), dialog);

    const QImage image = paintedSample(sample);
    const QRect row = sample.fontRow(fontGroup);
    // The row holds hatch ink only when a value was rejected. Any ink on a valid row fails just as
    // missing ink on a bad row does.
    QCOMPARE(test::countPixels(image, row, ThemeSample::hatchInk().rgb()) > 0, flagged);
}

void TestThemePreview::contrastRatio_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<double>("ratio");
    // Figures of the WCAG 2 definition.
    QTest::newRow("black on white") << "000000"
                                    << "FFFFFF" << 21.0;
    QTest::newRow("white on black") << "FFFFFF"
                                    << "000000" << 21.0;
    QTest::newRow("same colour") << "3366CC"
                                 << "3366CC" << 1.0;
    // The two greys sit either side of the 4.5 mark that the readability list uses, so a rounding
    // slip in luminance would show here.
    QTest::newRow("grey just too light") << "777777"
                                         << "FFFFFF" << 4.48;
    QTest::newRow("grey just dark enough") << "767676"
                                           << "FFFFFF" << 4.54;
    QTest::newRow("pure red on white") << "FF0000"
                                       << "FFFFFF" << 4.0;
}

void TestThemePreview::contrastRatio()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(double, ratio);
    // The texts are known to be valid, so dereferencing the optionals is sound for these rows.
    const double measured = ui::contrastRatio(*ui::colourFromText(first), *ui::colourFromText(second));
    // A tolerance of 0.005 matches the two decimal places of the expected figures.
    QVERIFY2(std::abs(measured - ratio) < 0.005, qPrintable(QString::number(measured)));
}

void TestThemePreview::readabilityFlagsLowContrast_data()
{
    // Each change is "control=value". The whole changes column is applied to the low-saturation
    // light set before readability is computed.
    QTest::addColumn<QStringList>("changes"); // control name=value
    QTest::addColumn<QString>("colours");
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("tooLow");
    QTest::addColumn<QString>("fieldToChange");
    QTest::newRow("dark face under black text") << QStringList{"SC3=333333"} << "black on Secondary Color 3"
                                                << "Buttons" << true << "Secondary Color 3";
    QTest::newRow("light face") << QStringList{"SC3=EEEEEE"} << "black on Secondary Color 3"
                                << "Menus" << false << "";
    QTest::newRow("coloured text on its own colour")
        << QStringList{"SPIC=FAFAFA", "TBC=FAFAFA"} << "Search Private Ip Color on Table Background Color"
        << "Private IP addresses" << true << "Search Private Ip Color";
    QTest::newRow("accelerators on the menu")
        << QStringList{"PC1=CCCCCC", "SC3=DDDDDD"} << "Primary color 1 on Secondary Color 3"
        << "Menu accelerators" << true << "Primary color 1";
    // A five-digit SC3 is no colour, so its pair is still listed but never rated too low.
    QTest::newRow("not a colour is not rated") << QStringList{"SC3=33333"} << "black on Secondary Color 3"
                                               << "Buttons" << false << "";
}

void TestThemePreview::readabilityFlagsLowContrast()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, colours);
    QFETCH(QString, place);
    QFETCH(bool, tooLow);
    QFETCH(QString, fieldToChange);
    // Saturation 20 and value 250 make every colour a light tint. Only the changes in each row
    // bring contrast down.
    theme::ThemeValues values = valueSet(10, 20, 250, QStringLiteral("DejaVu Sans"));
    for (const QString &change : changes) {
        // The text is split on '=' without checks, so each change must hold exactly one.
        const QStringList parts = change.split(u'=');
        values[position(qPrintable(parts[0]))] = parts[1];
    }
    const auto entries = ui::readability(ui::PreviewValues::fromTheme(values));
    // Entries are matched by the text of their colour pair, which is also how the window's list
    // shows them.
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const ui::ReadabilityEntry &e) { return e.colours == colours; });
    QVERIFY2(entry != entries.end(), qPrintable(colours));
    QVERIFY2(entry->places.contains(place), qPrintable(entry->places.join(u", ")));
    QCOMPARE(entry->tooLow(), tooLow);
    if (tooLow)
        QCOMPARE(entry->fieldToChange, fieldToChange);
    // Each pair of colours is listed once.
    QCOMPARE(std::count_if(entries.begin(), entries.end(),
                           [&](const ui::ReadabilityEntry &e) { return e.colours == colours; }),
             1);
}

void TestThemePreview::readabilityListFollowsEdits()
{
    auto *editor = app::show<ui::EditorWindow>();
    // Light faces, dark coloured texts: all readable.
    theme::ThemeValues start = valueSet(10, 20, 250, QStringLiteral("DejaVu Sans"));
    // The coloured texts are made near black, so with the light faces no pair falls below 4.5:1 at
    // the start.
    for (const char *text : {"PC1", "NSLC", "SRSC", "SPIC"})
        start[position(text)] = QStringLiteral("101010");
    const auto fields = Catalogue::fieldsInTextOrder();
    // fieldsInTextOrder and the value slots share one order, so index i pairs each field with its
    // value.
    for (std::size_t i = 0; i < fields.size(); ++i)
        editor->setText(fields[i], start[i]);
    // MnFp is the editor's preview item. The preview is opened after the values are set, so it
    // starts from them.
    control<QAction>(editor, QStringLiteral("MnFp"))->trigger();
    auto *preview = app::existing<ui::ThemePreviewWindow>();
    QTreeWidget *list = preview->readability();
    // One turn of the event loop lets the preview take the editor's current values before the list
    // is read.
    QCoreApplication::processEvents();
    // MatchRecursive is needed because warnings are child items under each colour pair.
    const auto warnings = [list] {
        return list->findItems(QStringLiteral("Below 4.5:1"), Qt::MatchStartsWith | Qt::MatchRecursive)
            .size();
    };
    QCOMPARE(warnings(), 0);

    // A dark SC3 under black text must give exactly one warning, listed under that pair's entry.
    editor->setText(field("SC3"), QStringLiteral("202020"));
    QCoreApplication::processEvents();
    const auto flagged = list->findItems(QStringLiteral("Below 4.5:1: change Secondary Color 3"),
                                         Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(flagged.size(), 1);
    QCOMPARE(flagged[0]->parent()->text(0), QStringLiteral("black on Secondary Color 3"));
}

void TestThemePreview::windowFitsTheScreen()
{
    // The sample and the list side by side are wider than many screens; the
    // window must not open wider than the screen it opens on.
    auto *preview = app::show<ui::ThemePreviewWindow>();
    // Compared with the primary screen, the one app::show is expected to use here.
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    QVERIFY2(preview->width() <= room.width() && preview->height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2 on %3x%4")
                            .arg(preview->width())
                            .arg(preview->height())
                            .arg(room.width())
                            .arg(room.height())));
    // If the full layout fits anyway, the first check proves nothing, so the test fails instead of
    // passing silently.
    QVERIFY(preview->fullSize().width() > room.width()); // else this checks nothing
    // Everything stays reachable: the sample scrolls.
    auto *scroller = preview->findChild<QScrollArea *>(QStringLiteral("SampleArea"));
    QVERIFY(scroller);
    // A positive maximum means the hidden part of the sample can be scrolled into view.
    QVERIFY(scroller->horizontalScrollBar()->maximum() > 0);
}

void TestThemePreview::typedValuesKeepTheSentenceInOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("tail"); // the program's own words at the end
    // U+2265 is the greater-or-equal sign. The size complaint ends the caption in the program's
    // own words.
    const QString notWhole = QStringLiteral("\" is not a whole number \u2265 1");
    // U+202E is the right-to-left override. Unless it is isolated, it would turn the text that
    // follows it around.
    QTest::newRow("override in the name") << QStringLiteral("\u202Ebold") << "x" << notWhole;
    QTest::newRow("override in the size") << "DejaVu Sans" << QStringLiteral("\u202E12") << notWhole;
    QTest::newRow("right-to-left name with an override, size read")
        << QStringLiteral("\u05D0\u05D1\u202E") << "12" << QStringLiteral("12 px bold");
    // With 5000 characters, the caption must still stay short and end with the program's words.
    QTest::newRow("very long name") << QString(5000, u'g') << "x" << notWhole;
}

void TestThemePreview::typedValuesKeepTheSentenceInOrder()
{
    QFETCH(QString, name);
    QFETCH(QString, size);
    QFETCH(QString, tail);
    theme::ThemeValues values = valueSet(10, 90, 250, QStringLiteral("DejaVu Sans"));
    const auto first = static_cast<std::size_t>(Catalogue::colourCount + 3 * int(FontGroup::UserText));
    values[first] = name;
    values[first + 2] = size;
    ThemeSample sample;
    sample.resize(960, 720);
    sample.setValues(values);
    const QString caption = sample.fontCaption(FontGroup::UserText);
    QVERIFY2(caption.endsWith(tail), qPrintable(caption));
    // What the sentence says about a value stays near its start, however
    // long the value.
    QVERIFY2(caption.size() < 160, qPrintable(caption));

    // Read left to right, the start and the end of the sentence come in
    // their own order, whatever direction marks the typed values hold.
    QTextLayout layout(caption, sample.font());
    // No line width is set, and only the first line is used. The positions checked lie within the
    // head and the tail.
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    // Each cursor position must lie strictly right of the one before. For the 11 characters of
    // "User Text: ", that means positions 0 to 10 increase.
    const auto inOrder = [&line](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i + 1 < to; ++i) {
            if (!(line.cursorToX(int(i)) < line.cursorToX(int(i + 1))))
                return false;
        }
        return true;
    };
    const QString head = QStringLiteral("User Text: ");
    QVERIFY(caption.startsWith(head));
    QVERIFY2(inOrder(0, head.size()), "the start is turned around");
    // The tail is checked from its own start, so whatever the typed values hold cannot leak into
    // it.
    QVERIFY2(inOrder(caption.size() - tail.size(), caption.size()), "the end is turned around");
}

void TestThemePreview::cutFontRowShownWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("cut");
    // A long unknown name, plus the size complaint, makes the sentence too wide for the row.
    QTest::newRow("fits") << "DejaVu Sans" << false;
    QTest::newRow("too long for the row") << "Tintwright Unknown Family With A Long Name" << true;
}

void TestThemePreview::cutFontRowShownWhole()
{
    QFETCH(QString, name);
    QFETCH(bool, cut);
    theme::ThemeValues values = valueSet(10, 90, 250, QStringLiteral("DejaVu Sans"));
    const auto first = static_cast<std::size_t>(Catalogue::colourCount + 3 * int(FontGroup::UserText));
    values[first] = name;
    // The invalid size lengthens the caption with its reason, so the long-name row cannot fit.
    values[first + 2] = QStringLiteral("0");
    ThemeSample sample;
    sample.resize(960, 720);
    sample.setValues(values);
    sample.show();
    // Tooltips need a shown, exposed widget. An off-screen sample would never show one.
    QVERIFY(QTest::qWaitForWindowExposed(&sample));

    // Pointing at the row shows its whole sentence where the row cuts it.
    const QPoint inRow = sample.fontRow(FontGroup::UserText).center();
    // The event is sent straight to the widget, so the tooltip is decided synchronously with no
    // hover delay.
    QHelpEvent help(QEvent::ToolTip, inRow, sample.mapToGlobal(inRow));
    QApplication::sendEvent(&sample, &help);
    // When the row fits, no tooltip may appear at all, not even an empty one.
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(),
             cut ? sample.fontCaption(FontGroup::UserText) : QString());
    // Hiding the tooltip keeps it from carrying over into the next row's check.
    QToolTip::hideText();
}

void TestThemePreview::hatchedListShortened_data()
{
    QTest::addColumn<QStringList>("hatched"); // the colours that are no colour
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("rest"); // whether the tooltip lists them all

    // Up to five hatched colours are all named. From six on, three are named and the rest are
    // counted.
    QTest::newRow("none") << QStringList() << "Every colour is six hexadecimal digits." << false;
    QTest::newRow("five, all named")
        << QStringList{"PC1", "PC2", "SC3", "WC12", "SRSC"}
        << "Not a colour, hatched (5): Primary color 1, Primary Color 2, Secondary Color 3, Window Color 12, "
           "Search Result Speed Color"
        << false;
    QTest::newRow("six, three named")
        << QStringList{"PC1", "PC2", "SC3", "WC12", "SPBC1", "SRSC"}
        << "Not a colour, hatched (6): Primary color 1, Primary Color 2, Secondary Color 3 and 3 more "
           "(point here for all)"
        << true;
}

void TestThemePreview::hatchedListShortened()
{
    QFETCH(QStringList, hatched);
    QFETCH(QString, notice);
    QFETCH(bool, rest);
    theme::ThemeValues values = valueSet(10, 90, 250, QStringLiteral("DejaVu Sans"));
    QStringList captions;
    // Each named slot gets "none", which is no colour. Expected captions come from the catalogue's
    // label for that field.
    for (const QString &name : std::as_const(hatched)) {
        values[position(qPrintable(name))] = QStringLiteral("none");
        captions << QLatin1String(field(qPrintable(name)).labelCaption);
    }
    ThemeSample sample;
    sample.resize(960, 720);
    sample.setValues(values);
    sample.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sample));
    QCOMPARE(sample.notice(), notice);

    // Pointing at the line shows the whole list when the line shortens it.
    QHelpEvent help(QEvent::ToolTip, sample.noticeArea().center(),
                    sample.mapToGlobal(sample.noticeArea().center()));
    QApplication::sendEvent(&sample, &help);
    // The tooltip lists the count once and then every caption, one per line, in the order the row
    // gave them.
    const QString whole =
        QStringLiteral("Not a colour, hatched (%1):\n").arg(hatched.size()) + captions.join(u'\n');
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), rest ? whole : QString());
    QToolTip::hideText();
}

void TestThemePreview::menuItemsOpenOnePreview()
{
    auto *editor = app::show<ui::EditorWindow>();
    auto *file = editor->menuBar()->findChild<QMenu *>(QStringLiteral("MnF"));
    QVERIFY(file);
    // The preview item must be the last entry of the MnF menu, with no shortcut.
    QAction *item = file->actions().constLast();
    QCOMPARE(item->objectName(), QStringLiteral("MnFp"));
    QCOMPARE(item->text(), QStringLiteral("Theme &Preview"));
    QVERIFY(item->shortcut().isEmpty());

    item->trigger();
    auto *preview = app::existing<ui::ThemePreviewWindow>();
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->objectName(), QStringLiteral("ThemePreview"));
    QCOMPARE(preview->windowTitle(), QStringLiteral("Theme Preview"));
    // Different minimum and maximum sizes mean the preview window can be resized.
    QVERIFY(preview->minimumSize() != preview->maximumSize());
    QCOMPARE(control<QPushButton>(preview, QStringLiteral("SavePicture"))->text(),
             QStringLiteral("Save Picture..."));

    // A second trigger must raise the same window, not open another.
    item->trigger();
    QCOMPARE(app::existing<ui::ThemePreviewWindow>(), preview);

    // Closed for good: the next use opens a fresh one that still shows the
    // editor's values.
    editor->setText(field("PC3"), QStringLiteral("123456"));
    preview->close();
    // QTRY waits, because the closed window may be deleted only on a later turn of the event loop.
    QTRY_VERIFY(!app::existing<ui::ThemePreviewWindow>());
    item->trigger();
    preview = app::existing<ui::ThemePreviewWindow>();
    QVERIFY(preview);
    const QImage image = paintedSample(*preview->sample());
    // The preview is sampled at the centre of ActiveTitleBar, the place where the typed and finder
    // paths below also find their colour.
    QCOMPARE(image.pixel(preview->sample()->spot(Element::ActiveTitleBar).center()), qRgb(0x12, 0x34, 0x56));
}

void TestThemePreview::editsReachPreview_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("typed into a colour box") << "typed";
    QTest::newRow("colour finder's Okay") << "finder";
    QTest::newRow("style chosen from its list") << "list";
    QTest::newRow("size typed into its list") << "size";
}

void TestThemePreview::editsReachPreview()
{
    QFETCH(QString, how);
    auto *editor = app::show<ui::EditorWindow>();
    const theme::ThemeValues start = valueSet(10, 90, 250, QStringLiteral("DejaVu Sans"));
    const auto fields = Catalogue::fieldsInTextOrder();
    // All fields are filled, so every later check sees one known change against a valid
    // background.
    for (std::size_t i = 0; i < fields.size(); ++i)
        editor->setText(fields[i], start[i]);
    // CTFS starts at "0" (plain), so choosing the list's second entry can be seen as the change to
    // bold.
    editor->setText(field("CTFS"), QStringLiteral("0"));
    control<QAction>(editor, QStringLiteral("MnFp"))->trigger();
    auto *preview = app::existing<ui::ThemePreviewWindow>();
    ThemeSample *sample = preview->sample();
    // This lets the preview settle on the starting values before the edit under test.
    QCoreApplication::processEvents();

    if (how == u"typed") {
        auto *box = control<QLineEdit>(editor, QStringLiteral("PC3"));
        box->selectAll();
        // Typing replaces the selection character by character, as a user would.
        QTest::keyClicks(box, QStringLiteral("20A040"));
    } else if (how == u"finder") {
        QTest::mouseClick(control<QPushButton>(editor, test::pickButtonName(2)), Qt::LeftButton);
        auto *finder = app::existing<ui::ColourFinder>();
        // The finder's scroll bars are set straight to 0x20, 0xA0 and 0x40, the same colour the
        // typed path enters.
        control<QScrollBar>(finder, QStringLiteral("SRed"))->setValue(0x20);
        control<QScrollBar>(finder, QStringLiteral("SGreen"))->setValue(0xA0);
        control<QScrollBar>(finder, QStringLiteral("SBlue"))->setValue(0x40);
        QTest::mouseClick(control<QPushButton>(finder, QStringLiteral("OK")), Qt::LeftButton);
    } else if (how == u"list") {
        control<QComboBox>(editor, QStringLiteral("CTFS"))->setCurrentIndex(1);
    } else {
        auto *list = control<QComboBox>(editor, QStringLiteral("UTFSize"));
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), QStringLiteral("24"));
    }
    // One turn of the event loop later the preview shows it.
    QCoreApplication::processEvents();
    const QImage image = paintedSample(*sample);
    if (how == u"typed" || how == u"finder")
        QCOMPARE(image.pixel(sample->spot(Element::ActiveTitleBar).center()), qRgb(0x20, 0xA0, 0x40));
    else if (how == u"list")
        QVERIFY(sample->drawnFont(FontGroup::ControlText).bold());
    else
        QCOMPARE(sample->drawnFont(FontGroup::UserText).pixelSize(), 24);
}

void TestThemePreview::hintWhileNoColourIsValid_data()
{
    // Each text replaces the whole of PC1 in turn. An empty entry deletes the selection.
    QTest::addColumn<QStringList>("typed"); // into Primary color 1, in turn
    QTest::addColumn<bool>("shown");
    // A fresh editor has no valid colour, so the hint shows until one colour is six hexadecimal
    // digits.
    QTest::newRow("fresh start") << QStringList() << true;
    QTest::newRow("a colour") << QStringList{"3366CC"} << false;
    QTest::newRow("five digits") << QStringList{"3366C"} << true;
    QTest::newRow("a colour, then cleared") << QStringList{"3366CC", ""} << true;
}

void TestThemePreview::hintWhileNoColourIsValid()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, shown);
    auto *editor = app::show<ui::EditorWindow>();
    control<QAction>(editor, QStringLiteral("MnFp"))->trigger();
    auto *preview = app::existing<ui::ThemePreviewWindow>();
    // Visibility and geometry are only meaningful once the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    QLabel *hint = preview->hint();
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(),
             QStringLiteral("Type six hexadecimal digits, such as 3366CC, into the editor's colour "
                            "boxes, or open a theme with File \u203A Open Theme..."));
    // Above the sample, whole.
    QVERIFY(hint->geometry().bottom() < preview->sample()->mapTo(preview, QPoint(0, 0)).y());
    QVERIFY(hint->height() >= hint->heightForWidth(hint->width()));

    auto *box = control<QLineEdit>(editor, QStringLiteral("PC1"));
    for (const QString &text : std::as_const(typed)) {
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }
    // QTRY allows the hint to update on a later turn of the event loop.
    QTRY_COMPARE(hint->isVisible(), shown);
    // The hatching stays as it is.
    QVERIFY(isHatched(paintedSample(*preview->sample()), preview->sample()->spot(Element::TableRow)));
}

void TestThemePreview::manyEditsOneRepaint()
{
    auto *editor = app::show<ui::EditorWindow>();
    // A valid colour first: the hint above the sample goes, and the room it
    // leaves is painted once, before the counting starts.
    editor->setText(field("PC1"), QStringLiteral("3366CC"));
    auto *preview = app::show<ui::ThemePreviewWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    // Two turns let the layout change after the hint goes, and its repaint, finish before counting
    // starts.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // Allocated with new and parented to the sample, so it is deleted with the window.
    auto *paints = new PaintCounter(preview->sample());

    const theme::ThemeValues values = valueSet(95, 255, 230, QStringLiteral("DejaVu Sans"));
    const auto fields = Catalogue::fieldsInTextOrder();
    // Every field changes here, one call after another, without returning to the event loop.
    for (std::size_t i = 0; i < fields.size(); ++i)
        editor->setText(fields[i], values[i]);
    // None of those calls may paint at once. Repaints must wait for the event loop.
    QCOMPARE(paints->paints, 0);
    // Then exactly one paint follows, and the extra turn below proves that no second one was
    // queued.
    QTRY_COMPARE(paints->paints, 1);
    QCoreApplication::processEvents();
    QCOMPARE(paints->paints, 1);
    const QImage image = paintedSample(*preview->sample());
    // THBC is checked at TableHeader to show that the single paint used the final values.
    QCOMPARE(image.pixel(preview->sample()->spot(Element::TableHeader).center()),
             colourOf(values, "THBC").rgb());
}

void TestThemePreview::previewFromThemeTextWindow()
{
    // The hook is replaced with one that does nothing while this test runs, and is cleared again
    // at the end.
    app::setEndProcessHook([] {});
    auto *editor = app::show<ui::EditorWindow>();
    editor->setText(field("SPBC1"), QStringLiteral("ABCDEF"));
    // Compiling hides the editor and opens the theme text window, which carries its own preview
    // item.
    editor->compileIntoText();
    QVERIFY(!editor->isVisible());
    auto *compile = app::existing<ui::ThemeTextWindow>();
    auto *file = compile->menuBar()->findChild<QMenu *>(QStringLiteral("File"));
    QAction *item = file->actions().constLast();
    // This item has its own object name, TPV, but the same text as the editor's, with no shortcut.
    QCOMPARE(item->objectName(), QStringLiteral("TPV"));
    QCOMPARE(item->text(), QStringLiteral("Theme &Preview"));
    QVERIFY(item->shortcut().isEmpty());

    item->trigger();
    auto *preview = app::existing<ui::ThemePreviewWindow>();
    QVERIFY(preview && preview->isVisible());
    // Opening the preview from here must not bring the editor back.
    QVERIFY(!editor->isVisible());
    const QImage image = paintedSample(*preview->sample());
    // The sample must show the compiled value at SearchPanel1, so it reads what the editor held.
    QCOMPARE(image.pixel(preview->sample()->spot(Element::SearchPanel1).center()), qRgb(0xAB, 0xCD, 0xEF));
    app::setEndProcessHook({});
}

void TestThemePreview::savePicture_data()
{
    // answer is resolved inside the test folder, so a relative name such as "missing/mine.png"
    // points to a folder that does not exist.
    QTest::addColumn<QString>("answer"); // relative to the test folder; empty: cancel
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("error"); // how the error begins; empty: none
    QTest::addColumn<bool>("keptOpen"); // the file window stays open after the error
    const QString cannot = QStringLiteral("The picture cannot be saved as ");
    // A name without a suffix gets ".png". A name that has one keeps it.
    QTest::newRow("named with .png") << "mine.png"
                                     << "mine.png" << QString() << false;
    QTest::newRow("suffix added") << "theme"
                                  << "theme.png" << QString() << false;
    QTest::newRow("cancelled") << ""
                               << "" << QString() << false;
    QTest::newRow("folder missing") << "missing/mine.png"
                                    << "" << cannot << false;
    // The dialog refuses the quoted name itself. FileDialogAnswer then rejects it, and the error
    // box still follows.
    QTest::newRow("name with double quotes, refused")
        << "My \"best\" theme.png"
        << "" << QStringLiteral("This window reads a name with a double quote") << true;
}

void TestThemePreview::savePicture()
{
    QFETCH(QString, answer);
    QFETCH(QString, written);
    QFETCH(QString, error);
    QFETCH(bool, keptOpen);
    // TestFolder gives each row an empty folder, so the listing below can demand exactly the
    // written file.
    test::TestFolder folder;
    auto *editor = app::show<ui::EditorWindow>();
    editor->setText(field("PC3"), QStringLiteral("3A7F00"));
    auto *preview = app::show<ui::ThemePreviewWindow>();
    // Lets the preview pick up PC3 before its picture is taken.
    QCoreApplication::processEvents();

    // An empty answer stays empty, so the dialog is cancelled rather than given the folder's own
    // path.
    FileDialogAnswer dialog(answer.isEmpty() ? QString() : folder.file(answer));
    // Boxes are answered and recorded, so an error box cannot block the click.
    test::ModalAnswer boxes;
    QTest::mouseClick(control<QPushButton>(preview, QStringLiteral("SavePicture")), Qt::LeftButton);
    QCOMPARE(dialog.dialogs, 1);
    // Only the quoted-name row expects the dialog to refuse.
    QCOMPARE(dialog.refusals, keptOpen ? 1 : 0);

    if (!error.isEmpty()) {
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().title, QStringLiteral("Error"));
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Critical);
        QVERIFY2(boxes.boxes.first().text.startsWith(error), qPrintable(boxes.boxes.first().text));
    } else {
        QVERIFY(boxes.boxes.isEmpty());
    }
    QStringList expected;
    if (!written.isEmpty())
        expected << written;
    // A cancelled or failed save must leave the folder empty. A saved one must leave only the
    // named file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), expected);
    if (written.isEmpty())
        return;
    QImageReader reader(folder.file(written));
    // The format is read from the content, so a PNG header is needed, not just the suffix.
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage saved = reader.read().convertToFormat(QImage::Format_RGB32);
    ThemeSample *sample = preview->sample();
    QCOMPARE(saved.size(), sample->size());
    // The saved pixels must equal a fresh grab of the sample, size and all.
    QCOMPARE(saved, paintedSample(*sample));
    QCOMPARE(saved.pixel(sample->spot(Element::ActiveTitleBar).center()), qRgb(0x3A, 0x7F, 0x00));
}

void TestThemePreview::savePictureKeepsFileRules_data()
{
    QTest::addColumn<QString>("target"); // what stands under the name
    QTest::addColumn<bool>("folderReadOnly");
    // A limit of 0 leaves the process's file size limit alone.
    QTest::addColumn<int>("limit");      // the file size limit in bytes; 0: none
    QTest::addColumn<QString>("reason"); // empty: saved

    // Judged by the write bits, for root as well.
    QTest::newRow("file without write bits")
        << "read-only file" << false << 0 << QString::fromStdString(platform::osErrorText(EACCES));
    // A named pipe stands under the name. The save must refuse it and write nothing into it.
    QTest::newRow("pipe") << "pipe" << false << 0
                          << QString::fromStdString(platform::notRegularFileError().description);
    // The system's reason, as a full disk gives its own.
    QTest::newRow("write stops part way: old bytes kept")
        << "file" << false << 4096 << QString::fromStdString(platform::osErrorText(EFBIG));
    // With the folder read-only, no file can be created beside the target, so the picture must be
    // written into the existing file.
    QTest::newRow("writable file, folder without write bits: written in place") << "file" << true << 0 << "";
}

void TestThemePreview::savePictureKeepsFileRules()
{
#if defined(Q_OS_UNIX)
    QFETCH(QString, target);
    QFETCH(bool, folderReadOnly);
    QFETCH(int, limit);
    QFETCH(QString, reason);

    test::TestFolder folder;
    const QString path = folder.file(QStringLiteral("preview.png"));
    // 20000 bytes plus "end", so any truncation or partial overwrite changes the content.
    const QByteArray old = QByteArray(20000, 'o') + "end";
    std::optional<test::NamedPipe> pipe;
    std::optional<test::ModeChange> fileMode;
    if (target.endsWith(QLatin1String("file"))) {
        // Both "file" and "read-only file" end in "file". Each gets the old content first.
        test::writeFile(path, old);
        if (target == QLatin1String("read-only file"))
            QVERIFY(fileMode.emplace(path, 0444).active());
    } else {
        pipe.emplace(path, true);
        QVERIFY(pipe->ready(true));
    }
    std::optional<test::ModeChange> folderMode;
    if (folderReadOnly)
        QVERIFY(folderMode.emplace(folder.path(), 0555).active());
    const auto listing = [&folder] {
        // Hidden and system entries are listed too, so a leftover dot file or temporary file would
        // be noticed.
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList entries = listing();
    // The entry's kind and mode are recorded before the save, for comparison after it.
    const QString entry = test::describeEntry(path);

    auto *preview = app::show<ui::ThemePreviewWindow>();
    QCoreApplication::processEvents();
    test::ModalAnswer boxes;
    bool saved = false;
    {
        // The limit is lowered only around the save and restored when the block ends, before the
        // checks read files.
        std::optional<test::FileSizeLimit> lowered;
        if (limit)
            QVERIFY(lowered.emplace(rlim_t(limit)).active());
        // savePictureAs is called with the path directly, so no file dialog takes part.
        saved = preview->savePictureAs(path);
    }
    // The return value must agree with the row: true only where no reason is expected.
    QCOMPARE(saved, reason.isEmpty());
    if (reason.isEmpty()) {
        QVERIFY(boxes.boxes.isEmpty());
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        // reader.size() reads the PNG header, which must carry the sample's size.
        QCOMPARE(reader.size(), preview->sample()->size());
    } else {
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().title, QStringLiteral("Error"));
        const QString text = boxes.boxes.first().text;
        // The error must name the target path and carry the system's reason text from the row.
        QVERIFY2(text.startsWith(QStringLiteral("The picture cannot be saved as ") + path), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        // A pipe holds no old bytes to compare, so content is checked only for files.
        if (!pipe)
            QCOMPARE(test::contentOf(path), old);
    }
    if (pipe)
        QCOMPARE(pipe->written(), QByteArray());
    // The same entry, of the same kind and mode, and nothing beside it.
    QCOMPARE(test::describeEntry(path), entry);
    // The listing must match exactly, so no temporary or backup file is left beside the target.
    QCOMPARE(listing(), entries);
#else
    // On other platforms the rows are skipped, not passed.
    QSKIP("needs write bits, named pipes and a file size limit");
#endif
}

// Creates the application and runs every private slot above, with data rows for each _data slot.
QTEST_MAIN(TestThemePreview)
#include "tst_themepreview.moc"
