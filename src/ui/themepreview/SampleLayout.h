// Where everything of the theme sample goes, worked out from the sample's
// size and the heights of the fonts the client would draw with. A plain
// value: the painter reads it, the tests ask the sample for its places.
#pragma once

#include "ui/themepreview/PreviewValues.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>

#include <array>

namespace tintwright::ui {

// The sample's words, which no theme value sets.
namespace SampleWords {
enum class State { Normal, Focused, Pressed, Disabled };
inline constexpr State states[] = {State::Normal, State::Focused, State::Pressed, State::Disabled};

inline QString stateName(State state)
{
    switch (state) {
    case State::Normal:
        return QStringLiteral("Normal");
    case State::Focused:
        return QStringLiteral("Focused");
    case State::Pressed:
        return QStringLiteral("Pressed");
    case State::Disabled:
        break;
    }
    return QStringLiteral("Disabled");
}

inline const char *const menuTitles[] = {"File", "Edit", "View", "Help"};
inline const char *const menuItems[] = {"Connect", "Disconnect", "Preferences...", "Exit"};
inline const char *const accelerators[] = {"Ctrl+N", "", "Ctrl+P", "Ctrl+Q"};
inline const char *const tabTitles[] = {"Search", "Library", "Transfers"};
inline const char *const filterNames[] = {"Audio", "Video", "Images", "Documents"};
} // namespace SampleWords

// Words centred in an area, as a button's caption sits.
inline QRect centredWords(const QRect &area, const QFontMetrics &metrics, const QString &words)
{
    QRect box(0, 0, metrics.horizontalAdvance(words) + 2, metrics.height());
    box.moveCenter(area.center());
    return box;
}

// The face of a control, clear of its edges and words.
inline QRect faceSpot(const QRect &area)
{
    return QRect(area.left() + 3, area.top() + 3, 5, area.height() - 6);
}

// The fonts the sample's places take, by the Metal role they stand for.
struct SampleFonts
{
    QFont control; // buttons, check boxes, labels, tabs, lists, borders' titles
    QFont user;    // text fields, tables and their headers
    QFont menu;
    QFont title; // internal frames' titles
    QFont sub;   // menu accelerators
    QFont small; // the sample's own captions, which no theme sets
};

// An internal frame: its border, title pane and what the pane holds.
struct FrameLayout
{
    QRect outer;
    QRect title;
    QRect titleText;
    QRect bumps;
    std::array<QRect, 3> buttons; // iconify, maximise, close
    QRect body;
};

struct SampleLayout
{
    static constexpr int frameBorder = 5;
    static constexpr int headerHeight = 22;
    static constexpr int cellPadding = 6;
    static constexpr int filterBand = 4; // solid rows at the filter title's top and bottom
    static constexpr int selectedResult = 2;
    static constexpr int focusedTab = 0;
    static constexpr std::size_t disabledItem = 1;
    static constexpr std::size_t selectedItem = 2;

    QRect desktop;
    FrameLayout active;
    QRect menuBar;
    std::array<QRect, 4> menuTitles;
    QRect popup;
    std::array<QRect, 4> popupItems; // Connect, Disconnect, Preferences..., Exit
    std::array<QRect, 4> accelerators;
    QRect separator;

    QRect tools;
    std::array<QRect, 4> buttons; // normal, focused, pressed, disabled
    std::array<QRect, 4> buttonWords;
    std::array<QRect, 4> checks;
    QRect windowLabel;
    QRect textField;
    QRect selection;
    int fieldBaseline = 0;
    QRect combo;
    QRect titledBox;
    QRect titledCaption;
    QRect slider;
    QRect sliderThumb;
    QRect progress;

    QRect tabRow;
    std::array<QRect, 3> tabs;
    QRect tabFocus;
    QRect content;

    QRect panel1;
    QRect searchLabel;
    QRect searchField;
    QRect searchButton;
    QRect filterTitle;
    QRect panel2;
    std::array<QRect, 4> filters;

    QRect table;
    QRect header;
    std::array<int, 5> columns{}; // left edge of each column, then the end
    int rowsTop = 0;
    int rowHeight = 0;
    QRect scrollBar;
    QRect thumb;

    QRect statusLine;
    QRect statusText;
    QRect notSharing;

    QRect legend;
    std::array<QRect, fontGroupCount> fontRows;
    QRect inactiveDesktop;
    FrameLayout inactive;
    QRect inactiveText;
    QRect stripTitle;
    std::array<QRect, ColourRole::windowColourCount> swatches;
    std::array<QRect, ColourRole::windowColourCount> swatchLabels;
    QRect notice;

    QRect row(int index) const;
    QRect cell(int index, int column) const;
};

inline constexpr QSize preferredSampleSize(960, 720);
inline constexpr QSize smallestSampleSize(880, 680);

SampleLayout layOutSample(QSize size, const SampleFonts &fonts);

} // namespace tintwright::ui
