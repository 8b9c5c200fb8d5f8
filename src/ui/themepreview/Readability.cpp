#include "ui/themepreview/Readability.h"

#include "ui/themepreview/MetalRules.h"

#include <cmath>
#include <initializer_list>

namespace tintwright::ui {
namespace {

using E = sample::Element;

struct TextPlace
{
    const char *place;
    int text; // a colour index, or black for Metal's own text
    E background;
};

constexpr int metalText = FixedColour::black;
constexpr int colourOfPlace(E element)
{
    return MetalRules::colour(element);
}
constexpr TextPlace places[] = {
    {"buttons", metalText, E::ButtonFace},
    {"panels", metalText, E::PanelBackground},
    {"menus", metalText, E::OpenMenu},
    {"menu bar", metalText, E::MenuBar},
    {"selected tab", metalText, E::SelectedTab},
    {"status line", metalText, E::StatusLine},
    {"inactive title bar", metalText, E::InactiveTitleBar},
    {"other tabs", metalText, E::Tab},
    {"pressed buttons", metalText, E::PressedButtonFace},
    {"active title bar", metalText, E::ActiveTitleBar},
    {"text selection", metalText, E::TextSelection},
    {"selected results row", metalText, E::TableSelection},
    {"selected menu and menu item", metalText, E::SelectedMenuItem},
    {"results rows", metalText, E::TableRow},
    {"alternate results rows", metalText, E::TableAlternateRow},
    {"results table header", metalText, E::TableHeader},
    {"search panel", metalText, E::SearchPanel1},
    {"search panel below the filter title", metalText, E::SearchPanel2},
    {"\"Not sharing\" label", colourOfPlace(E::NotSharingLabel), E::StatusLine},
    {"speed column", colourOfPlace(E::ResultSpeed), E::TableRow},
    {"speed column", colourOfPlace(E::ResultSpeed), E::TableAlternateRow},
    {"speed column", colourOfPlace(E::ResultSpeed), E::TableSelection},
    {"private IP addresses", colourOfPlace(E::PrivateIp), E::TableRow},
    {"private IP addresses", colourOfPlace(E::PrivateIp), E::TableAlternateRow},
    {"private IP addresses", colourOfPlace(E::PrivateIp), E::TableSelection},
    {"menu accelerators", colourOfPlace(E::MenuAccelerator), E::OpenMenu},
};

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

QString caption(int colour)
{
    if (colour == FixedColour::black)
        return QStringLiteral("black");
    if (colour == FixedColour::white)
        return QStringLiteral("white");
    return QString::fromLatin1(theme::ThemeCatalogue::colourFieldByIndex(colour)->labelCaption);
}

std::optional<QColor> colourOf(const PreviewValues &values, int colour)
{
    if (colour == FixedColour::black)
        return QColor(Qt::black);
    if (colour == FixedColour::white)
        return QColor(Qt::white);
    return values.colours[static_cast<std::size_t>(colour)];
}

} // namespace

double relativeLuminance(QColor colour)
{
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

double contrastRatio(QColor first, QColor second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::vector<ReadabilityEntry> readability(const PreviewValues &values)
{
    struct Pair
    {
        int text;
        int background;
    };
    std::vector<Pair> pairs;
    std::vector<ReadabilityEntry> entries;
    for (const TextPlace &place : places) {
        const int text = place.text;
        const int background = MetalRules::colour(place.background);
        QString name = QString::fromUtf8(place.place);
        name[0] = name[0].toUpper();
        std::size_t index = 0;
        while (index < pairs.size() && (pairs[index].text != text || pairs[index].background != background))
            ++index;
        if (index < pairs.size()) {
            // One pair of colours, one entry: the places add up.
            if (!entries[index].places.contains(name))
                entries[index].places << name;
            continue;
        }
        pairs.push_back({text, background});
        ReadabilityEntry entry;
        entry.places << name;
        entry.colours = QStringLiteral("%1 on %2").arg(caption(text), caption(background));
        const std::optional<QColor> ink = colourOf(values, text);
        const std::optional<QColor> paper = colourOf(values, background);
        if (ink && paper)
            entry.contrast = contrastRatio(*ink, *paper);
        entry.fieldToChange = caption(text == FixedColour::black ? background : text);
        entries.push_back(entry);
    }
    return entries;
}

} // namespace tintwright::ui
