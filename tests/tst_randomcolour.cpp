/*
 * Checks the random colour generator. channelValue turns a recipe and a draw in [0, 1) into a
 * channel value, draw gives the raw draws, and next gives one press of three channel settings. The
 * tests fix the exact values at the ends of each recipe's range and one fixed channel order per
 * recipe. They also check that draws are whole multiples of 2^-24 and spread evenly, and that new
 * generators repeat the same sequence from the start.
 */
#include "ui/colourfinder/RandomColour.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace tintwright::ui;

// Registered so that RandomRecipe can be the type of a test data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(RandomRecipe)

namespace {

// The largest single-precision value below 1: the last draw a generator may give.
const float largestDraw = std::nextafter(1.0f, 0.0f);

// Spells a press's channel order as letters by indexing "RGB" with each channel's number, so a
// press of Red, Blue, Green reads "RBG" and compares with a plain string.
QString channelOrder(const std::array<ChannelSetting, 3> &press)
{
    QString order;
    for (const ChannelSetting &setting : press)
        order += QLatin1Char("RGB"[int(setting.channel)]);
    return order;
}

} // namespace

class TestRandomColour : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void channelValue_data();
    void channelValue();
    void pressesStayInAndCoverTheirRange_data();
    void pressesStayInAndCoverTheirRange();
    void drawsAreExactAndUniform();
    void freshGeneratorsRepeatTheSequence();
};

// Each recipe is checked at a draw of zero, one half and the largest draw, which fixes both ends
// of its range and the rounding in the middle: Any spans 0 to 254, Dark 0 to 129 and Light 130 to
// 254.
void TestRandomColour::channelValue_data()
{
    QTest::addColumn<RandomRecipe>("recipe");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("value");
    QTest::newRow("any, zero") << RandomRecipe::Any << 0.0f << 0;
    QTest::newRow("any, half truncates") << RandomRecipe::Any << 0.5f << 127;
    QTest::newRow("any, largest draw") << RandomRecipe::Any << largestDraw << 254;
    QTest::newRow("dark, zero") << RandomRecipe::Dark << 0.0f << 0;
    QTest::newRow("dark, half") << RandomRecipe::Dark << 0.5f << 65;
    QTest::newRow("dark, largest draw") << RandomRecipe::Dark << largestDraw << 129;
    QTest::newRow("light, zero") << RandomRecipe::Light << 0.0f << 130;
    QTest::newRow("light, half truncates") << RandomRecipe::Light << 0.5f << 192;
    // In single precision this sum would round up to 255.
    QTest::newRow("light, largest draw") << RandomRecipe::Light << largestDraw << 254;
}

void TestRandomColour::channelValue()
{
    QFETCH(RandomRecipe, recipe);
    QFETCH(float, r);
    QFETCH(int, value);
    QCOMPARE(tintwright::ui::channelValue(recipe, r), value);
}

void TestRandomColour::pressesStayInAndCoverTheirRange_data()
{
    QTest::addColumn<RandomRecipe>("recipe");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::addColumn<QString>("order");
    QTest::newRow("random") << RandomRecipe::Any << 0 << 254 << "RBG";
    QTest::newRow("dark") << RandomRecipe::Dark << 0 << 129 << "BGR";
    QTest::newRow("light") << RandomRecipe::Light << 130 << 254 << "BGR";
}

void TestRandomColour::pressesStayInAndCoverTheirRange()
{
    QFETCH(RandomRecipe, recipe);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    QFETCH(QString, order);
    RandomColour generator;
    // Both start at the opposite extreme, so the first value seen replaces each of them.
    int seenLowest = std::numeric_limits<int>::max();
    int seenHighest = std::numeric_limits<int>::min();
    for (int press = 0; press < 20000; ++press) {
        const auto settings = generator.next(recipe);
        // Every press of one recipe must list its channels in the same order, checked over all
        // 20000 presses.
        QCOMPARE(channelOrder(settings), order);
        for (const ChannelSetting &setting : settings) {
            seenLowest = std::min(seenLowest, setting.value);
            seenHighest = std::max(seenHighest, setting.value);
        }
    }
    // The sequence is fixed, so reaching both ends is certain, not lucky.
    QCOMPARE(seenLowest, lowest);
    QCOMPARE(seenHighest, highest);
}

void TestRandomColour::drawsAreExactAndUniform()
{
    RandomColour generator;
    constexpr int draws = 160000;
    constexpr int bins = 16;
    std::array<int, bins> histogram{};
    for (int i = 0; i < draws; ++i) {
        const float r = generator.draw();
        QVERIFY(r >= 0.0f && r < 1.0f);
        // Built from 24 bits: a whole multiple of 2^-24.
        const double scaled = double(r) * (1 << 24);
        QCOMPARE(scaled, std::floor(scaled));
        // r is checked to be below 1, so r * 16 stays just under 16 at most and the bin index
        // stays in 0 to 15.
        ++histogram[std::size_t(r * bins)];
    }
    // 160000 draws in 16 bins expect 10000 per bin, and a bin passes when it is within draws /
    // bins / 20 = 500 of that, or 5 percent.
    for (int count : histogram)
        QVERIFY2(std::abs(count - draws / bins) < draws / bins / 20, qPrintable(QString::number(count)));
}

void TestRandomColour::freshGeneratorsRepeatTheSequence()
{
    RandomColour first;
    RandomColour second;
    const RandomRecipe recipes[] = {RandomRecipe::Any, RandomRecipe::Dark, RandomRecipe::Light};
    // Cycling through all three recipes checks that mixing them still keeps the two generators in
    // step.
    for (int press = 0; press < 300; ++press) {
        const RandomRecipe recipe = recipes[press % 3];
        QCOMPARE(first.next(recipe), second.next(recipe));
    }

    // The colours of the first presses after program start, the same in every
    // run and every build (checked once against an independent Mersenne
    // Twister with the standard's default seed).
    RandomColour fresh;
    using enum Channel;
    using Press = std::array<ChannelSetting, 3>;
    QCOMPARE(fresh.next(RandomRecipe::Any), (Press{{{Red, 207}, {Blue, 34}, {Green, 230}}}));
    QCOMPARE(fresh.next(RandomRecipe::Dark), (Press{{{Blue, 108}, {Green, 16}, {Red, 125}}}));
    QCOMPARE(fresh.next(RandomRecipe::Light), (Press{{{Blue, 244}, {Green, 157}, {Red, 209}}}));
}

// Runs the tests without creating an application object, since none of them needs one.
QTEST_APPLESS_MAIN(TestRandomColour)
#include "tst_randomcolour.moc"
