// How readable the client's text will be with a theme. The theme cannot set
// Metal's text colour, which stays black, so a dark face makes the client
// unreadable; a few of the client's own texts take theme colours. Each pair
// of text and background colour is rated by its contrast ratio (WCAG 2,
// relative luminance), 4.5:1 being the least for ordinary text.
#pragma once

#include "ui/themepreview/PreviewValues.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tintwright::ui {

inline constexpr double leastReadableContrast = 4.5;

double relativeLuminance(QColor colour);
double contrastRatio(QColor first, QColor second);

struct ReadabilityEntry
{
    QStringList places; // "Buttons", "Panels", ...
    QString colours;    // "black on Secondary Color 3"
    // The ratio; none while either colour is not a colour.
    std::optional<double> contrast;
    // The caption of the field to change when the ratio is too low: the
    // background for black text, the text's own colour otherwise.
    QString fieldToChange;

    bool tooLow() const { return contrast && *contrast < leastReadableContrast; }
};

// Every background that carries text and every coloured text on each
// background it sits on, one entry per pair of colours.
std::vector<ReadabilityEntry> readability(const PreviewValues &values);

} // namespace tintwright::ui
