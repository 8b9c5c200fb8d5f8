// What Metal (the client's look, a DefaultMetalTheme without Ocean's
// gradients) paints each place of the sample with, by the key of the theme
// value, as measured on Swing's own rendering of the same theme. Places
// that are not Metal's are the client's own panels, with their own keys.
#pragma once

#include "ui/themepreview/PreviewValues.h"
#include "ui/themepreview/SampleElement.h"

#include <array>

namespace tintwright::ui {

// One row of the table: which place of the sample gets which colour. The colour field covers two
// ranges in one int. Values from 0 up are ColourRole catalogue indices, because byKey refuses
// anything negative. The negative values -1 and -2 are FixedColour white and black.
// PreviewValues::colour tells the two ranges apart.
struct MetalRule
{
    // This also works as the row's index: complete() requires the row at position i to hold the
    // place whose value is i.
    sample::Element element;
    // Resolve it through PreviewValues::colour. For a catalogue index whose text is no colour it
    // returns none, so a painter has to handle an empty result.
    int colour; // a colour index (ColourRole) or a FixedColour
    bool text;  // words in that colour rather than an area or a line
};

namespace MetalRules {
using E = sample::Element;
namespace R = ColourRole;
namespace F = FixedColour;

// std::array deduces both the element type and the size from the rows, so adding a row grows the
// table. The rows must follow the enumeration exactly: Desktop stands first, so its enumerator
// must be 0.
inline constexpr std::array table{
    MetalRule{E::Desktop, R::primary2, false},
    MetalRule{E::ActiveFrameBorder, R::primary1, false},
    MetalRule{E::ActiveFrameBorderInner, R::primary2, false},
    MetalRule{E::ActiveTitleBar, R::primary3, false},
    MetalRule{E::ActiveTitleBumps, R::primary1, false},
    MetalRule{E::FrameButton, R::primary3, false},
    MetalRule{E::InactiveFrameBorder, R::secondary1, false},
    MetalRule{E::InactiveFrameBorderInner, R::secondary2, false},
    MetalRule{E::InactiveTitleBar, R::secondary3, false},
    MetalRule{E::InactiveTitleBumps, R::secondary1, false},

    MetalRule{E::MenuBar, R::secondary3, false},
    MetalRule{E::SelectedMenuTitle, R::primary2, false},
    MetalRule{E::OpenMenu, R::secondary3, false},
    MetalRule{E::OpenMenuBorder, R::primary1, false},
    MetalRule{E::OpenMenuBorderInner, F::white, false},
    MetalRule{E::SelectedMenuItem, R::primary2, false},
    MetalRule{E::MenuSeparator, R::primary1, false},
    MetalRule{E::MenuSeparatorLight, F::white, false},
    MetalRule{E::MenuAccelerator, R::primary1, true},
    MetalRule{E::DisabledMenuText, R::secondary2, true},

    MetalRule{E::PanelBackground, R::secondary3, false},
    MetalRule{E::ButtonFace, R::secondary3, false},
    MetalRule{E::ButtonBorder, R::secondary1, false},
    MetalRule{E::ButtonHighlight, F::white, false},
    MetalRule{E::PressedButtonFace, R::secondary2, false},
    MetalRule{E::FocusRing, R::primary2, false},
    MetalRule{E::DisabledText, R::secondary2, true},
    MetalRule{E::CheckBoxBox, R::secondary3, false},
    MetalRule{E::CheckBoxBorder, R::secondary1, false},
    MetalRule{E::TextField, F::white, false},
    MetalRule{E::TextFieldBorder, R::secondary1, false},
    MetalRule{E::TextSelection, R::primary3, false},
    MetalRule{E::ComboBoxFace, R::secondary3, false},
    MetalRule{E::ComboBoxBorder, R::secondary1, false},
    MetalRule{E::SliderThumb, R::secondary3, false},
    MetalRule{E::SliderTrack, R::secondary1, false},
    MetalRule{E::ProgressBarFill, R::primary2, false},
    MetalRule{E::ProgressBarTrack, R::secondary3, false},
    MetalRule{E::TitledBorderLine, R::secondary2, false},

    MetalRule{E::TabAreaBackground, R::secondary3, false},
    MetalRule{E::Tab, R::secondary2, false},
    MetalRule{E::SelectedTab, R::secondary3, false},
    MetalRule{E::TabBorder, R::secondary1, false},
    MetalRule{E::TabHighlight, F::white, false},
    MetalRule{E::TabFocus, R::primary1, false},

    MetalRule{E::TableHeader, R::tableHeader, false},
    MetalRule{E::TableHeaderBorder, R::secondary1, false},
    MetalRule{E::TableRow, R::tableBackground, false},
    MetalRule{E::TableAlternateRow, R::tableAlternate, false},
    MetalRule{E::TableSelection, R::primary3, false},
    MetalRule{E::TableGrid, R::searchGrid, false},
    MetalRule{E::ScrollBarTrack, R::secondary3, false},
    MetalRule{E::ScrollBarThumb, R::primary2, false},
    MetalRule{E::ScrollBarThumbDark, R::primary1, false},
    MetalRule{E::ScrollBarThumbLight, R::primary3, false},

    MetalRule{E::SearchPanel1, R::searchPanel1, false},
    MetalRule{E::SearchPanel2, R::searchPanel2, false},
    MetalRule{E::FilterTitleTop, R::filterTitleTop, false},
    MetalRule{E::FilterTitleBottom, R::filterTitle, false},
    MetalRule{E::PrivateIp, R::privateIp, true},
    MetalRule{E::ResultSpeed, R::resultSpeed, true},
    MetalRule{E::StatusLine, R::secondary3, false},
    MetalRule{E::NotSharingLabel, R::notSharingLabel, true},
};

// A linear search that returns a reference into the table. Because complete() holds, the search
// for any place in range stops at the row whose index equals that place's value.
constexpr const MetalRule &of(sample::Element element)
{
    for (const MetalRule &rule : table)
        if (rule.element == element)
            return rule;
    // If a constant evaluation reaches this throw, the program does not compile. At run time it
    // can be reached only by a value that has no row, and the static assertions below rule that
    // out for every value from 0 to NotSharingLabel.
    throw "every place has a rule";
}

// This can be used in constant expressions; for example, colour(E::Desktop) yields R::primary2.
constexpr int colour(sample::Element element)
{
    return of(element).colour;
}

// Every place once, in the order of the enumeration.
constexpr bool complete()
{
    // Every row must hold the place whose value is its own position. This allows no duplicate, no
    // gap and no swapped pair within the table's length.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (static_cast<std::size_t>(table[i].element) != i)
            return false;
    return true;
}
// Checked at compile time, so a reordered or repeated row stops the build.
static_assert(complete(), "one rule per place, in the order of the places");
// complete() would still accept a table that stops short of the last places. This check ties the
// size to NotSharingLabel, so dropping the final row fails here.
static_assert(static_cast<int>(sample::Element::NotSharingLabel) + 1 == int(table.size()));

} // namespace MetalRules

} // namespace tintwright::ui
