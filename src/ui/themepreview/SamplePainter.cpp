/*
 * Paints the whole client window sample onto a SampleCanvas from a finished SampleLayout and the
 * fonts. paintClientWindow makes a SamplePainter, whose paint calls one function per section. The
 * order is part of the drawing: each section paints over the earlier ones, the open menu comes
 * after the tools so it hangs over them, and the inactive frame comes last. Element colours come
 * through MetalRules. Some lines name a ColourRole or FixedColour directly, and the canvas hatches
 * any that has no colour.
 */
#include "ui/themepreview/SamplePainter.h"

#include "ui/themepreview/MetalRules.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace tintwright::ui {
namespace {

namespace Role = ColourRole;
using E = sample::Element;
using namespace SampleWords;

// One fixed row of the results table. privateHost makes its host column take the private address
// colour.
struct ResultRow
{
    const char *title;
    const char *size;
    const char *speed;
    const char *host;
    bool privateHost;
};

// Six rows that repeat in order when the table is tall enough for more.
constexpr ResultRow resultRows[] = {
    {"Blue Sky Sunrise.mp3", "4.2 MB", "T3", "192.168.0.14", true},
    {"Harbour Lights.ogg", "3.1 MB", "Cable", "81.2.69.160", false},
    {"Night Train.flac", "28.4 MB", "DSL", "10.0.0.7", true},
    {"Paper Boats.mp3", "5.6 MB", "Modem", "203.0.113.9", false},
    {"Quiet Orchard.wav", "41.0 MB", "T1", "172.16.4.20", true},
    {"Copper Kettle.mp3", "3.9 MB", "Cable", "198.51.100.3", false},
};

// Metal's flush 3-D edge: a dark outline one pixel up and left of a white
// one, as buttons, fields, lists and check boxes have it.
void flushEdge(SampleCanvas &canvas, const QRect &area, int dark)
{
    // The dark frame is painted second and covers the white where they cross. White then shows
    // just inside the dark top and left edges and just outside the right and bottom ones.
    canvas.frame(area.adjusted(1, 1, 0, 0), FixedColour::white);
    canvas.frame(area.adjusted(0, 0, -1, -1), dark);
}

// Metal's bumps: a dot of light and one of shade in every other pixel of
// each 4 by 4 tile, on the area's own colour. Tiled, as Metal does it:
// thousands of single dots would cost more than the rest of the sample.
void bumps(SampleCanvas &canvas, const QRect &area, int shade, int background)
{
    const std::optional<QColor> dark = canvas.colour(shade);
    const std::optional<QColor> ground = canvas.colour(background);
    // Without both colours, the whole bump area is hatched rather than dotted.
    if (!dark || !ground) {
        canvas.hatch(area);
        return;
    }
    // White at (0,0) and (2,2) and shade at (1,1) and (3,3) give diagonal dot pairs.
    // drawTiledPixmap starts each tile at the area's top-left corner.
    QImage tile(4, 4, QImage::Format_RGB32);
    tile.fill(*ground);
    for (int i = 0; i < 4; i += 2) {
        tile.setPixel(i, i, whiteRgb);
        tile.setPixel(i + 1, i + 1, dark->rgb());
    }
    canvas.painter().drawTiledPixmap(area, QPixmap::fromImage(tile));
}

// The sample's sections, each painted by its own function from the layout,
// the fonts and the colour rules.
class SamplePainter
{
public:
    SamplePainter(SampleCanvas &canvas, const SampleLayout &layout, const SampleFonts &fonts)
        : c(canvas)
        , l(layout)
        , f(fonts)
    {}

    // Later sections overwrite earlier ones. For example, searchPanel fills the whole content
    // area, and openMenu must follow tools to lie over it.
    void paint()
    {
        desktopAndFrame(l.desktop, l.active, true, QStringLiteral("Orvane"));
        menuBar();
        tools();
        tabs();
        searchPanel();
        resultsTable();
        statusLine();
        openMenu();
        desktopAndFrame(l.inactiveDesktop, l.inactive, false, QStringLiteral("Inactive"));
        // The disabled label is written into the inactive frame's body.
        c.text(l.inactiveText, left, QStringLiteral("Disabled label"), f.control,
               MetalRules::colour(E::DisabledText));
    }

private:
    using State = SampleWords::State;
    static constexpr int left = Qt::AlignLeft | Qt::AlignVCenter;
    static constexpr int black = FixedColour::black;

    void desktopAndFrame(const QRect &desktop, const FrameLayout &frame, bool active, const QString &title)
    {
        // Only the big desktop gets a caption when hatched. The inactive one is passed an invalid
        // rectangle and stays plain hatch.
        c.fill(desktop, E::Desktop, active ? desktop : QRect());
        const int border = MetalRules::colour(active ? E::ActiveFrameBorder : E::InactiveFrameBorder);
        const int inner =
            MetalRules::colour(active ? E::ActiveFrameBorderInner : E::InactiveFrameBorderInner);
        const int bar = MetalRules::colour(active ? E::ActiveTitleBar : E::InactiveTitleBar);
        const int shade = MetalRules::colour(active ? E::ActiveTitleBumps : E::InactiveTitleBumps);
        // The whole outer rectangle is filled with the border colour. The inner outline, body and
        // title then cover all but the border band.
        c.fill(frame.outer, border);
        c.frame(frame.outer.adjusted(3, 3, -3, -3), inner);
        c.fill(frame.body, E::PanelBackground);
        // A hatched title bar writes its caption in the bumps' place, clear of the title and
        // buttons.
        c.fill(frame.title, bar, frame.bumps);
        c.line(QRect(frame.title.left(), frame.title.bottom(), frame.title.width(), 1), border);
        c.text(frame.titleText, left, title, f.title, black);
        // The layout leaves the bumps 0 wide when the title crowds the buttons.
        if (frame.bumps.width() > 0)
            bumps(c, frame.bumps, shade, bar);
        for (const QRect &button : frame.buttons) {
            // Inactive frames paint their buttons in the title bar colour. Each button gets a
            // black 6 by 2 bar as its glyph.
            c.fill(button, active ? MetalRules::colour(E::FrameButton) : bar);
            flushEdge(c, button, border);
            c.line(QRect(button.left() + 5, button.top() + 7, 6, 2), black);
        }
    }

    void menuBar()
    {
        // A hatched menu bar puts its caption from 8 pixels past the last title to the bar's end,
        // so it never covers the titles.
        c.fill(l.menuBar, E::MenuBar,
               l.menuBar.adjusted(l.menuTitles.back().right() + 8 - l.menuBar.left(), 0, 0, 0));
        c.line(QRect(l.menuBar.left(), l.menuBar.bottom(), l.menuBar.width(), 1), Role::secondary2);
        // The first title is marked as the one whose menu is open.
        c.fill(l.menuTitles[0], E::SelectedMenuTitle);
        for (std::size_t i = 0; i < l.menuTitles.size(); ++i)
            c.text(l.menuTitles[i], Qt::AlignCenter, QString::fromLatin1(menuTitles[i]), f.menu, black);
    }

    // The open menu hangs over the tools.
    void openMenu()
    {
        c.fill(l.popup, E::OpenMenu);
        c.frame(l.popup, E::OpenMenuBorder);
        c.line(QRect(l.popup.left() + 1, l.popup.top() + 1, l.popup.width() - 2, 1), E::OpenMenuBorderInner);
        c.line(QRect(l.popup.left() + 1, l.popup.top() + 1, 1, l.popup.height() - 2), E::OpenMenuBorderInner);
        for (std::size_t i = 0; i < l.popupItems.size(); ++i) {
            const QRect item = l.popupItems[i];
            const bool selected = i == SampleLayout::selectedItem;
            if (selected)
                c.fill(item, E::SelectedMenuItem);
            const int ink = i == SampleLayout::disabledItem ? MetalRules::colour(E::DisabledMenuText) : black;
            // Item words start 20 pixels in and stop 64 short of the right, leaving the
            // accelerator's column free.
            c.text(item.adjusted(20, 0, -64, 0), left, QString::fromLatin1(menuItems[i]), f.menu, ink);
            // On the selected item the accelerator turns black. Items with an empty accelerator
            // string, like Disconnect, get no accelerator text.
            const int acceleratorInk = selected ? black : MetalRules::colour(E::MenuAccelerator);
            if (*accelerators[i])
                c.text(l.accelerators[i], left, QString::fromLatin1(accelerators[i]), f.sub, acceleratorInk);
        }
        // The separator is two lines, dark over light, on the rows the layout reserved.
        c.line(l.separator, E::MenuSeparator);
        c.line(l.separator.translated(0, 1), E::MenuSeparatorLight);
    }

    void button(const QRect &area, State state, const QString &caption)
    {
        c.fill(area, state == State::Pressed ? E::PressedButtonFace : E::ButtonFace);
        // A disabled button gets a flat outline in secondary 2 instead of the flush edge.
        if (state == State::Disabled)
            c.frame(area.adjusted(0, 0, -1, -1), Role::secondary2);
        else
            flushEdge(c, area, MetalRules::colour(E::ButtonBorder));
        if (state == State::Focused)
            c.frame(centredWords(area, QFontMetrics(f.control), caption).adjusted(-2, -1, 2, 1),
                    E::FocusRing);
        const int ink = state == State::Disabled ? MetalRules::colour(E::DisabledText) : black;
        c.text(area, Qt::AlignCenter, caption, f.control, ink);
    }

    void checkBox(const QRect &area, State state, const QString &caption, bool checked)
    {
        // A 13 by 13 box centred in the check box's height at its left.
        const QRect box(area.left(), area.top() + (area.height() - 13) / 2, 13, 13);
        const bool disabled = state == State::Disabled;
        c.fill(box, state == State::Pressed ? Role::secondary2 : MetalRules::colour(E::CheckBoxBox));
        if (disabled)
            c.frame(box.adjusted(0, 0, -1, -1), Role::secondary2);
        else
            flushEdge(c, box, MetalRules::colour(E::CheckBoxBorder));
        if (checked) {
            QPainter &painter = c.painter();
            painter.save();
            // The tick is a 2-pixel polyline. When disabled it is drawn with the secondary 2
            // brush, which is the hatch when that colour is none.
            painter.setPen(QPen(disabled ? c.brush(Role::secondary2) : QBrush(QColor(textRgb)), 2));
            painter.drawPolyline(QPolygon(
                {box.topLeft() + QPoint(3, 6), box.topLeft() + QPoint(5, 9), box.topLeft() + QPoint(10, 3)}));
            painter.restore();
        }
        const QFontMetrics metrics(f.control);
        const QRect words(box.right() + 6, area.top() + (area.height() - metrics.height()) / 2,
                          metrics.horizontalAdvance(caption) + 2, metrics.height());
        if (state == State::Focused)
            c.frame(words.adjusted(-2, -1, 2, 1), E::FocusRing);
        c.text(words, left, caption, f.control, disabled ? MetalRules::colour(E::DisabledText) : black);
    }

    void tools()
    {
        c.fill(l.tools, E::PanelBackground);
        for (std::size_t i = 0; i < l.buttons.size(); ++i)
            button(l.buttons[i], states[i], stateName(states[i]));
        for (std::size_t i = 0; i < l.checks.size(); ++i)
            checkBox(l.checks[i], states[i], stateName(states[i]), states[i] != State::Pressed);
        c.text(l.windowLabel, left, QStringLiteral("Window label"), f.control, black);

        c.fill(l.textField, E::TextField);
        flushEdge(c, l.textField, MetalRules::colour(E::TextFieldBorder));
        c.fill(l.selection, E::TextSelection);
        // The field's words are drawn at the layout's baseline rather than centred, so "sky" lands
        // inside the selection band. They are clipped 2 pixels inside the field's edge.
        QPainter &painter = c.painter();
        painter.save();
        painter.setClipRect(l.textField.adjusted(2, 2, -2, -2));
        painter.setFont(f.user);
        painter.setPen(QColor(textRgb));
        painter.drawText(QPoint(l.textField.left() + 4, l.fieldBaseline), QStringLiteral("blue sky"));
        painter.restore();

        // A list that cannot be typed into: a button with an arrow.
        c.fill(l.combo, E::ComboBoxFace);
        flushEdge(c, l.combo, MetalRules::colour(E::ComboBoxBorder));
        c.text(l.combo.adjusted(6, 0, -20, 0), left, QStringLiteral("Cable"), f.control, black);
        // Four rows 8, 6, 4 and 2 pixels long, each shifted one pixel right and down, make a
        // downward arrow.
        const QPoint arrow(l.combo.right() - 14, l.combo.center().y() - 2);
        for (int row = 0; row < 4; ++row)
            c.line(QRect(arrow.x() + row, arrow.y() + row, 8 - 2 * row, 1), black);

        // The titled group with a slider and a progress bar.
        c.frame(l.titledBox, E::TitledBorderLine);
        // The caption's panel-coloured fill covers the titled border where it passes behind the
        // word.
        c.fill(l.titledCaption, E::PanelBackground);
        c.text(l.titledCaption.adjusted(3, 0, 0, 0), left, QStringLiteral("Transfer"), f.control, black);
        // The track is 7 pixels high, 5 rows down into the 16-pixel slider, so the thumb overlaps
        // it above and below.
        const QRect track(l.slider.left(), l.slider.top() + 5, l.slider.width(), 7);
        flushEdge(c, track, MetalRules::colour(E::SliderTrack));
        c.fill(l.sliderThumb, E::SliderThumb);
        c.frame(l.sliderThumb, black);
        c.fill(l.progress, E::ProgressBarTrack);
        flushEdge(c, l.progress, Role::secondary1);
        // The fill covers three fifths of the bar, 2 pixels inside its edge.
        c.fill(QRect(l.progress.left() + 2, l.progress.top() + 2, l.progress.width() * 3 / 5,
                     l.progress.height() - 4),
               E::ProgressBarFill);
    }

    void tabs()
    {
        c.fill(l.tabRow, E::TabAreaBackground);
        c.line(QRect(l.tabRow.left(), l.tabRow.bottom(), l.tabRow.width(), 1), E::TabBorder);
        for (std::size_t i = 0; i < l.tabs.size(); ++i) {
            const bool selected = i == SampleLayout::focusedTab;
            const QRect tab = selected ? l.tabs[i].adjusted(0, 0, 0, 1) : l.tabs[i];
            c.fill(tab, selected ? E::SelectedTab : E::Tab);
            // Tabs have a border on top and both sides, with a highlight line just inside the top
            // and left. Their bottom stays open.
            c.line(QRect(tab.left(), tab.top(), tab.width(), 1), E::TabBorder);
            c.line(QRect(tab.left(), tab.top(), 1, tab.height() - 1), E::TabBorder);
            c.line(QRect(tab.right(), tab.top(), 1, tab.height() - 1), E::TabBorder);
            c.line(QRect(tab.left() + 1, tab.top() + 1, tab.width() - 2, 1), E::TabHighlight);
            c.line(QRect(tab.left() + 1, tab.top() + 1, 1, tab.height() - 2), E::TabHighlight);
            c.text(l.tabs[i].adjusted(12, 1, -4, 0), left, QString::fromLatin1(tabTitles[i]), f.control,
                   black);
        }
        c.frame(l.tabFocus, E::TabFocus);
    }

    void searchPanel()
    {
        // The content fill covers everything under both the search panel and the table.
        c.fill(l.content, E::PanelBackground);
        c.fill(l.panel1, E::SearchPanel1);
        c.text(l.searchLabel, left, QStringLiteral("Search for:"), f.control, black);
        c.fill(l.searchField, E::TextField);
        flushEdge(c, l.searchField, MetalRules::colour(E::TextFieldBorder));
        c.text(l.searchField.adjusted(4, 0, -2, 0), left, QStringLiteral("blue sky"), f.user, black);
        button(l.searchButton, State::Normal, QStringLiteral("Search"));

        // The filter title shades from its top colour down to its colour.
        const QRect title = l.filterTitle;
        const QRect topBand(title.left(), title.top(), title.width(), SampleLayout::filterBand);
        const QRect bottomBand(title.left(), title.bottom() - SampleLayout::filterBand + 1, title.width(),
                               SampleLayout::filterBand);
        const std::optional<QColor> top = c.colour(Role::filterTitleTop);
        const std::optional<QColor> bottom = c.colour(Role::filterTitle);
        // The gradient is drawn only when both colours exist, between solid bands of filterBand
        // rows at each end. Otherwise each half of the title is filled or hatched on its own.
        if (top && bottom) {
            c.fill(topBand, Role::filterTitleTop);
            c.fill(bottomBand, Role::filterTitle);
            const QRect shaded = title.adjusted(0, SampleLayout::filterBand, 0, -SampleLayout::filterBand);
            QLinearGradient shade(shaded.topLeft(), shaded.bottomLeft());
            shade.setColorAt(0, *top);
            shade.setColorAt(1, *bottom);
            c.painter().fillRect(shaded, shade);
        } else {
            const QRect upper(title.left(), title.top(), title.width(), title.height() / 2);
            c.fill(upper, Role::filterTitleTop);
            c.fill(QRect(title.left(), upper.bottom() + 1, title.width(), title.height() - upper.height()),
                   Role::filterTitle);
        }
        // A title whose lower colour is dark (gray value under 128) gets white words. A missing
        // colour keeps them black.
        const bool darkTitle = bottom && qGray(bottom->rgb()) < 128;
        c.text(title.adjusted(6, 0, -6, 0), left, QStringLiteral("Filter Results"), f.control,
               QPen(darkTitle ? QColor(Qt::white) : QColor(textRgb)));

        c.fill(l.panel2, E::SearchPanel2);
        QPainter &painter = c.painter();
        painter.save();
        // The clip stops filter rows past the lower panel's bottom from spilling into what lies
        // beneath.
        painter.setClipRect(l.panel2);
        for (std::size_t i = 0; i < l.filters.size(); ++i)
            checkBox(l.filters[i], State::Normal, QString::fromLatin1(filterNames[i]), i != 1);
        painter.restore();
    }

    void resultsTable()
    {
        flushEdge(c, l.table, Role::secondary1);
        c.fill(l.header, E::TableHeader);
        const char *const headings[] = {"File Title", "Size", "Speed", "Host"};
        for (int column = 0; column < 4; ++column) {
            const QRect cell(l.columns[column], l.header.top(), l.columns[column + 1] - l.columns[column],
                             l.header.height());
            // Each header cell has a white line on its top and left, and the header border on its
            // right and bottom.
            c.line(QRect(cell.left(), cell.top(), cell.width() - 1, 1), FixedColour::white);
            c.line(QRect(cell.left(), cell.top(), 1, cell.height() - 1), FixedColour::white);
            c.line(QRect(cell.right(), cell.top(), 1, cell.height()), E::TableHeaderBorder);
            c.line(QRect(cell.left(), cell.bottom(), cell.width(), 1), E::TableHeaderBorder);
            c.text(cell.adjusted(SampleLayout::cellPadding, 0, -SampleLayout::cellPadding, 0), left,
                   QString::fromLatin1(headings[column]), f.user, black);
        }
        // The rows area starts one pixel above the first row and runs to the table's bottom edge.
        // Drawing is clipped to it.
        const QRect rows(l.columns[0], l.rowsTop - 1, l.columns[4] - l.columns[0],
                         l.table.bottom() - l.rowsTop);
        QPainter &painter = c.painter();
        painter.save();
        painter.setClipRect(rows);
        // The whole area is first filled with the row colour, so nothing else shows through before
        // the loop covers it.
        c.fill(rows, E::TableRow);
        // Rows are added until one would start at or below the area's bottom. The last row is
        // clipped. Row 2 is the selection, even rows are plain and odd rows alternate; the data
        // wraps through the six results.
        for (int index = 0; l.row(index).top() < rows.bottom(); ++index) {
            const QRect row = l.row(index);
            const ResultRow &result = resultRows[static_cast<std::size_t>(index) % std::size(resultRows)];
            const E background = index == SampleLayout::selectedResult ? E::TableSelection
                                 : index % 2 == 0                      ? E::TableRow
                                                                       : E::TableAlternateRow;
            c.fill(row, background);
            // The grid line under each row fills the pixel row that row() leaves free. The
            // vertical lines take each column's last pixel.
            c.line(QRect(row.left(), row.bottom() + 1, row.width(), 1), E::TableGrid);
            for (int column = 1; column < 4; ++column)
                c.line(QRect(l.columns[column] - 1, row.top(), 1, l.rowHeight), E::TableGrid);
            c.text(l.cell(index, 0), left, QString::fromLatin1(result.title), f.user, black);
            c.text(l.cell(index, 1), left, QString::fromLatin1(result.size), f.user, black);
            c.text(l.cell(index, 2), left, QString::fromLatin1(result.speed), f.user,
                   MetalRules::colour(E::ResultSpeed));
            c.text(l.cell(index, 3), left, QString::fromLatin1(result.host), f.user,
                   result.privateHost ? MetalRules::colour(E::PrivateIp) : black);
        }
        painter.restore();

        // The scroll bar: a flat track, the thumb with its bumps.
        c.fill(l.scrollBar, E::ScrollBarTrack);
        c.line(QRect(l.scrollBar.left(), l.scrollBar.top(), 1, l.scrollBar.height()), Role::secondary1);
        const QRect thumb = l.thumb;
        c.fill(thumb, E::ScrollBarThumb);
        c.frame(thumb, E::ScrollBarThumbDark);
        c.line(QRect(thumb.left() + 1, thumb.top() + 1, thumb.width() - 2, 1), E::ScrollBarThumbLight);
        c.line(QRect(thumb.left() + 1, thumb.top() + 1, 1, thumb.height() - 2), E::ScrollBarThumbLight);
        // Bumps are drawn only on a thumb taller than 16 pixels, kept 4 pixels from its sides and
        // 6 from its ends.
        if (thumb.height() > 16)
            bumps(c, thumb.adjusted(4, 6, -4, -6), MetalRules::colour(E::ScrollBarThumbDark),
                  MetalRules::colour(E::ScrollBarThumb));
    }

    void statusLine()
    {
        const QString status = QStringLiteral("Connected to 4 hosts");
        const int statusWidth = QFontMetrics(f.control).horizontalAdvance(status);
        // A hatched status line writes its caption between the status words and "Not sharing", 12
        // pixels clear of each.
        c.fill(l.statusLine, E::StatusLine,
               QRect(QPoint(l.statusText.left() + statusWidth + 12, l.statusLine.top() + 1),
                     QPoint(l.notSharing.left() - 12, l.statusLine.bottom())));
        c.line(QRect(l.statusLine.left(), l.statusLine.top(), l.statusLine.width(), 1), Role::secondary2);
        c.text(l.statusText, left, status, f.control, black);
        c.text(l.notSharing, left, QStringLiteral("Not sharing"), f.control,
               MetalRules::colour(E::NotSharingLabel));
    }

    // The painter holds references only. The canvas, layout and fonts must outlive the one paint
    // call.
    SampleCanvas &c;
    const SampleLayout &l;
    const SampleFonts &f;
};

} // namespace

// The only way into the painter from outside: a short-lived SamplePainter paints everything, in
// order.
void paintClientWindow(SampleCanvas &canvas, const SampleLayout &layout, const SampleFonts &fonts)
{
    SamplePainter(canvas, layout, fonts).paint();
}

} // namespace tintwright::ui
