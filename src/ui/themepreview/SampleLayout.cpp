/*
 * Works out every rectangle of the theme sample from fixed pixel sizes and the fonts' metrics.
 * layOutSample lays the lower part out from the bottom up: notice, window colour strip, font
 * legend and a small inactive frame beside it. The desktop with the active frame then fills the
 * rest from the top. Inside that frame's body it places the menu bar, tools, tabs and the status
 * line pinned to the body's bottom, then fills the space between with the search panel and the
 * results table. row and cell read the columns, rowsTop and rowHeight that layOutSample sets last.
 */
#include "ui/themepreview/SampleLayout.h"

#include <QFontMetrics>

#include <algorithm>

namespace tintwright::ui {
namespace {

// All sizes below are in pixels.
constexpr int margin = 8;
constexpr int gap = 8;
constexpr int desktopMargin = 8;
constexpr int toolRowHeight = 30;
constexpr int popupWidth = 180;
constexpr int popupPadding = 3;
constexpr int separatorHeight = 7;
constexpr int buttonWidth = 76;
constexpr int buttonHeight = 24;
constexpr int checkWidth = 84;
constexpr int comboWidth = 120;
constexpr int fieldHeight = 22;
constexpr int fieldWidth = 200;
constexpr int panelWidth = 210;
constexpr int filterTitleHeight = 24;
constexpr int legendRowHeight = 24;
constexpr int inactiveWidth = 160;
constexpr int swatchColumns = 6;
constexpr int swatchHeight = 22;
constexpr int lineHeight = 16;
constexpr int frameButtonSize = 16;
constexpr int scrollBarWidth = 17;
// Column widths of the results table; the title takes the rest.
constexpr int sizeColumn = 70;
constexpr int speedColumn = 70;
constexpr int hostColumn = 110;

using namespace SampleWords;

// An internal frame's border, title pane with its buttons and bumps.
FrameLayout layOutFrame(const QRect &outer, const QFontMetrics &title, const QString &caption)
{
    // The pane sits frameBorder pixels inside the outer edge on top and both sides.
    FrameLayout frame;
    frame.outer = outer;
    const int inset = SampleLayout::frameBorder;
    // The title pane is tall enough for a frame button with 5 pixels to spare, or for the title
    // font with 6, whichever is more.
    const int height = std::max(frameButtonSize + 5, title.height() + 6);
    frame.title = QRect(outer.left() + inset, outer.top() + inset, outer.width() - 2 * inset, height);
    int right = frame.title.right() - 2;
    // Buttons go from the right end leftwards, 2 pixels apart and centred in the pane's height, so
    // the last one listed sits rightmost. After the loop, right is 3 pixels left of the leftmost
    // button.
    for (std::size_t i = frame.buttons.size(); i-- > 0;) {
        frame.buttons[i] =
            QRect(right - frameButtonSize + 1, frame.title.top() + (height - frameButtonSize) / 2,
                  frameButtonSize, frameButtonSize);
        right -= frameButtonSize + 2;
    }
    const int textWidth = title.horizontalAdvance(caption) + 2;
    frame.titleText = QRect(frame.title.left() + 6, frame.title.top(), textWidth, height - 1);
    // The bumps start 6 pixels past the title text and end 8 pixels short of the leftmost button.
    // With a long title the width clamps to 0, which the painter takes as no bumps.
    frame.bumps = QRect(frame.titleText.right() + 6, frame.title.top() + 3,
                        std::max(0, right - frame.titleText.right() - 10), height - 7);
    // The body runs from just under the title to outer.bottom() - frameBorder. That leaves the
    // same five rows of border at the bottom as at the top.
    frame.body = QRect(frame.title.left(), frame.title.bottom() + 1, frame.title.width(),
                       outer.bottom() - inset - frame.title.bottom());
    return frame;
}

} // namespace

QRect SampleLayout::row(int index) const
{
    // Rows are one pixel shorter than rowHeight, which leaves a row for the grid line under each.
    // For example, rowsTop 100 and rowHeight 20 put row 2 at 140, 19 pixels high.
    return QRect(columns[0], rowsTop + index * rowHeight, columns[4] - columns[0], rowHeight - 1);
}

QRect SampleLayout::cell(int index, int column) const
{
    const QRect whole = row(index);
    // A cell keeps cellPadding clear on both sides and drops the column's last pixel, where the
    // grid line runs. column must lie in 0 to 3, since columns[column + 1] is read.
    return QRect(columns[column] + cellPadding, whole.top(),
                 columns[column + 1] - columns[column] - 1 - 2 * cellPadding, whole.height());
}

SampleLayout layOutSample(QSize size, const SampleFonts &fonts)
{
    SampleLayout l;
    // Each dimension is raised on its own to the smallest size, so a wide but short widget still
    // gets 680 rows.
    const QSize area = size.expandedTo(smallestSampleSize);
    const int width = area.width();
    const QFontMetrics control(fonts.control);
    const QFontMetrics user(fonts.user);
    const QFontMetrics menu(fonts.menu);
    const QFontMetrics title(fonts.title);
    const QFontMetrics sub(fonts.sub);

    // From the bottom up: the notice, the window colour strip, the legend.
    l.notice = QRect(margin, area.height() - margin - lineHeight, width - 2 * margin, lineHeight);
    // Room above the notice for a 4-pixel gap, the strip's title line and two rows of swatches,
    // each with a label line under it.
    const int stripTop = l.notice.top() - 4 - 3 * lineHeight - 2 * swatchHeight;
    l.stripTitle = QRect(margin, stripTop, width - 2 * margin, lineHeight);
    // Six columns share the width less margins and gaps. At width 880 that is (880 - 16 - 40) / 6
    // = 137 pixels each.
    const int swatchWidth = (width - 2 * margin - (swatchColumns - 1) * gap) / swatchColumns;
    for (int n = 0; n < ColourRole::windowColourCount; ++n) {
        // Swatch n goes in column n % 6 and row n / 6. Each row drops by a swatch and its label
        // line.
        const int x = margin + (n % swatchColumns) * (swatchWidth + gap);
        const int y = stripTop + lineHeight + (n / swatchColumns) * (swatchHeight + lineHeight);
        l.swatches[static_cast<std::size_t>(n)] = QRect(x, y, swatchWidth, swatchHeight);
        l.swatchLabels[static_cast<std::size_t>(n)] = QRect(x, y + swatchHeight, swatchWidth, lineHeight);
    }
    // The legend takes one row per font group above the strip. It leaves inactiveWidth plus a gap
    // at the right for the inactive desktop, which shares its top and height.
    const int legendTop = stripTop - gap - fontGroupCount * legendRowHeight;
    l.legend =
        QRect(margin, legendTop, width - 2 * margin - gap - inactiveWidth, fontGroupCount * legendRowHeight);
    for (int row = 0; row < fontGroupCount; ++row)
        l.fontRows[static_cast<std::size_t>(row)] =
            QRect(l.legend.left(), legendTop + row * legendRowHeight, l.legend.width(), legendRowHeight);
    l.inactiveDesktop = QRect(l.legend.right() + 1 + gap, legendTop, inactiveWidth, l.legend.height());
    l.inactive =
        layOutFrame(l.inactiveDesktop.adjusted(desktopMargin, desktopMargin, -desktopMargin, -desktopMargin),
                    title, QStringLiteral("Inactive"));
    l.inactiveText = QRect(l.inactive.body.left() + 6, l.inactive.body.top() + 6,
                           l.inactive.body.width() - 12, control.height());

    // The client's window on its desktop, from the top down.
    l.desktop = QRect(margin, margin, width - 2 * margin, legendTop - gap - margin);
    l.active = layOutFrame(l.desktop.adjusted(desktopMargin, desktopMargin, -desktopMargin, -desktopMargin),
                           title, QStringLiteral("Orvane"));
    const QRect body = l.active.body;
    const int left = body.left();
    const int inner = body.width();
    int y = body.top();
    // The menu bar is at least 22 pixels high, or the menu font plus 6.
    const int barHeight = std::max(22, menu.height() + 6);
    l.menuBar = QRect(left, y, inner, barHeight);
    int x = left + 2;
    for (std::size_t i = 0; i < l.menuTitles.size(); ++i) {
        // Each menu title is its text width plus 8 on each side, laid edge to edge from 2 pixels
        // in.
        const int titleWidth = menu.horizontalAdvance(QString::fromLatin1(menuTitles[i])) + 16;
        l.menuTitles[i] = QRect(x, y, titleWidth, barHeight - 1);
        x += titleWidth;
    }
    y += barHeight;

    // The tools: buttons, check boxes, a label, a text field and a list,
    // right of where the open menu hangs down over them; a titled group
    // with a slider and a progress bar at the right.
    l.tools = QRect(left, y, inner, 3 * toolRowHeight + gap);
    // Menu items fit the taller of the menu and accelerator fonts plus 5, and are at least 20
    // pixels high.
    const int itemHeight = std::max(20, std::max(menu.height(), sub.height()) + 5);
    l.popup =
        QRect(l.menuTitles[0].left(), y, popupWidth, 2 * popupPadding + 4 * itemHeight + separatorHeight);
    int itemTop = l.popup.top() + popupPadding;
    for (std::size_t i = 0; i < l.popupItems.size(); ++i) {
        // The separator goes before the third item, between Disconnect and Preferences.... Its
        // line sits 2 rows into the 7-pixel gap, and the painter draws a lighter line on the row
        // under it.
        if (i == 2) {
            l.separator = QRect(l.popup.left() + 2, itemTop + separatorHeight / 2 - 1, popupWidth - 4, 1);
            itemTop += separatorHeight;
        }
        l.popupItems[i] = QRect(l.popup.left() + 2, itemTop, popupWidth - 4, itemHeight);
        // Accelerators take 54 pixels ending 7 pixels short of the item's right edge, inside the
        // 64 pixels the painter keeps free of the item's words.
        l.accelerators[i] = QRect(l.popupItems[i].right() - 60, itemTop, 54, itemHeight);
        itemTop += itemHeight;
    }
    // The controls start 14 pixels right of the popup's right edge, which ends at left + 181, so
    // the open menu covers none of them.
    const int controlsLeft = left + popupWidth + 16;
    const int rowA = l.tools.top() + 4;
    for (std::size_t i = 0; i < l.buttons.size(); ++i)
        l.buttons[i] = QRect(controlsLeft + static_cast<int>(i) * (buttonWidth + gap),
                             rowA + (toolRowHeight - buttonHeight) / 2, buttonWidth, buttonHeight);
    for (std::size_t i = 0; i < l.buttons.size(); ++i)
        l.buttonWords[i] = centredWords(l.buttons[i], control, stateName(states[i]));
    // The list sits right after the fourth button, at the same top and height.
    l.combo = QRect(l.buttons[3].right() + 1 + gap, l.buttons[3].top(), comboWidth, buttonHeight);
    const int rowB = rowA + toolRowHeight;
    for (std::size_t i = 0; i < l.checks.size(); ++i)
        l.checks[i] =
            QRect(controlsLeft + static_cast<int>(i) * (checkWidth + gap), rowB, checkWidth, toolRowHeight);
    const int rowC = rowB + toolRowHeight;
    l.windowLabel = QRect(controlsLeft, rowC, control.horizontalAdvance(QStringLiteral("Window label")) + 4,
                          toolRowHeight);
    const int selectionHeight = user.height() + 5;
    // The field grows past fieldHeight when the user font's selection band plus 4 needs more.
    l.textField = QRect(l.windowLabel.right() + 1 + gap, rowC + (toolRowHeight - fieldHeight) / 2, fieldWidth,
                        std::max(fieldHeight, selectionHeight + 4));
    const int fieldTextLeft = l.textField.left() + 4;
    // The selection band covers "sky" in the field's "blue sky". It starts after the width of
    // "blue " from where the words are drawn, 4 pixels into the field.
    l.selection = QRect(fieldTextLeft + user.horizontalAdvance(QStringLiteral("blue ")),
                        l.textField.top() + (l.textField.height() - selectionHeight) / 2,
                        user.horizontalAdvance(QStringLiteral("sky")), selectionHeight);
    // Glyphs reach at most the ascent above the baseline: the selection's
    // top rows stay clear of the text.
    l.fieldBaseline = l.selection.top() + 3 + user.ascent();

    // The titled box's top is at mid-height of the caption, so its border line runs behind the
    // caption, which the painter covers with panel colour. The box reaches to 8 pixels short of
    // the tools' right edge.
    const int boxLeft = l.combo.right() + 1 + 2 * gap;
    l.titledBox = QRect(boxLeft, l.tools.top() + 2 + control.height() / 2, l.tools.right() - 8 - boxLeft,
                        l.tools.bottom() - 4 - (l.tools.top() + 2 + control.height() / 2));
    l.titledCaption = QRect(l.titledBox.left() + 8, l.tools.top() + 2,
                            control.horizontalAdvance(QStringLiteral("Transfer")) + 6, control.height());
    // Slider and progress bar keep 8 pixels clear on each side inside the box. The thumb rests a
    // third of the way along.
    const int boxInner = l.titledBox.width() - 16;
    l.slider = QRect(l.titledBox.left() + 8, l.titledCaption.bottom() + 6, boxInner, 16);
    l.sliderThumb = QRect(l.slider.left() + boxInner / 3, l.slider.top(), 15, 16);
    l.progress = QRect(l.titledBox.left() + 8, l.slider.bottom() + 8, boxInner, 14);
    y = l.tools.bottom() + 1;

    // The tabs stand 3 pixels below the tab row's top. Each is its title plus 24 wide, with 2
    // pixels between tabs.
    const int tabHeight = std::max(24, control.height() + 8);
    l.tabRow = QRect(left, y, inner, tabHeight);
    x = left + 4;
    for (std::size_t i = 0; i < l.tabs.size(); ++i) {
        const int tabWidth = control.horizontalAdvance(QString::fromLatin1(tabTitles[i])) + 24;
        l.tabs[i] = QRect(x, y + 3, tabWidth, tabHeight - 3);
        x += tabWidth + 2;
    }
    const QRect focused = l.tabs[SampleLayout::focusedTab];
    // The focus ring sits inside the focused tab, clear of its borders and bevel.
    l.tabFocus = QRect(focused.left() + 8, focused.top() + 3, focused.width() - 14, focused.height() - 6);
    y += tabHeight;

    const int statusHeight = std::max(22, control.height() + 6);
    // The status line is pinned to the body's bottom; bottom() - statusHeight + 1 makes its last
    // row the body's last row.
    l.statusLine = QRect(left, body.bottom() - statusHeight + 1, inner, statusHeight);
    l.statusText = QRect(l.statusLine.left() + 6, l.statusLine.top() + 1, 200, statusHeight - 1);
    const int notSharingWidth = control.horizontalAdvance(QStringLiteral("Not sharing")) + 2;
    // "Not sharing" is right-aligned 6 pixels from the status line's end.
    l.notSharing = QRect(l.statusLine.right() - 6 - notSharingWidth, l.statusLine.top() + 1, notSharingWidth,
                         statusHeight - 1);
    // The content is whatever lies between the tabs and the status line.
    l.content = QRect(left, y, inner, l.statusLine.top() - y);

    // The search panel on the left, the results table on the right.
    const int panelLeft = l.content.left() + 6;
    const int top = l.content.top() + 6;
    const int bottom = l.content.bottom() - 6;
    l.panel1 =
        QRect(panelLeft, top, panelWidth, 4 + control.height() + 4 + fieldHeight + 6 + buttonHeight + 6);
    l.searchLabel = QRect(panelLeft + 6, top + 4, panelWidth - 12, control.height());
    l.searchField = QRect(panelLeft + 6, l.searchLabel.bottom() + 5, panelWidth - 12, fieldHeight);
    l.searchButton = QRect(panelLeft + 6, l.searchField.bottom() + 7, buttonWidth, buttonHeight);
    l.filterTitle = QRect(panelLeft, l.panel1.bottom() + 1, panelWidth, filterTitleHeight);
    // The lower panel runs from under the filter title to 6 pixels above the content's bottom.
    l.panel2 = QRect(panelLeft, l.filterTitle.bottom() + 1, panelWidth, bottom - l.filterTitle.bottom());
    for (std::size_t i = 0; i < l.filters.size(); ++i)
        l.filters[i] =
            QRect(panelLeft + 6, l.panel2.top() + 2 + static_cast<int>(i) * 20, panelWidth - 52, 20);

    const int tableLeft = panelLeft + panelWidth + 6;
    // The table takes the rest of the content's width to the right of the panel, 6 pixels in from
    // each edge.
    l.table = QRect(tableLeft, top, l.content.right() - 6 - tableLeft + 1, bottom - top + 1);
    // The header leaves the scroll bar's width free at the right. It is at least headerHeight
    // high, or the user font plus 6.
    l.header = QRect(l.table.left() + 1, l.table.top() + 1, l.table.width() - 2 - scrollBarWidth,
                     std::max(SampleLayout::headerHeight, user.height() + 6));
    l.scrollBar = QRect(l.table.right() - scrollBarWidth, l.header.bottom() + 1, scrollBarWidth,
                        l.table.bottom() - l.header.bottom() - 1);
    // The thumb is a third of the track's height but never under 12 pixels.
    l.thumb = QRect(l.scrollBar.left() + 1, l.scrollBar.top() + 1, scrollBarWidth - 2,
                    std::max(12, l.scrollBar.height() / 3));
    const int end = l.header.right() + 1;
    // Size, speed and host take fixed widths counted back from the header's right end. For
    // example, with end at 800: {left + 1, 550, 620, 690, 800}.
    l.columns = {l.table.left() + 1, end - hostColumn - speedColumn - sizeColumn,
                 end - hostColumn - speedColumn, end - hostColumn, end};
    l.rowsTop = l.header.bottom() + 2;
    // Rows fit the user font plus 4 and are never under 18 pixels.
    l.rowHeight = std::max(18, user.height() + 4);
    return l;
}

} // namespace tintwright::ui
