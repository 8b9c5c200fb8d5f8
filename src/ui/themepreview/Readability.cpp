/*
 * Rates how readable each text-and-background pair of the sample is, using the WCAG relative
 * luminance and contrast ratio. The places table lists where text sits: black text on each
 * background element, and each theme-coloured text on every background it appears on. readability
 * walks that table in order, resolves each element to a colour index through MetalRules, and
 * merges places whose caption pair matches into one entry. It rates each entry with contrastRatio
 * over the colours PreviewValues gives.
 */
#include "ui/themepreview/Readability.h"

#include "ui/themepreview/MetalRules.h"

#include "ui/themepreview/SampleCanvas.h"

#include <algorithm>
#include <cmath>

namespace tintwright::ui {
namespace {

using E = sample::Element;

// One place where text sits: its caption for the user, the colour index of the text and the sample
// element behind it.
struct TextPlace
{
    const char *place;
    int text; // a colour index, or black for Metal's own text
    E background;
};

constexpr int metalText = FixedColour::black;
// The first eighteen rows put Metal's black text on each background that carries it. The rest give
// each theme-coloured text once for every background it sits on, so the speed column is rated on
// plain, alternate and selected rows alike.
constexpr TextPlace places[] = {
    {"Buttons", metalText, E::ButtonFace},
    {"Panels", metalText, E::PanelBackground},
    {"Menus", metalText, E::OpenMenu},
    {"Menu bar", metalText, E::MenuBar},
    {"Selected tab", metalText, E::SelectedTab},
    {"Status line", metalText, E::StatusLine},
    {"Inactive title bar", metalText, E::InactiveTitleBar},
    {"Other tabs", metalText, E::Tab},
    {"Pressed buttons", metalText, E::PressedButtonFace},
    {"Active title bar", metalText, E::ActiveTitleBar},
    {"Text selection", metalText, E::TextSelection},
    {"Selected results row", metalText, E::TableSelection},
    {"Selected menu and menu item", metalText, E::SelectedMenuItem},
    {"Results rows", metalText, E::TableRow},
    {"Alternate results rows", metalText, E::TableAlternateRow},
    {"Results table header", metalText, E::TableHeader},
    {"Search panel", metalText, E::SearchPanel1},
    {"Search panel below the filter title", metalText, E::SearchPanel2},
    {"\"Not sharing\" label", MetalRules::colour(E::NotSharingLabel), E::StatusLine},
    {"Speed column", MetalRules::colour(E::ResultSpeed), E::TableRow},
    {"Speed column", MetalRules::colour(E::ResultSpeed), E::TableAlternateRow},
    {"Speed column", MetalRules::colour(E::ResultSpeed), E::TableSelection},
    {"Private IP addresses", MetalRules::colour(E::PrivateIp), E::TableRow},
    {"Private IP addresses", MetalRules::colour(E::PrivateIp), E::TableAlternateRow},
    {"Private IP addresses", MetalRules::colour(E::PrivateIp), E::TableSelection},
    {"Menu accelerators", MetalRules::colour(E::MenuAccelerator), E::OpenMenu},
};

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Black and white are named in plain words. Every other index takes the caption of its theme
// field.
QString caption(int colour)
{
    if (colour == FixedColour::black)
        return QStringLiteral("black");
    if (colour == FixedColour::white)
        return QStringLiteral("white");
    return colourCaption(colour);
}

} // namespace

double relativeLuminance(QColor colour)
{
    // The weights add up to 1, so white rates 1.0 and black 0.
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

double contrastRatio(QColor first, QColor second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // The lighter colour always goes on top, so the order of the arguments does not matter and the
    // ratio runs from 1 to 21. Black on white gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::vector<ReadabilityEntry> readability(const PreviewValues &values)
{
    std::vector<ReadabilityEntry> entries;
    for (const TextPlace &place : places) {
        // The background is resolved to its colour index before captioning, so elements that
        // MetalRules maps to the same index fall into one entry.
        const int background = MetalRules::colour(place.background);
        const QString colours = QStringLiteral("%1 on %2").arg(caption(place.text), caption(background));
        const QString name = QString::fromUtf8(place.place);
        // One pair of colours, one entry: the places add up.
        const auto same = std::find_if(entries.begin(), entries.end(), [&](const ReadabilityEntry &entry) {
            return entry.colours == colours;
        });
        // Merging compares the caption text only. A place whose pair has been seen adds its name
        // to the first entry for that pair and is not rated again.
        if (same != entries.end()) {
            same->places << name;
            continue;
        }
        ReadabilityEntry entry;
        entry.places << name;
        entry.colours = colours;
        const std::optional<QColor> ink = values.colour(place.text);
        const std::optional<QColor> paper = values.colour(background);
        // When either index has no colour, contrast stays empty, and tooLow then reports false.
        if (ink && paper)
            entry.contrast = contrastRatio(*ink, *paper);
        // Black text cannot be changed by the theme, so its background is the field to change. For
        // "Speed column" the text's own colour is named instead, whatever it sits on.
        entry.fieldToChange = caption(place.text == FixedColour::black ? background : place.text);
        entries.push_back(entry);
    }
    return entries;
}

} // namespace tintwright::ui
