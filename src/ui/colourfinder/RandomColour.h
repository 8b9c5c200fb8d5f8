// The colour finder's random colours, without any window: one generator that
// always starts from the same state, so that the same presses from program
// start give the same colours in every run, and the three recipes that turn
// its draws into channel values.
#pragma once

#include <array>
#include <random>

namespace tintwright::ui {

enum class Channel { Red, Green, Blue };

// "Random", Random "Dark" and Random "Light".
enum class RandomRecipe { Any, Dark, Light };

struct ChannelSetting
{
    Channel channel;
    int value;

    bool operator==(const ChannelSetting &) const = default;
};

class RandomColour
{
public:
    // The fixed starting state; nothing that varies between runs seeds it.
    RandomColour() = default;

    // A uniform single-precision value in [0, 1).
    float draw();

    // One press of a random button: three fresh draws, one per channel, in
    // the order in which the window sets its sliders.
    std::array<ChannelSetting, 3> next(RandomRecipe recipe);

    bool operator==(const RandomColour &) const = default;

private:
    // A default-constructed Mersenne Twister starts from the seed that the
    // C++ standard fixes, so the sequence is the same with every library.
    std::mt19937 m_engine;
};

// The channel value that a recipe makes of one draw r in [0, 1).
int channelValue(RandomRecipe recipe, float r);

} // namespace tintwright::ui
