#include "ui/themepreview/ThemeSample.h"

#include "ui/themepreview/JavaFont.h"
#include "ui/themepreview/MetalRules.h"
#include "ui/themepreview/SampleLayout.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QStaticText>
#include <QToolTip>

#include <algorithm>
#include <limits>

namespace tintwright::ui {
namespace {

namespace Role = ColourRole;
namespace Catalogue = theme::ThemeCatalogue;
using E = sample::Element;

constexpr QRgb hatchInkRgb = 0xFFD01010;
constexpr QRgb hatchPaperRgb = 0xFFFFFFFF;
constexpr QRgb textRgb = 0xFF000000;
constexpr QRgb whiteRgb = 0xFFFFFFFF;

enum class State { Normal, Focused, Pressed, Disabled };
constexpr State states[] = {State::Normal, State::Focused, State::Pressed, State::Disabled};

QString stateName(State state)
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

struct ResultRow
{
    const char *title;
    const char *size;
    const char *speed;
    const char *host;
    bool privateHost;
};

constexpr ResultRow resultRows[] = {
    {"Blue Sky Sunrise.mp3", "4.2 MB", "T3", "192.168.0.14", true},
    {"Harbour Lights.ogg", "3.1 MB", "Cable", "81.2.69.160", false},
    {"Night Train.flac", "28.4 MB", "DSL", "10.0.0.7", true},
    {"Paper Boats.mp3", "5.6 MB", "Modem", "203.0.113.9", false},
    {"Quiet Orchard.wav", "41.0 MB", "T1", "172.16.4.20", true},
    {"Copper Kettle.mp3", "3.9 MB", "Cable", "198.51.100.3", false},
};

const char *const menuTitles[] = {"File", "Edit", "View", "Help"};
const char *const menuItems[] = {"Connect", "Disconnect", "Preferences...", "Exit"};
const char *const accelerators[] = {"Ctrl+N", "", "Ctrl+P", "Ctrl+Q"};
constexpr std::size_t disabledItem = 1;
constexpr std::size_t selectedItem = 2;
const char *const tabTitles[] = {"Search", "Library", "Transfers"};
const char *const filterNames[] = {"Audio", "Video", "Images", "Documents"};

// What each font group's legend row shows: where the client uses it.
QString fontUse(FontGroup group)
{
    switch (group) {
    case FontGroup::ControlText:
        return QStringLiteral("Tabs and window labels");
    case FontGroup::SystemText:
        return QStringLiteral("Not read by the client");
    case FontGroup::UserText:
        return QStringLiteral("Results list and text fields");
    case FontGroup::MenuText:
        return QStringLiteral("Menus");
    case FontGroup::WindowTitle:
        return QStringLiteral("Window titles");
    case FontGroup::SubText:
        break;
    }
    return QStringLiteral("Menu accelerators");
}

// Where Metal shows a role the client leaves at its default.
QString roleShownIn(FontGroup group)
{
    switch (group) {
    case FontGroup::SystemText:
        return QStringLiteral("tooltips show");
    case FontGroup::MenuText:
        return QStringLiteral("menus show");
    case FontGroup::WindowTitle:
        return QStringLiteral("window titles show");
    case FontGroup::SubText:
        return QStringLiteral("menu accelerators show");
    case FontGroup::ControlText:
    case FontGroup::UserText:
        break;
    }
    return QStringLiteral("shows");
}

QString styleWords(bool bold, bool italic)
{
    if (bold && italic)
        return QStringLiteral("bold italic");
    if (bold)
        return QStringLiteral("bold");
    return italic ? QStringLiteral("italic") : QStringLiteral("plain");
}

QString colourCaption(int role)
{
    return QString::fromLatin1(Catalogue::colourFieldByIndex(role)->labelCaption);
}

QBrush hatchBrush()
{
    QImage tile(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            tile.setPixel(x, y, (x + y) % 8 == 0 ? hatchInkRgb : hatchPaperRgb);
    return QBrush(tile);
}

// Paints with the theme's colours; a colour that is no colour paints the hatch.
class Canvas
{
public:
    Canvas(QPainter &painter, const PreviewValues &values, const QFont &captionFont, TextCache &texts)
        : m_painter(painter)
        , m_values(values)
        , m_captionFont(captionFont)
        , m_hatch(hatchBrush())
        , m_texts(texts)
    {
        // Opaque, in the format of the pictures it is drawn on, so that
        // tiling it is a plain copy.
        QImage tile(64, 64, QImage::Format_RGB32);
        QPainter(&tile).fillRect(tile.rect(), m_hatch);
        m_hatchTile = QPixmap::fromImage(tile);
    }

    // Tiles the hatch over an area, in step with the hatch brush: much
    // faster than filling with the brush itself.
    void hatch(const QRect &area)
    {
        m_painter.drawTiledPixmap(area, m_hatchTile, QPoint(area.left() % 8, area.top() % 8));
    }

    std::optional<QColor> colour(int role) const
    {
        if (role == FixedColour::white)
            return QColor(whiteRgb);
        if (role == FixedColour::black)
            return QColor(textRgb);
        return m_values.colours[static_cast<std::size_t>(role)];
    }

    QPainter &painter() { return m_painter; }

    QBrush brush(int role) const
    {
        const std::optional<QColor> value = colour(role);
        return value ? QBrush(*value) : m_hatch;
    }

    // Fills an area; where the colour is none, the hatch says so in words
    // within `captionArea`, when they fit there.
    void fill(const QRect &area, int role, const QRect &captionArea = {})
    {
        if (const std::optional<QColor> value = colour(role)) {
            m_painter.fillRect(area, *value);
            return;
        }
        hatch(area);
        if (captionArea.isValid())
            hatchCaption(captionArea, colourCaption(role));
    }

    void line(const QRect &thin, int role) { fill(thin, role); }
    void fill(const QRect &area, E element, const QRect &captionArea = {})
    {
        fill(area, MetalRules::colour(element), captionArea);
    }
    void line(const QRect &thin, E element) { fill(thin, MetalRules::colour(element)); }
    void frame(const QRect &area, E element) { frame(area, MetalRules::colour(element)); }

    // A one-pixel outline just inside `area`.
    void frame(const QRect &area, int role)
    {
        fill(QRect(area.left(), area.top(), area.width(), 1), role);
        fill(QRect(area.left(), area.bottom(), area.width(), 1), role);
        fill(QRect(area.left(), area.top(), 1, area.height()), role);
        fill(QRect(area.right(), area.top(), 1, area.height()), role);
    }

    // Words in a theme colour. Where the colour is none, hatched glyphs
    // could not be read: the words stand in the hatch's ink on a white box
    // framed by the hatch.
    void text(const QRect &area, int flags, const QString &words, const QFont &font, int role)
    {
        if (const std::optional<QColor> value = colour(role))
            text(area, flags, words, font, QPen(*value));
        else
            text(area, flags, words, font, QPen(QColor(hatchInkRgb)), true);
    }

    void text(const QRect &area, int flags, const QString &words, const QFont &font, const QPen &pen,
              bool boxed = false)
    {
        // Laid out once per text and font: shaping the words again on every
        // paint would take most of the paint's time.
        const QString key = font.key() + QChar(0x1F) + words;
        auto laidOut = m_texts.find(key);
        if (laidOut == m_texts.end()) {
            if (m_texts.size() > 2000)
                m_texts.clear();
            QStaticText text(words);
            text.setTextFormat(Qt::PlainText);
            text.prepare(QTransform(), font);
            laidOut = m_texts.insert(key, text);
        }
        const QSize size = laidOut->size().toSize();
        int x = area.left();
        if (flags & Qt::AlignHCenter)
            x += (area.width() - size.width()) / 2;
        else if (flags & Qt::AlignRight)
            x = area.right() + 1 - size.width();
        const int y = flags & Qt::AlignTop ? area.top() : area.top() + (area.height() - size.height()) / 2;
        const bool overflows = size.width() > area.width() || size.height() > area.height();
        if (overflows) {
            m_painter.save();
            m_painter.setClipRect(area, Qt::IntersectClip);
        }
        if (boxed) {
            const QRect box = QRect(x - 3, y - 1, size.width() + 6, size.height() + 2) & area;
            m_painter.fillRect(box, QColor(hatchPaperRgb));
            hatch(QRect(box.left(), box.top(), box.width(), 1));
            hatch(QRect(box.left(), box.bottom(), box.width(), 1));
            hatch(QRect(box.left(), box.top(), 1, box.height()));
            hatch(QRect(box.right(), box.top(), 1, box.height()));
        }
        m_painter.setFont(font);
        m_painter.setPen(pen);
        m_painter.drawStaticText(x, y, *laidOut);
        if (overflows)
            m_painter.restore();
    }

    // Words on a white box in the middle of a hatched area, if they fit.
    void hatchCaption(const QRect &area, const QString &caption)
    {
        const QFontMetrics metrics(m_captionFont);
        for (const QString &words :
             {caption + QStringLiteral(": not a colour"), QStringLiteral("not a colour")}) {
            const QSize box(metrics.horizontalAdvance(words) + 8, metrics.height() + 2);
            if (box.width() > area.width() - 4 || box.height() > area.height() - 2)
                continue;
            QRect place(QPoint(), box);
            place.moveCenter(area.center());
            m_painter.fillRect(place, QColor(hatchPaperRgb));
            text(place, Qt::AlignCenter, words, m_captionFont, QPen(QColor(textRgb)));
            return;
        }
    }

private:
    QPainter &m_painter;
    const PreviewValues &m_values;
    QFont m_captionFont;
    QBrush m_hatch;
    QPixmap m_hatchTile;
    TextCache &m_texts;
};

QRect leftEdge(const QRect &area)
{
    return QRect(area.left() + 3, area.top() + 3, 5, area.height() - 6);
}

// Metal's flush 3-D edge: a dark outline one pixel up and left of a white
// one, as buttons, fields, lists and check boxes have it.
void flushEdge(Canvas &canvas, const QRect &area, int dark)
{
    canvas.frame(area.adjusted(1, 1, 0, 0), FixedColour::white);
    canvas.frame(area.adjusted(0, 0, -1, -1), dark);
}

// Metal's bumps: a dot of light and one of shade in every other pixel of
// each 4 by 4 tile, on the area's own colour. Tiled, as Metal does it:
// thousands of single dots would cost more than the rest of the sample.
void bumps(Canvas &canvas, const QRect &area, int shade, int background)
{
    const std::optional<QColor> dark = canvas.colour(shade);
    const std::optional<QColor> ground = canvas.colour(background);
    if (!dark || !ground) {
        canvas.hatch(area);
        return;
    }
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
    SamplePainter(Canvas &canvas, const SampleLayout &layout, const SampleFonts &fonts)
        : c(canvas)
        , l(layout)
        , f(fonts)
    {}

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
        c.text(l.inactiveText, left, QStringLiteral("Disabled label"), f.control,
               MetalRules::colour(E::DisabledText));
    }

private:
    static constexpr int left = Qt::AlignLeft | Qt::AlignVCenter;
    static constexpr int black = FixedColour::black;

    void desktopAndFrame(const QRect &desktop, const FrameLayout &frame, bool active, const QString &title)
    {
        c.fill(desktop, E::Desktop, active ? desktop : QRect());
        const int border = MetalRules::colour(active ? E::ActiveFrameBorder : E::InactiveFrameBorder);
        const int inner =
            MetalRules::colour(active ? E::ActiveFrameBorderInner : E::InactiveFrameBorderInner);
        const int bar = MetalRules::colour(active ? E::ActiveTitleBar : E::InactiveTitleBar);
        const int shade = MetalRules::colour(active ? E::ActiveTitleBumps : E::InactiveTitleBumps);
        c.fill(frame.outer, border);
        c.frame(frame.outer.adjusted(3, 3, -3, -3), inner);
        c.fill(frame.body, E::PanelBackground);
        c.fill(frame.title, bar, frame.bumps);
        c.line(QRect(frame.title.left(), frame.title.bottom(), frame.title.width(), 1), border);
        c.text(frame.titleText, left, title, f.title, black);
        if (frame.bumps.width() > 0)
            bumps(c, frame.bumps, shade, bar);
        for (const QRect &button : frame.buttons) {
            c.fill(button, active ? MetalRules::colour(E::FrameButton) : bar);
            flushEdge(c, button, border);
            c.line(QRect(button.left() + 5, button.top() + 7, 6, 2), black);
        }
    }

    void menuBar()
    {
        c.fill(l.menuBar, E::MenuBar,
               l.menuBar.adjusted(l.menuTitles.back().right() + 8 - l.menuBar.left(), 0, 0, 0));
        c.line(QRect(l.menuBar.left(), l.menuBar.bottom(), l.menuBar.width(), 1), Role::secondary2);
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
            const bool selected = i == selectedItem;
            if (selected)
                c.fill(item, E::SelectedMenuItem);
            const int ink = i == disabledItem ? MetalRules::colour(E::DisabledMenuText) : black;
            c.text(item.adjusted(20, 0, -64, 0), left, QString::fromLatin1(menuItems[i]), f.menu, ink);
            const int acceleratorInk = selected ? black : MetalRules::colour(E::MenuAccelerator);
            if (*accelerators[i])
                c.text(l.accelerators[i], left, QString::fromLatin1(accelerators[i]), f.sub, acceleratorInk);
        }
        c.line(l.separator, E::MenuSeparator);
        c.line(l.separator.translated(0, 1), E::MenuSeparatorLight);
    }

    void button(const QRect &area, State state, const QString &caption)
    {
        c.fill(area, state == State::Pressed ? E::PressedButtonFace : E::ButtonFace);
        if (state == State::Disabled)
            c.frame(area.adjusted(0, 0, -1, -1), Role::secondary2);
        else
            flushEdge(c, area, MetalRules::colour(E::ButtonBorder));
        const QFontMetrics metrics(f.control);
        QRect words(0, 0, metrics.horizontalAdvance(caption) + 2, metrics.height());
        words.moveCenter(area.center());
        if (state == State::Focused)
            c.frame(words.adjusted(-2, -1, 2, 1), E::FocusRing);
        const int ink = state == State::Disabled ? MetalRules::colour(E::DisabledText) : black;
        c.text(area, Qt::AlignCenter, caption, f.control, ink);
    }

    void checkBox(const QRect &area, State state, const QString &caption, bool checked)
    {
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
        const QPoint arrow(l.combo.right() - 14, l.combo.center().y() - 2);
        for (int row = 0; row < 4; ++row)
            c.line(QRect(arrow.x() + row, arrow.y() + row, 8 - 2 * row, 1), black);

        // The titled group with a slider and a progress bar.
        c.frame(l.titledBox, E::TitledBorderLine);
        c.fill(l.titledCaption, E::PanelBackground);
        c.text(l.titledCaption.adjusted(3, 0, 0, 0), left, QStringLiteral("Transfer"), f.control, black);
        const QRect track(l.slider.left(), l.slider.top() + 5, l.slider.width(), 7);
        flushEdge(c, track, MetalRules::colour(E::SliderTrack));
        c.fill(l.sliderThumb, E::SliderThumb);
        c.frame(l.sliderThumb, black);
        c.fill(l.progress, E::ProgressBarTrack);
        flushEdge(c, l.progress, Role::secondary1);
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
        const bool darkTitle = bottom && qGray(bottom->rgb()) < 128;
        c.text(title.adjusted(6, 0, -6, 0), left, QStringLiteral("Filter Results"), f.control,
               QPen(darkTitle ? QColor(Qt::white) : QColor(textRgb)));

        c.fill(l.panel2, E::SearchPanel2);
        QPainter &painter = c.painter();
        painter.save();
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
            c.line(QRect(cell.left(), cell.top(), cell.width() - 1, 1), FixedColour::white);
            c.line(QRect(cell.left(), cell.top(), 1, cell.height() - 1), FixedColour::white);
            c.line(QRect(cell.right(), cell.top(), 1, cell.height()), E::TableHeaderBorder);
            c.line(QRect(cell.left(), cell.bottom(), cell.width(), 1), E::TableHeaderBorder);
            c.text(cell.adjusted(SampleLayout::cellPadding, 0, -SampleLayout::cellPadding, 0), left,
                   QString::fromLatin1(headings[column]), f.user, black);
        }
        const QRect rows(l.columns[0], l.rowsTop - 1, l.columns[4] - l.columns[0],
                         l.table.bottom() - l.rowsTop);
        QPainter &painter = c.painter();
        painter.save();
        painter.setClipRect(rows);
        c.fill(rows, E::TableRow);
        for (int index = 0; l.row(index).top() < rows.bottom(); ++index) {
            const QRect row = l.row(index);
            const ResultRow &result = resultRows[static_cast<std::size_t>(index) % std::size(resultRows)];
            const E background = index == SampleLayout::selectedResult ? E::TableSelection
                                 : index % 2 == 0                      ? E::TableRow
                                                                       : E::TableAlternateRow;
            c.fill(row, background);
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
        if (thumb.height() > 16)
            bumps(c, thumb.adjusted(4, 6, -4, -6), MetalRules::colour(E::ScrollBarThumbDark),
                  MetalRules::colour(E::ScrollBarThumb));
    }

    void statusLine()
    {
        const QString status = QStringLiteral("Connected to 4 hosts");
        const int statusWidth = QFontMetrics(f.control).horizontalAdvance(status);
        c.fill(l.statusLine, E::StatusLine,
               QRect(QPoint(l.statusText.left() + statusWidth + 12, l.statusLine.top() + 1),
                     QPoint(l.notSharing.left() - 12, l.statusLine.bottom())));
        c.line(QRect(l.statusLine.left(), l.statusLine.top(), l.statusLine.width(), 1), Role::secondary2);
        c.text(l.statusText, left, status, f.control, black);
        c.text(l.notSharing, left, QStringLiteral("Not sharing"), f.control,
               MetalRules::colour(E::NotSharingLabel));
    }

    Canvas &c;
    const SampleLayout &l;
    const SampleFonts &f;
};

// The font legend, the window colour strip and the notice: the sample's own
// words about the theme, in the program's colours.
void paintLegend(Canvas &canvas, const ThemeSample &sample, const SampleLayout &l, const QFont &smallFont)
{
    QPainter &painter = canvas.painter();
    const QPen ink{QColor(textRgb)};
    const QPen neutralInk{sample.palette().color(QPalette::WindowText)};
    const int left = Qt::AlignLeft | Qt::AlignVCenter;

    // The six fonts with what was asked for and what the client uses; a
    // style or size it cannot read is hatched like a colour that is none.
    const QFontMetrics captionMetrics(smallFont);
    const int captionWidth = l.legend.width() - 200;
    painter.fillRect(l.legend, QColor(whiteRgb));
    for (int index = 0; index < fontGroupCount; ++index) {
        const auto group = static_cast<FontGroup>(index);
        const QRect row = l.fontRows[static_cast<std::size_t>(index)];
        const QString caption =
            captionMetrics.elidedText(sample.fontCaption(group), Qt::ElideRight, captionWidth - 12);
        const QRect captionBox(row.left() + 4, row.top() + 3, captionMetrics.horizontalAdvance(caption) + 4,
                               row.height() - 6);
        const QRect specimen(row.left() + captionWidth, row.top() + 1, row.width() - captionWidth - 4,
                             row.height() - 2);
        if (readByClient(group) && !sample.values().font(group).shape.valid()) {
            canvas.hatch(row);
            painter.fillRect(captionBox, QColor(hatchPaperRgb));
            painter.fillRect(specimen, QColor(hatchPaperRgb));
        }
        canvas.text(captionBox.adjusted(2, 0, 0, 0), left, caption, smallFont, ink);
        canvas.text(specimen.adjusted(4, 0, 0, 0), left, fontUse(group), sample.drawnFont(group), ink);
    }
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.drawRect(l.legend.adjusted(0, 0, -1, -1));

    // WINDOW1 to WINDOW12: the client documents no element for them.
    canvas.text(l.stripTitle, left,
                QStringLiteral("Window Color 1 to 12: the client documents no element for these, so they "
                               "are shown as they are"),
                smallFont, neutralInk);
    for (int n = 0; n < ColourRole::windowColourCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        canvas.fill(l.swatches[i], Role::window1 + n, l.swatches[i]);
        canvas.text(l.swatchLabels[i], Qt::AlignLeft | Qt::AlignTop, colourCaption(Role::window1 + n),
                    smallFont, neutralInk);
    }

    canvas.text(l.notice, left, captionMetrics.elidedText(sample.notice(), Qt::ElideRight, l.notice.width()),
                smallFont, neutralInk);
}

} // namespace

ThemeSample::ThemeSample(QWidget *parent)
    : QWidget(parent)
    , m_layout(std::make_unique<SampleLayout>())
{
    setObjectName(QStringLiteral("Sample"));
    // Everything is painted; nothing behind shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_smallFont = font();
    m_smallFont.setPixelSize(11);
    setValues(theme::ThemeValues{});
}

ThemeSample::~ThemeSample() = default;

void ThemeSample::setValues(const theme::ThemeValues &values)
{
    m_values = PreviewValues::fromTheme(values);
    resolveFonts();
    layOut();
    update();
}

void ThemeSample::resolveFonts()
{
    for (int index = 0; index < fontGroupCount; ++index) {
        const auto group = static_cast<FontGroup>(index);
        QString caption = fontGroupName(group) + QStringLiteral(": ");
        if (!readByClient(group)) {
            const MetalDefaultFont metal = metalDefaultFont(group);
            FontShape shape;
            shape.bold = metal.bold;
            shape.drawnPixelSize = metal.pixelSize;
            const JavaFontFamily dialog = javaFontFamily(QStringLiteral("dialog"));
            caption += QStringLiteral("not read by the client (the theme file says so); %1 Dialog %2 %3")
                           .arg(roleShownIn(group), styleWords(metal.bold, false))
                           .arg(metal.pixelSize);
            m_fonts[static_cast<std::size_t>(index)] = {javaFont(dialog.family, shape), caption};
            continue;
        }
        const PreviewFont &value = m_values.font(group);
        const FontShape &shape = value.shape;
        const JavaFontFamily java = javaFontFamily(value.name);
        const QString asked = value.name.isEmpty() ? QStringLiteral("(no name)") : value.name;
        if (java.replaced)
            caption += QStringLiteral("%1 \u2192 Dialog (%2)").arg(asked, java.family);
        else if (!java.logical.isEmpty())
            caption += QStringLiteral("%1 (%2)").arg(asked, java.family);
        else if (value.name.compare(java.family, Qt::CaseInsensitive) == 0)
            caption += java.family;
        else
            caption += QStringLiteral("%1 \u2192 %2").arg(asked, java.family);
        if (shape.valid()) {
            const bool huge = shape.pixelSize == std::numeric_limits<int>::max();
            caption += QStringLiteral(", %1 px").arg(huge ? value.size : QString::number(shape.pixelSize));
            if (shape.drawnPixelSize != shape.pixelSize)
                caption += QStringLiteral(" drawn at %1 px").arg(shape.drawnPixelSize);
            caption += u' ' + styleWords(shape.bold, shape.italic);
        } else {
            caption += QStringLiteral(", drawn at %1 px plain").arg(FontShape::fallbackPixelSize);
            if (!shape.styleValid)
                caption += QStringLiteral("; style \"%1\" is not 0, 1, 2 or 3").arg(value.style);
            if (!shape.sizeValid)
                caption += QStringLiteral("; size \"%1\" is not a whole number \u2265 1").arg(value.size);
        }
        m_fonts[static_cast<std::size_t>(index)] = {javaFont(java.family, shape), caption};
    }
}

QFont ThemeSample::drawnFont(FontGroup group) const
{
    return m_fonts[static_cast<std::size_t>(group)].font;
}

QString ThemeSample::fontCaption(FontGroup group) const
{
    return m_fonts[static_cast<std::size_t>(group)].caption;
}

void ThemeSample::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

QSize ThemeSample::sizeHint() const
{
    return preferredSampleSize;
}

QSize ThemeSample::minimumSizeHint() const
{
    return smallestSampleSize;
}

QColor ThemeSample::hatchInk()
{
    return QColor(hatchInkRgb);
}

QColor ThemeSample::hatchPaper()
{
    return QColor(hatchPaperRgb);
}

SampleFonts ThemeSample::fonts() const
{
    return {drawnFont(FontGroup::ControlText), drawnFont(FontGroup::UserText), drawnFont(FontGroup::MenuText),
            drawnFont(FontGroup::WindowTitle), drawnFont(FontGroup::SubText),  m_smallFont};
}

void ThemeSample::layOut()
{
    *m_layout = layOutSample(size(), fonts());
}

QRect ThemeSample::spot(Element element) const
{
    const SampleLayout &l = *m_layout;
    const auto band = [](const QRect &area, int height) {
        return QRect(area.left(), area.top(), area.width(), height);
    };
    const auto sideOf = [](const FrameLayout &frame, int inset) {
        return QRect(frame.outer.left() + inset, frame.body.top() + 4, 1, 10);
    };
    const auto shadeDot = [](const FrameLayout &frame) {
        return QRect(frame.bumps.topLeft() + QPoint(1, 1), QSize(1, 1));
    };
    const QRect &button = l.buttons[0];
    switch (element) {
    case Element::Desktop:
        return QRect(l.desktop.left(), l.desktop.top(), l.desktop.width(), 6);
    case Element::ActiveFrameBorder:
        return sideOf(l.active, 0);
    case Element::ActiveFrameBorderInner:
        return sideOf(l.active, 3);
    case Element::ActiveTitleBar:
        return QRect(l.active.bumps.right() + 2, l.active.title.top() + 1, 3, l.active.title.height() - 3);
    case Element::ActiveTitleBumps:
        return shadeDot(l.active);
    case Element::FrameButton:
        return QRect(l.active.buttons[2].left() + 2, l.active.buttons[2].bottom() - 4, 3, 2);
    case Element::InactiveFrameBorder:
        return sideOf(l.inactive, 0);
    case Element::InactiveFrameBorderInner:
        return sideOf(l.inactive, 3);
    case Element::InactiveTitleBar:
        return QRect(l.inactive.bumps.right() + 2, l.inactive.title.top() + 1, 3,
                     l.inactive.title.height() - 3);
    case Element::InactiveTitleBumps:
        return shadeDot(l.inactive);
    case Element::MenuBar:
        return QRect(l.menuBar.right() - 49, l.menuBar.top() + 3, 46, l.menuBar.height() - 6);
    case Element::SelectedMenuTitle:
        return QRect(l.menuTitles[0].left(), l.menuTitles[0].top() + 1, 3, l.menuTitles[0].height() - 2);
    case Element::OpenMenu:
        return QRect(l.popup.left() + 3, l.popupItems[0].top(), 4, l.popupItems[0].height());
    case Element::OpenMenuBorder:
        return QRect(l.popup.left(), l.popup.top() + 4, 1, 20);
    case Element::OpenMenuBorderInner:
        return QRect(l.popup.left() + 1, l.popup.top() + 4, 1, 20);
    case Element::SelectedMenuItem:
        return leftEdge(l.popupItems[selectedItem]);
    case Element::MenuSeparator:
        return l.separator;
    case Element::MenuSeparatorLight:
        return l.separator.translated(0, 1);
    case Element::MenuAccelerator:
        return l.accelerators[0];
    case Element::DisabledMenuText:
        return l.popupItems[disabledItem].adjusted(20, 0, -64, 0);
    case Element::PanelBackground:
        return QRect(l.tools.right() - 6, l.tools.top() + 2, 4, l.tools.height() - 4);
    case Element::ButtonFace:
        return leftEdge(button);
    case Element::ButtonBorder:
        return QRect(button.left() + 1, button.top(), button.width() - 3, 1);
    case Element::ButtonHighlight:
        return QRect(button.left() + 2, button.top() + 1, button.width() - 4, 1);
    case Element::PressedButtonFace:
        return leftEdge(l.buttons[2]);
    case Element::FocusRing: {
        const QFontMetrics metrics(drawnFont(FontGroup::ControlText));
        QRect words(0, 0, metrics.horizontalAdvance(stateName(State::Focused)) + 2, metrics.height());
        words.moveCenter(l.buttons[1].center());
        return band(words.adjusted(-1, -1, 1, 1), 1);
    }
    case Element::DisabledText:
        return l.disabledText;
    case Element::CheckBoxBox: {
        // The unchecked filter, clear of any check mark.
        const QRect &area = l.filters[1];
        return QRect(area.left() + 2, area.top() + (area.height() - 13) / 2 + 2, 9, 9);
    }
    case Element::CheckBoxBorder: {
        const QRect &area = l.checks[0];
        return QRect(area.left(), area.top() + (area.height() - 13) / 2 + 2, 1, 9);
    }
    case Element::TextField:
        return QRect(l.textField.right() - 12, l.textField.top() + 3, 8, l.textField.height() - 6);
    case Element::TextFieldBorder:
        return QRect(l.textField.left(), l.textField.top() + 2, 1, l.textField.height() - 4);
    case Element::TextSelection:
        return band(l.selection, 2);
    case Element::ComboBoxFace:
        return QRect(l.combo.left() + 2, l.combo.top() + 2, 3, l.combo.height() - 4);
    case Element::ComboBoxBorder:
        return QRect(l.combo.left() + 1, l.combo.top(), l.combo.width() - 3, 1);
    case Element::SliderThumb:
        return l.sliderThumb.adjusted(3, 3, -3, -3);
    case Element::SliderTrack:
        return QRect(l.slider.left() + 2, l.slider.top() + 5, 10, 1);
    case Element::ProgressBarFill:
        return QRect(l.progress.left() + 4, l.progress.top() + 3, 10, l.progress.height() - 6);
    case Element::ProgressBarTrack:
        return QRect(l.progress.right() - 10, l.progress.top() + 3, 6, l.progress.height() - 6);
    case Element::TitledBorderLine:
        return QRect(l.titledBox.left(), l.titledBox.top() + 8, 1, 10);
    case Element::TabAreaBackground:
        return QRect(l.tabRow.right() - 20, l.tabRow.top() + 1, 16, 3);
    case Element::Tab:
        return leftEdge(l.tabs[1]);
    case Element::SelectedTab:
        return QRect(l.tabs[0].left() + 3, l.tabs[0].top() + 3, 4, l.tabs[0].height() - 5);
    case Element::TabBorder:
        return QRect(l.tabs[1].left() + 2, l.tabs[1].top(), l.tabs[1].width() - 4, 1);
    case Element::TabHighlight:
        return QRect(l.tabs[1].left() + 2, l.tabs[1].top() + 1, l.tabs[1].width() - 4, 1);
    case Element::TabFocus:
        return band(l.tabFocus, 1);
    case Element::TableHeader:
        return QRect(l.columns[0] + 2, l.header.top() + 2, 3, l.header.height() - 4);
    case Element::TableHeaderBorder:
        return QRect(l.columns[0], l.header.bottom(), 30, 1);
    case Element::TableRow:
        return QRect(l.columns[0], l.row(0).top(), 4, l.rowHeight - 1);
    case Element::TableAlternateRow:
        return QRect(l.columns[0], l.row(1).top(), 4, l.rowHeight - 1);
    case Element::TableSelection:
        return QRect(l.columns[0], l.row(SampleLayout::selectedResult).top(), 4, l.rowHeight - 1);
    case Element::TableGrid:
        return QRect(l.columns[0], l.row(0).bottom() + 1, 30, 1);
    case Element::ScrollBarTrack:
        return QRect(l.scrollBar.left() + 3, l.thumb.bottom() + 3, 8, 8);
    case Element::ScrollBarThumb:
        return QRect(l.thumb.left() + 2, l.thumb.top() + 2, 2, 3);
    case Element::ScrollBarThumbDark:
        return QRect(l.thumb.left(), l.thumb.top() + 2, 1, l.thumb.height() - 4);
    case Element::ScrollBarThumbLight:
        return QRect(l.thumb.left() + 1, l.thumb.top() + 2, 1, l.thumb.height() - 4);
    case Element::SearchPanel1:
        return band(l.panel1, 3);
    case Element::SearchPanel2:
        return QRect(l.panel2.right() - 35, l.panel2.top() + 2, 32, std::min(40, l.panel2.height() - 4));
    case Element::FilterTitleTop:
        return band(l.filterTitle, SampleLayout::filterBand);
    case Element::FilterTitleBottom:
        return QRect(l.filterTitle.left(), l.filterTitle.bottom() - SampleLayout::filterBand + 1,
                     l.filterTitle.width(), SampleLayout::filterBand);
    case Element::PrivateIp:
        return l.cell(0, 3);
    case Element::ResultSpeed:
        return l.cell(0, 2);
    case Element::StatusLine:
        return QRect(l.statusLine.left(), l.statusLine.top() + 1, 4, l.statusLine.height() - 1);
    case Element::NotSharingLabel:
        return l.notSharing;
    }
    return {};
}

QRect ThemeSample::windowSwatch(int number) const
{
    if (number < 1 || number > ColourRole::windowColourCount)
        return {};
    return m_layout->swatches[static_cast<std::size_t>(number - 1)];
}

QRect ThemeSample::fontRow(FontGroup group) const
{
    return m_layout->fontRows[static_cast<std::size_t>(group)];
}

QImage ThemeSample::picture() const
{
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    paint(painter);
    return image;
}

void ThemeSample::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter);
}

void ThemeSample::paint(QPainter &painter) const
{
    const SampleLayout &l = *m_layout;
    Canvas canvas(painter, m_values, m_smallFont, m_texts);
    const SampleFonts sampleFonts = fonts();
    painter.fillRect(rect(), palette().color(QPalette::Window));
    SamplePainter(canvas, l, sampleFonts).paint();
    paintLegend(canvas, *this, l, m_smallFont);
}

QStringList ThemeSample::hatchedCaptions() const
{
    QStringList hatched;
    for (int role = 0; role < Catalogue::colourCount; ++role)
        if (!m_values.colours[static_cast<std::size_t>(role)])
            hatched << colourCaption(role);
    return hatched;
}

// A list of up to this many captions fits the line; a longer one is cut to
// its first few, so that the count and "more" are never elided away.
constexpr qsizetype noticeNames = 5;
constexpr qsizetype noticeFirstFew = 3;

QString ThemeSample::notice() const
{
    const QStringList hatched = hatchedCaptions();
    if (hatched.isEmpty())
        return QStringLiteral("Every colour is six hexadecimal digits.");
    const QString start = QStringLiteral("Not a colour, hatched (%1): ").arg(hatched.size());
    if (hatched.size() <= noticeNames)
        return start + hatched.join(u", ");
    return start + QStringLiteral("%1 and %2 more (point here for all)")
                       .arg(hatched.first(noticeFirstFew).join(u", "))
                       .arg(hatched.size() - noticeFirstFew);
}

QString ThemeSample::noticeToolTip() const
{
    const QStringList hatched = hatchedCaptions();
    if (hatched.size() <= noticeNames)
        return {};
    return QStringLiteral("Not a colour, hatched (%1):\n").arg(hatched.size()) + hatched.join(u'\n');
}

QRect ThemeSample::noticeArea() const
{
    return m_layout->notice;
}

bool ThemeSample::event(QEvent *event)
{
    // The rest of the hatched list on demand: the line follows every edit, so
    // a box or a button would interrupt typing or move under the pointer,
    // while a tooltip is the usual way to show what a status line leaves out.
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString tip = noticeToolTip();
        if (!tip.isEmpty() && m_layout->notice.contains(help->pos()))
            QToolTip::showText(help->globalPos(), tip, this, m_layout->notice);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace tintwright::ui
