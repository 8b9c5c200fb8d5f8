// The theme preview against Swing itself: a Theme.txt written by
// Tintwright is painted by Swing's Metal look (MetalReference.java, run with
// Java 17) and by the preview, and every place both show must have the same
// colour; the fonts must agree in family and pixel height.
#include "io/TextFileSaver.h"
#include "support/Catalogue.h"
#include "support/Pixels.h"
#include "support/TestFolder.h"
#include "theme/ThemeText.h"
#include "ui/themepreview/JavaFont.h"
#include "ui/themepreview/MetalRules.h"
#include "ui/themepreview/ThemeSample.h"

#include <QFontInfo>
#include <QHash>
#include <QMetaEnum>
#include <QProcess>
#include <QTest>

using namespace tintwright;
using test::position;
using ui::FontGroup;
using Element = ui::ThemeSample::Element;
namespace Catalogue = theme::ThemeCatalogue;

namespace {

// One "font" line of the reference's output, with its numbers and family taken by position; the
// tests below compare only the family and the pixel height.
struct JavaFontLine
{
    int pixelHeight = 0;
    int ascent = 0;
    int lineHeight = 0;
    int width = 0;
    QString family;
};

// What the reference reported, keyed by place name and font role as it printed them; a name
// printed twice keeps its last line, since QHash::insert replaces.
struct SwingReport
{
    QHash<QString, QRgb> elements;
    QHash<QString, JavaFontLine> fonts;
};

// Runs the reference; a missing Java fails with the reference's own line.
QByteArray runReference(const QStringList &arguments)
{
    // The command comes from TINTWRIGHT_SWING_RUN at build time and gets up to 180 s. A timeout, a
    // crash or a non-zero exit logs the reference's stderr and returns an empty array, which parse
    // turns into an empty report, so the caller's size check fails.
    QProcess java;
    java.start(QStringLiteral(TINTWRIGHT_SWING_RUN), arguments);
    if (!java.waitForFinished(180'000) || java.exitStatus() != QProcess::NormalExit || java.exitCode() != 0) {
        qWarning("%s", java.readAllStandardError().constData());
        return {};
    }
    return java.readAllStandardOutput();
}

// The caller must make sure of at least seven fields. The family is fields 6 onward joined again
// with single spaces, so "DejaVu Serif", split into two fields, comes back whole.
JavaFontLine fontLine(const QList<QByteArray> &fields)
{
    // font ROLE PIXELHEIGHT ASCENT LINEHEIGHT WIDTH FAMILY (the rest, spaces and all)
    JavaFontLine font;
    font.pixelHeight = fields[2].toInt();
    font.ascent = fields[3].toInt();
    font.lineHeight = fields[4].toInt();
    font.width = fields[5].toInt();
    font.family = QString::fromUtf8(fields.mid(6).join(' '));
    return font;
}

// Lines of neither shape are skipped, including the empty piece after the last newline. An element
// line has exactly three fields, and its hex colour is made opaque so that it compares with QImage
// pixels: "element X c0ffc0" gives 0xFFC0FFC0.
SwingReport parse(const QByteArray &output)
{
    SwingReport report;
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 3 && fields[0] == "element")
            report.elements.insert(QString::fromLatin1(fields[1]),
                                   0xFF000000 | fields[2].toUInt(nullptr, 16));
        else if (fields.size() >= 7 && fields[0] == "font")
            report.fonts.insert(QString::fromLatin1(fields[1]), fontLine(fields));
    }
    return report;
}

// 29 different colours and the two fonts the client reads: a place that
// takes the wrong key shows a colour that no other key has.
theme::ThemeValues probe(int firstHue, const char *controlFont, const char *userFont)
{
    // Starts from the program's initial values and then overwrites every colour index and the
    // control and user text fonts.
    theme::ThemeValues values = test::initialValues();
    for (int index = 0; index < Catalogue::colourCount; ++index) {
        // The hue moves 37 degrees per index, modulo 360, so the 29 hues differ. For example,
        // firstHue 200 at index 10 gives hue (200+370)%360 = 210, saturation 160+2*25 = 210 and
        // value 250-0*30 = 250.
        const QColor colour =
            QColor::fromHsv((firstHue + index * 37) % 360, 160 + (index % 4) * 25, 250 - (index % 5) * 30);
        // name() gives "#rrggbb"; dropping the '#' and upper-casing it leaves the six digits that
        // a colour field holds.
        values[static_cast<std::size_t>(index)] = colour.name().mid(1).toUpper();
    }
    // Control text uses style 1 and user text style 0, both at size 12.
    values[position("CTFN")] = QString::fromLatin1(controlFont);
    values[position("CTFS")] = QStringLiteral("1");
    values[position("CTFSize")] = QStringLiteral("12");
    values[position("UTFN")] = QString::fromLatin1(userFont);
    values[position("UTFS")] = QStringLiteral("0");
    values[position("UTFSize")] = QStringLiteral("12");
    return values;
}

// Drops the alpha and pads to six upper-case digits: 0xFF00A0FF gives "00A0FF".
QString hex(QRgb colour)
{
    return QStringLiteral("%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

} // namespace

class TestSwingPreview : public QObject
{
    Q_OBJECT

private slots:
    void placesAsSwingPaintsThem_data();
    void placesAsSwingPaintsThem();
    void fontNamesAsJavaTakesThem_data();
    void fontNamesAsJavaTakesThem();
};

void TestSwingPreview::placesAsSwingPaintsThem_data()
{
    QTest::addColumn<theme::ThemeValues>("values");
    QTest::newRow("probe, logical fonts") << probe(0, "dialog", "dialog");
    QTest::newRow("dark probe, installed and unknown fonts") << probe(200, "DejaVu Serif", "georgia");
}

void TestSwingPreview::placesAsSwingPaintsThem()
{
    QFETCH(theme::ThemeValues, values);
    // The file as the program saves it.
    test::TestFolder folder;
    const QString themeFile = folder.file(QStringLiteral("Theme.txt"));
    // saveText reports success with a false value, as the negated check shows.
    QVERIFY(!io::saveText(theme::assembleThemeText(QStringLiteral("1.0"), values), themeFile));
    const SwingReport swing = parse(runReference({QStringLiteral("report"), themeFile}));
    // Over 40 places, so a failed run of the reference stops the test here and does not pass with
    // nothing to compare.
    QVERIFY2(swing.elements.size() > 40, "the reference reported no places");

    ui::ThemeSample sample;
    sample.resize(960, 720);
    sample.setValues(values);
    const QImage image = sample.picture();
    const QMetaEnum elements = QMetaEnum::fromType<Element>();
    int compared = 0;
    QStringList disagreements;
    for (auto place = swing.elements.cbegin(); place != swing.elements.cend(); ++place) {
        bool known = false;
        // Maps the reference's place name to the Element enumerator of the same name. A name that
        // the preview lacks fails the test.
        const auto element = static_cast<Element>(elements.keyToValue(qPrintable(place.key()), &known));
        QVERIFY2(known, qPrintable(QStringLiteral("the preview has no place %1").arg(place.key())));
        // The client gives its results table's header a colour of its own.
        if (element == Element::TableHeader)
            continue;
        const QRect spot = sample.spot(element);
        // For a text place, the glyphs cover only part of the spot, so three pixels near the
        // colour are enough. For any other place, every pixel must match exactly: a 20x10 spot
        // needs all 200.
        const bool agrees =
            ui::MetalRules::of(element).text
                ? test::countPixelsNear(image, spot, place.value()) >= 3
                : test::countPixels(image, spot, place.value()) == spot.width() * spot.height();
        if (!agrees)
            disagreements << QStringLiteral("%1: Swing paints %2, the preview %3")
                                 .arg(place.key(), hex(place.value()), hex(image.pixel(spot.center())));
        ++compared;
    }
    QVERIFY2(disagreements.isEmpty(), qPrintable(disagreements.join(u'\n')));
    // Guards against a run in which every place was skipped.
    QVERIFY(compared > 40);

    // Each font role: the family Java draws it in, at the same pixel height.
    const std::pair<const char *, FontGroup> roles[] = {
        {"ControlText", FontGroup::ControlText}, {"SystemText", FontGroup::SystemText},
        {"UserText", FontGroup::UserText},       {"MenuText", FontGroup::MenuText},
        {"WindowTitle", FontGroup::WindowTitle}, {"SubText", FontGroup::SubText},
    };
    for (const auto &[role, group] : roles) {
        QVERIFY2(swing.fonts.contains(QLatin1String(role)), role);
        const JavaFontLine java = swing.fonts.value(QLatin1String(role));
        const QFont drawn = sample.drawnFont(group);
        // QFontInfo gives the family actually resolved, which must be the one Java drew, at the
        // pixel height Java reported.
        QCOMPARE(QFontInfo(drawn).family(), java.family);
        QCOMPARE(drawn.pixelSize(), java.pixelHeight);
    }
}

void TestSwingPreview::fontNamesAsJavaTakesThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("style");
    // The logical Java names, each at style 0.
    for (const char *name : {"dialog", "DialogInput", "sansserif", "serif", "monospaced"})
        QTest::newRow(name) << QString::fromLatin1(name) << 0;
    QTest::newRow("installed family") << "DejaVu Serif" << 1;
    // The same family in another case, which must resolve just as the reference resolves it.
    QTest::newRow("installed family, another case") << "dejavu sans mono" << 0;
    QTest::newRow("missing: georgia") << "georgia" << 1;
    QTest::newRow("missing: No Such Font") << "No Such Font" << 0;
}

void TestSwingPreview::fontNamesAsJavaTakesThem()
{
    QFETCH(QString, name);
    QFETCH(int, style);
    // "font" mode prints the single line for NAME, STYLE and size 12.
    const QByteArray output =
        runReference({QStringLiteral("font"), name, QString::number(style), QStringLiteral("12")});
    // trimmed() removes the trailing newline, so the last field is the family alone. On a bad
    // shape the message shows the whole output.
    const QList<QByteArray> fields = output.trimmed().split(' ');
    QVERIFY2(fields.size() >= 7 && fields[0] == "font", output.constData());
    const JavaFontLine java = fontLine(fields);

    // The family is looked up from the name, then the font is built from the same style and size
    // strings that the reference was given.
    const ui::JavaFontFamily family = ui::javaFontFamily(name);
    const QFont font =
        ui::javaFont(family.family, ui::fontShape(QString::number(style), QStringLiteral("12")));
    QCOMPARE(QFontInfo(font).family(), java.family);
    QCOMPARE(font.pixelSize(), java.pixelHeight);
}

QTEST_MAIN(TestSwingPreview)
#include "tst_swingpreview.moc"
