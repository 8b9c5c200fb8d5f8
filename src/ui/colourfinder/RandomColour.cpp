#include "ui/colourfinder/RandomColour.h"

#include <cstdint>

namespace tintwright::ui {
namespace {

// The recipes' constants are single-precision numbers; the arithmetic on
// them is done in double, because in float r * 125 + 130 rounds up to 255
// for the largest draws.
constexpr float anyScale = 255.0f;
constexpr float darkScale = 130.0f;
constexpr float lightScale = 125.0f;
constexpr float lightBase = 130.0f;

// 24 random bits fill a float's mantissa exactly.
constexpr int drawBits = 24;
constexpr float drawUnit = 1.0f / float(1 << drawBits);

} // namespace

float RandomColour::draw()
{
    // The top bits of the 32-bit output; an integer below 2^24 times a power
    // of two is exact, so the draw is never rounded up to 1.
    const auto bits = static_cast<std::uint32_t>(m_engine()) >> (32 - drawBits);
    return static_cast<float>(bits) * drawUnit;
}

std::array<ChannelSetting, 3> RandomColour::next(RandomRecipe recipe)
{
    using enum Channel;
    const std::array<Channel, 3> order =
        recipe == RandomRecipe::Any ? std::array{Red, Blue, Green} : std::array{Blue, Green, Red};
    std::array<ChannelSetting, 3> settings{};
    for (std::size_t i = 0; i < order.size(); ++i)
        settings[i] = {order[i], channelValue(recipe, draw())};
    return settings;
}

int channelValue(RandomRecipe recipe, float r)
{
    const double draw = r;
    switch (recipe) {
    case RandomRecipe::Any:
        return static_cast<int>(draw * double(anyScale));
    case RandomRecipe::Dark:
        return static_cast<int>(draw * double(darkScale));
    case RandomRecipe::Light:
        return static_cast<int>(draw * double(lightScale) + double(lightBase));
    }
    return 0;
}

} // namespace tintwright::ui
