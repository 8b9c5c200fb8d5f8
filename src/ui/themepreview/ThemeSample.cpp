#include "ui/themepreview/ThemeSample.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QStaticText>
#include <QToolTip>

#include <algorithm>
#include <limits>

namespace tintwright::ui {
namespace {

namespace Role = ColourRole;
namespace Catalogue = theme::ThemeCatalogue;

constexpr QSize preferredSize(960, 720);
constexpr QSize smallestSize(880, 680);

constexpr int margin = 8;
constexpr int gap = 8;
constexpr int barHeight = 22;
constexpr int toolRowHeight = 30;
constexpr int popupWidth = 160;
constexpr int popupPadding = 3;
constexpr int popupItemHeight = 20;
constexpr int separatorHeight = 7;
constexpr int buttonWidth = 76;
constexpr int buttonHeight = 24;
constexpr int checkWidth = 84;
constexpr int checkBoxSize = 13;
constexpr int fieldHeight = 22;
constexpr int fieldWidth = 200;
constexpr int panelWidth = 210;
constexpr int filterTitleHeight = 24;
// Solid rows at the top and the bottom of the filter title, which shades
// from its top colour to its colour in between.
constexpr int filterBand = 4;
constexpr int headerHeight = 22;
constexpr int cellPadding = 6;
constexpr int legendRowHeight = 24;
constexpr int inactiveWidth = 160;
constexpr int swatchColumns = 6;
constexpr int swatchHeight = 22;
constexpr int lineHeight = 16;
// Column widths of the results table; the title takes the rest.
constexpr int sizeColumn = 70;
constexpr int speedColumn = 70;
constexpr int hostColumn = 110;

constexpr QRgb hatchInkRgb = 0xFFD01010;
constexpr QRgb hatchPaperRgb = 0xFFFFFFFF;
constexpr QRgb textRgb = 0xFF000000;
constexpr QRgb fieldRgb = 0xFFFFFFFF;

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
constexpr int selectedResult = 2;

const char *const menuTitles[] = {"File", "Edit", "View", "Help"};
const char *const tabTitles[] = {"Search", "Library", "Transfers"};
const char *const filterNames[] = {"Audio", "Video", "Images", "Documents"};

// What each font group shows in the legend: where the client uses it.
QString fontUse(FontGroup group)
{
    switch (group) {
    case FontGroup::ControlText:
        return QStringLiteral("Tabs and window labels");
    case FontGroup::SystemText:
        return QStringLiteral("Results list titles");
    case FontGroup::UserText:
        return QStringLiteral("Results list details");
    case FontGroup::MenuText:
    case FontGroup::WindowTitle:
    case FontGroup::SubText:
        break;
    }
    return QStringLiteral("Unused by the client");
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

    const std::optional<QColor> &colour(int role) const
    {
        return m_values.colours[static_cast<std::size_t>(role)];
    }

    QBrush brush(int role) const
    {
        const std::optional<QColor> &value = colour(role);
        return value ? QBrush(*value) : m_hatch;
    }

    // Fills an area; where the colour is none, the hatch says so in words
    // within `captionArea`, when they fit there.
    void fill(const QRect &area, int role, const QRect &captionArea = {})
    {
        if (const std::optional<QColor> &value = colour(role)) {
            m_painter.fillRect(area, *value);
            return;
        }
        hatch(area);
        if (captionArea.isValid())
            hatchCaption(captionArea, colourCaption(role));
    }

    void line(const QRect &thin, int role) { fill(thin, role); }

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
        if (const std::optional<QColor> &value = colour(role))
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

QRect centredText(const QRect &area, const QFontMetrics &metrics, const QString &words)
{
    QRect box(0, 0, metrics.horizontalAdvance(words) + 2, metrics.height());
    box.moveCenter(area.center());
    return box;
}

} // namespace

// Every place of the sample, worked out from the widget's size and the
// heights of the theme's fonts.
struct ThemeSample::Layout
{
    QRect mock;
    QRect titleBar;
    QRect menuBar;
    std::array<QRect, 4> menuTitles;
    QRect popup;
    std::array<QRect, 4> popupItems; // Connect, Disconnect, Preferences..., Exit
    QRect separator;
    QRect tools;
    std::array<QRect, 4> buttons;
    QRect disabledText;
    std::array<QRect, 4> checks;
    QRect windowLabel;
    QRect textField;
    QRect selection;
    int fieldBaseline = 0;
    QRect tabRow;
    std::array<QRect, 3> tabs;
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
    QRect statusLine;
    QRect statusText;
    QRect notSharing;
    QRect legend;
    std::array<QRect, fontGroupCount> fontRows;
    QRect inactive;
    QRect inactiveTitle;
    QRect inactiveText;
    QRect stripTitle;
    std::array<QRect, ColourRole::windowColourCount> swatches;
    std::array<QRect, ColourRole::windowColourCount> swatchLabels;
    QRect notice;

    QRect row(int index) const
    {
        return QRect(columns[0], rowsTop + index * rowHeight, columns[4] - columns[0], rowHeight - 1);
    }
    QRect cell(int index, int column) const
    {
        const QRect whole = row(index);
        return QRect(columns[column] + cellPadding, whole.top(),
                     columns[column + 1] - columns[column] - 1 - 2 * cellPadding, whole.height());
    }
};

ThemeSample::ThemeSample(QWidget *parent)
    : QWidget(parent)
    , m_layout(std::make_unique<Layout>())
{
    setObjectName(QStringLiteral("Sample"));
    // Everything is painted; nothing behind shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_plainFont = font();
    m_plainFont.setPixelSize(12);
    m_boldFont = m_plainFont;
    m_boldFont.setBold(true);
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
        const PreviewFont &value = m_values.font(group);
        const FontShape &shape = value.shape;
        QFont font = m_plainFont;
        // A name of blanks or none at all matches some font at random; the
        // sample's own font stands in for it.
        if (!value.name.trimmed().isEmpty())
            font.setFamilies({value.name});
        font.setPointSize(shape.drawnPointSize);
        font.setBold(shape.bold);
        // Without the foundry that fontconfig adds where two make one family.
        const QString used =
            QFontInfo(font).family().remove(QRegularExpression(QStringLiteral(" \\[[^]]*\\]$")));

        // The font as found, or the one the system put in its place.
        QString caption = fontGroupName(group) + QStringLiteral(": ");
        if (value.name.compare(used, Qt::CaseInsensitive) == 0)
            caption += used;
        else
            caption +=
                QStringLiteral("%1 \u2192 %2")
                    .arg(value.name.trimmed().isEmpty() ? QStringLiteral("(no name)") : value.name, used);
        if (shape.valid()) {
            const bool huge = shape.pointSize == std::numeric_limits<int>::max();
            caption += QStringLiteral(", %1 pt").arg(huge ? value.size : QString::number(shape.pointSize));
            if (shape.drawnPointSize != shape.pointSize)
                caption += QStringLiteral(" drawn at %1 pt").arg(shape.drawnPointSize);
            caption += shape.bold ? QStringLiteral(" bold") : QStringLiteral(" plain");
        } else {
            caption += QStringLiteral(", drawn at %1 pt plain").arg(FontShape::fallbackPointSize);
            if (!shape.styleValid)
                caption += QStringLiteral("; style \"%1\" is not 0 or 1").arg(value.style);
            if (!shape.sizeValid)
                caption += QStringLiteral("; size \"%1\" is not a whole number \u2265 1").arg(value.size);
        }
        m_fonts[static_cast<std::size_t>(index)] = {font, caption};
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
    return preferredSize;
}

QSize ThemeSample::minimumSizeHint() const
{
    return smallestSize;
}

QColor ThemeSample::hatchInk()
{
    return QColor(hatchInkRgb);
}

QColor ThemeSample::hatchPaper()
{
    return QColor(hatchPaperRgb);
}

void ThemeSample::layOut()
{
    Layout &l = *m_layout;
    const QSize area = size().expandedTo(smallestSize);
    const int width = area.width();
    const QFontMetrics plain(m_plainFont);
    const QFontMetrics control(drawnFont(FontGroup::ControlText));
    const QFontMetrics system(drawnFont(FontGroup::SystemText));
    const QFontMetrics user(drawnFont(FontGroup::UserText));

    // From the bottom up: the notice, the window colour strip, the legend.
    l.notice = QRect(margin, area.height() - margin - lineHeight, width - 2 * margin, lineHeight);
    const int stripTop = l.notice.top() - 4 - 3 * lineHeight - 2 * swatchHeight;
    l.stripTitle = QRect(margin, stripTop, width - 2 * margin, lineHeight);
    const int swatchWidth = (width - 2 * margin - (swatchColumns - 1) * gap) / swatchColumns;
    for (int n = 0; n < ColourRole::windowColourCount; ++n) {
        const int x = margin + (n % swatchColumns) * (swatchWidth + gap);
        const int y = stripTop + lineHeight + (n / swatchColumns) * (swatchHeight + lineHeight);
        l.swatches[static_cast<std::size_t>(n)] = QRect(x, y, swatchWidth, swatchHeight);
        l.swatchLabels[static_cast<std::size_t>(n)] = QRect(x, y + swatchHeight, swatchWidth, lineHeight);
    }
    const int legendTop = stripTop - gap - fontGroupCount * legendRowHeight;
    l.legend =
        QRect(margin, legendTop, width - 2 * margin - gap - inactiveWidth, fontGroupCount * legendRowHeight);
    for (int row = 0; row < fontGroupCount; ++row)
        l.fontRows[static_cast<std::size_t>(row)] =
            QRect(l.legend.left(), legendTop + row * legendRowHeight, l.legend.width(), legendRowHeight);
    l.inactive = QRect(l.legend.right() + 1 + gap, legendTop, inactiveWidth, l.legend.height());
    l.inactiveTitle = QRect(l.inactive.left() + 1, l.inactive.top() + 1, inactiveWidth - 2, barHeight);
    l.inactiveText =
        QRect(l.inactive.left() + 8, l.inactiveTitle.bottom() + 9, inactiveWidth - 16, lineHeight);

    // The client's window, from the top down.
    l.mock = QRect(margin, margin, width - 2 * margin, legendTop - gap - margin);
    const int left = l.mock.left() + 1;
    const int inner = l.mock.width() - 2;
    int y = l.mock.top() + 1;
    l.titleBar = QRect(left, y, inner, barHeight);
    y += barHeight;
    l.menuBar = QRect(left, y, inner, barHeight);
    int x = left + 4;
    for (std::size_t i = 0; i < l.menuTitles.size(); ++i) {
        const int titleWidth = plain.horizontalAdvance(QString::fromLatin1(menuTitles[i])) + 16;
        l.menuTitles[i] = QRect(x, y, titleWidth, barHeight);
        x += titleWidth;
    }
    y += barHeight;

    // The tools: buttons, check boxes, a label and a text field, right of
    // where the open menu hangs down over them.
    l.tools = QRect(left, y, inner, 3 * toolRowHeight + gap);
    l.popup = QRect(l.menuTitles[0].left(), y, popupWidth,
                    2 * popupPadding + 4 * popupItemHeight + separatorHeight);
    int itemTop = l.popup.top() + popupPadding;
    for (std::size_t i = 0; i < l.popupItems.size(); ++i) {
        if (i == 2) {
            l.separator = QRect(l.popup.left() + 4, itemTop + separatorHeight / 2, popupWidth - 8, 1);
            itemTop += separatorHeight;
        }
        l.popupItems[i] = QRect(l.popup.left() + 1, itemTop, popupWidth - 2, popupItemHeight);
        itemTop += popupItemHeight;
    }
    const int controlsLeft = left + popupWidth + 16;
    const int rowA = l.tools.top() + 4;
    for (std::size_t i = 0; i < l.buttons.size(); ++i)
        l.buttons[i] = QRect(controlsLeft + static_cast<int>(i) * (buttonWidth + gap),
                             rowA + (toolRowHeight - buttonHeight) / 2, buttonWidth, buttonHeight);
    l.disabledText = centredText(l.buttons[3], plain, stateName(State::Disabled));
    const int rowB = rowA + toolRowHeight;
    for (std::size_t i = 0; i < l.checks.size(); ++i)
        l.checks[i] =
            QRect(controlsLeft + static_cast<int>(i) * (checkWidth + gap), rowB, checkWidth, toolRowHeight);
    const int rowC = rowB + toolRowHeight;
    l.windowLabel = QRect(controlsLeft, rowC, control.horizontalAdvance(QStringLiteral("Window label")) + 4,
                          toolRowHeight);
    const int selectionHeight = plain.height() + 5;
    l.textField = QRect(l.windowLabel.right() + 1 + gap, rowC + (toolRowHeight - fieldHeight) / 2, fieldWidth,
                        std::max(fieldHeight, selectionHeight + 4));
    const int fieldTextLeft = l.textField.left() + 5;
    l.selection = QRect(fieldTextLeft + plain.horizontalAdvance(QStringLiteral("blue ")),
                        l.textField.top() + (l.textField.height() - selectionHeight) / 2,
                        plain.horizontalAdvance(QStringLiteral("sky")), selectionHeight);
    // Glyphs reach at most the ascent above the baseline: the selection's
    // top rows stay clear of the text.
    l.fieldBaseline = l.selection.top() + 3 + plain.ascent();
    y = l.tools.bottom() + 1;

    const int tabHeight = std::max(24, control.height() + 8);
    l.tabRow = QRect(left, y, inner, tabHeight);
    x = left + 4;
    for (std::size_t i = 0; i < l.tabs.size(); ++i) {
        const int tabWidth = control.horizontalAdvance(QString::fromLatin1(tabTitles[i])) + 24;
        l.tabs[i] = QRect(x, y + 3, tabWidth, tabHeight - 3);
        x += tabWidth + 2;
    }
    y += tabHeight;

    const int statusHeight = std::max({22, control.height() + 6, plain.height() + 6});
    l.statusLine = QRect(left, l.mock.bottom() - statusHeight, inner, statusHeight);
    l.statusText = QRect(l.statusLine.left() + 6, l.statusLine.top() + 1, 200, statusHeight - 1);
    const int notSharingWidth = control.horizontalAdvance(QStringLiteral("Not sharing")) + 2;
    l.notSharing = QRect(l.statusLine.right() - 6 - notSharingWidth, l.statusLine.top() + 1, notSharingWidth,
                         statusHeight - 1);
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
    l.panel2 = QRect(panelLeft, l.filterTitle.bottom() + 1, panelWidth, bottom - l.filterTitle.bottom());
    for (std::size_t i = 0; i < l.filters.size(); ++i)
        l.filters[i] =
            QRect(panelLeft + 6, l.panel2.top() + 4 + static_cast<int>(i) * 20, panelWidth - 52, 20);

    const int tableLeft = panelLeft + panelWidth + 6;
    l.table = QRect(tableLeft, top, l.content.right() - 6 - tableLeft + 1, bottom - top + 1);
    l.header = QRect(l.table.left() + 1, l.table.top() + 1, l.table.width() - 2, headerHeight);
    const int end = l.table.right();
    l.columns = {l.table.left() + 1, end - hostColumn - speedColumn - sizeColumn,
                 end - hostColumn - speedColumn, end - hostColumn, end};
    l.rowsTop = l.header.bottom() + 2;
    l.rowHeight = std::max({18, system.height() + 4, user.height() + 4});
}

QRect ThemeSample::spot(Element element) const
{
    const Layout &l = *m_layout;
    const auto band = [](const QRect &area, int height) {
        return QRect(area.left(), area.top(), area.width(), height);
    };
    const auto rightEnd = [](const QRect &bar) {
        return QRect(bar.right() - 49, bar.top() + 3, 46, bar.height() - 6);
    };
    const auto leftEdge = [](const QRect &area) {
        return QRect(area.left() + 2, area.top() + 2, 6, area.height() - 4);
    };
    switch (element) {
    case Element::ActiveTitleBar:
        return rightEnd(l.titleBar);
    case Element::InactiveTitleBar:
        return rightEnd(l.inactiveTitle);
    case Element::MenuBar:
        return rightEnd(l.menuBar);
    case Element::OpenMenu:
        return QRect(l.popup.left() + 1, l.popup.top() + 1, popupWidth - 2, popupPadding - 1);
    case Element::SelectedMenuItem:
        return leftEdge(l.popupItems[2]);
    case Element::MenuSeparator:
        return l.separator;
    case Element::Tab:
        return leftEdge(l.tabs[1]);
    case Element::SelectedTab:
        return leftEdge(l.tabs[0]);
    case Element::SelectedTabBorder:
        return QRect(l.tabs[0].left() + 1, l.tabs[0].top(), l.tabs[0].width() - 2, 1);
    case Element::ButtonFace:
        return leftEdge(l.buttons[0]);
    case Element::ButtonBorder:
        return QRect(l.buttons[0].left() + 1, l.buttons[0].top(), buttonWidth - 2, 1);
    case Element::ButtonShadow:
        return QRect(l.buttons[0].left() + 1, l.buttons[0].bottom() - 1, buttonWidth - 3, 1);
    case Element::FocusRing:
        return band(l.buttons[1].adjusted(4, 4, -5, -5), 1);
    case Element::PressedButtonFace:
        return leftEdge(l.buttons[2]);
    case Element::DisabledText:
        return l.disabledText;
    case Element::TextSelection:
        return band(l.selection, 2);
    case Element::TableHeader:
        return band(l.header, 3);
    case Element::TableRow:
        return QRect(l.columns[0], l.row(0).top(), 4, l.rowHeight - 1);
    case Element::TableAlternateRow:
        return QRect(l.columns[0], l.row(1).top(), 4, l.rowHeight - 1);
    case Element::TableSelection:
        return QRect(l.columns[0], l.row(selectedResult).top(), 4, l.rowHeight - 1);
    case Element::TableGrid:
        return QRect(l.columns[0], l.row(0).bottom() + 1, 30, 1);
    case Element::NotSharingLabel:
        return l.notSharing;
    case Element::FilterTitleTop:
        return band(l.filterTitle, filterBand);
    case Element::FilterTitleBottom:
        return QRect(l.filterTitle.left(), l.filterTitle.bottom() - filterBand + 1, panelWidth, filterBand);
    case Element::SearchPanel1:
        return band(l.panel1, 3);
    case Element::SearchPanel2:
        return QRect(l.panel2.right() - 35, l.panel2.top() + 2, 32, std::min(40, l.panel2.height() - 4));
    case Element::PrivateIp:
        return l.cell(0, 3);
    case Element::ResultSpeed:
        return l.cell(0, 2);
    case Element::StatusLine:
        return QRect(l.statusLine.left(), l.statusLine.top() + 1, 4, l.statusLine.height() - 1);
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
    const Layout &l = *m_layout;
    Canvas canvas(painter, m_values, m_smallFont, m_texts);
    const QFont &controlFont = m_fonts[0].font;
    const QFont &systemFont = m_fonts[1].font;
    const QFont &userFont = m_fonts[2].font;
    const QPen ink{QColor(textRgb)};
    const QPen neutralInk{palette().color(QPalette::WindowText)};
    const int left = Qt::AlignLeft | Qt::AlignVCenter;

    painter.fillRect(rect(), palette().color(QPalette::Window));

    // The client's window: frame, title bar, menu bar.
    canvas.frame(l.mock, Role::secondary1);
    const QFontMetrics boldMetrics(m_boldFont);
    const QString title = QStringLiteral("Orvane");
    canvas.fill(l.titleBar, Role::primary3,
                l.titleBar.adjusted(boldMetrics.horizontalAdvance(title) + 24, 0, -54, 0));
    canvas.text(l.titleBar.adjusted(8, 0, -60, 0), left, title, m_boldFont, ink);
    canvas.fill(l.menuBar, Role::secondary3,
                l.menuBar.adjusted(l.menuTitles.back().right() + 8 - l.menuBar.left(), 0, -54, 0));
    canvas.fill(l.menuTitles[0], Role::primary2);
    for (std::size_t i = 0; i < l.menuTitles.size(); ++i)
        canvas.text(l.menuTitles[i], Qt::AlignCenter, QString::fromLatin1(menuTitles[i]), m_plainFont, ink);

    // The tools row and its controls in their four states.
    canvas.fill(l.tools, Role::secondary3);
    const auto drawButton = [&](const QRect &button, State state, const QString &caption) {
        const bool pressed = state == State::Pressed;
        canvas.fill(button, pressed ? Role::secondary2 : Role::secondary3);
        canvas.frame(button, state == State::Disabled ? Role::secondary2 : Role::secondary1);
        if (state == State::Normal || state == State::Focused) {
            canvas.line(QRect(button.left() + 1, button.bottom() - 1, button.width() - 3, 1),
                        Role::secondary2);
            canvas.line(QRect(button.right() - 1, button.top() + 1, 1, button.height() - 2),
                        Role::secondary2);
        }
        if (state == State::Focused)
            canvas.frame(button.adjusted(4, 4, -5, -5), Role::primary2);
        if (state == State::Disabled)
            canvas.text(l.disabledText, Qt::AlignCenter, caption, m_plainFont, Role::secondary2);
        else
            canvas.text(pressed ? button.translated(1, 1) : button, Qt::AlignCenter, caption, m_plainFont,
                        ink);
    };
    for (std::size_t i = 0; i < l.buttons.size(); ++i)
        drawButton(l.buttons[i], states[i], stateName(states[i]));

    const auto drawCheck = [&](const QRect &area, State state, const QString &caption, bool checked) {
        const QRect box(area.left(), area.top() + (area.height() - checkBoxSize) / 2, checkBoxSize,
                        checkBoxSize);
        const bool disabled = state == State::Disabled;
        canvas.fill(box, state == State::Pressed ? Role::secondary2 : Role::secondary3);
        canvas.frame(box, disabled ? Role::secondary2 : Role::secondary1);
        if (checked) {
            painter.save();
            painter.setPen(QPen(disabled ? canvas.brush(Role::secondary2) : QBrush(QColor(textRgb)), 2));
            painter.drawPolyline(QPolygon(
                {box.topLeft() + QPoint(3, 6), box.topLeft() + QPoint(5, 9), box.topLeft() + QPoint(10, 3)}));
            painter.restore();
        }
        const QRect label = centredText(area, QFontMetrics(m_plainFont), caption);
        QRect text(box.right() + 6, label.top(), label.width(), label.height());
        if (state == State::Focused)
            canvas.frame(text.adjusted(-2, -1, 2, 1), Role::primary2);
        if (disabled)
            canvas.text(text, left, caption, m_plainFont, Role::secondary2);
        else
            canvas.text(text, left, caption, m_plainFont, ink);
    };
    for (std::size_t i = 0; i < l.checks.size(); ++i)
        drawCheck(l.checks[i], states[i], stateName(states[i]), states[i] != State::Pressed);

    canvas.text(l.windowLabel, left, QStringLiteral("Window label"), controlFont, ink);
    painter.fillRect(l.textField, QColor(fieldRgb));
    canvas.frame(l.textField, Role::secondary1);
    canvas.fill(l.selection, Role::primary3);
    painter.save();
    painter.setClipRect(l.textField.adjusted(1, 1, -1, -1));
    painter.setFont(m_plainFont);
    painter.setPen(ink);
    painter.drawText(QPoint(l.textField.left() + 5, l.fieldBaseline), QStringLiteral("blue sky"));
    painter.restore();

    // The open menu hangs over the tools.
    canvas.fill(l.popup, Role::secondary3);
    canvas.frame(l.popup, Role::secondary1);
    const char *const items[] = {"Connect", "Disconnect", "Preferences...", "Exit"};
    for (std::size_t i = 0; i < l.popupItems.size(); ++i) {
        const QRect item = l.popupItems[i];
        if (i == 2)
            canvas.fill(item, Role::primary2);
        const QRect words = item.adjusted(20, 0, -4, 0);
        if (i == 1)
            canvas.text(words, left, QString::fromLatin1(items[i]), m_plainFont, Role::secondary2);
        else
            canvas.text(words, left, QString::fromLatin1(items[i]), m_plainFont, ink);
    }
    canvas.line(l.separator, Role::primary1);

    // Tabs: the selected one in the light accent, bordered by the dark one.
    canvas.fill(l.tabRow, Role::secondary3);
    canvas.line(QRect(l.tabRow.left(), l.tabRow.bottom(), l.tabRow.width(), 1), Role::secondary1);
    for (std::size_t i = 0; i < l.tabs.size(); ++i) {
        const bool selected = i == 0;
        const QRect tab = selected ? l.tabs[i].adjusted(0, 0, 0, 1) : l.tabs[i];
        canvas.fill(tab, selected ? Role::primary3 : Role::secondary3);
        const int border = selected ? Role::primary1 : Role::secondary1;
        canvas.line(QRect(tab.left(), tab.top(), tab.width(), 1), border);
        canvas.line(QRect(tab.left(), tab.top(), 1, tab.height() - (selected ? 1 : 0)), border);
        canvas.line(QRect(tab.right(), tab.top(), 1, tab.height() - (selected ? 1 : 0)), border);
        canvas.text(l.tabs[i].adjusted(12, 1, -4, 0), left, QString::fromLatin1(tabTitles[i]), controlFont,
                    ink);
    }

    // The search tab: the panel with its two backgrounds and filter title.
    canvas.fill(l.content, Role::secondary3);
    canvas.fill(l.panel1, Role::searchPanel1);
    canvas.text(l.searchLabel, left, QStringLiteral("Search for:"), controlFont, ink);
    painter.fillRect(l.searchField, QColor(fieldRgb));
    canvas.frame(l.searchField, Role::secondary1);
    canvas.text(l.searchField.adjusted(5, 0, -2, 0), left, QStringLiteral("blue sky"), m_plainFont, ink);
    drawButton(l.searchButton, State::Normal, QStringLiteral("Search"));

    const QRect titleTop(l.filterTitle.left(), l.filterTitle.top(), panelWidth, filterTitleHeight / 2);
    const QRect titleBottom(l.filterTitle.left(), titleTop.bottom() + 1, panelWidth,
                            filterTitleHeight - titleTop.height());
    const std::optional<QColor> &top = canvas.colour(Role::filterTitleTop);
    const std::optional<QColor> &bottom = canvas.colour(Role::filterTitle);
    if (top && bottom) {
        painter.fillRect(spot(Element::FilterTitleTop), *top);
        painter.fillRect(spot(Element::FilterTitleBottom), *bottom);
        const QRect shaded = l.filterTitle.adjusted(0, filterBand, 0, -filterBand);
        QLinearGradient shade(shaded.topLeft(), shaded.bottomLeft());
        shade.setColorAt(0, *top);
        shade.setColorAt(1, *bottom);
        painter.fillRect(shaded, shade);
    } else {
        canvas.fill(titleTop, Role::filterTitleTop);
        canvas.fill(titleBottom, Role::filterTitle);
    }
    const bool darkTitle = bottom && qGray(bottom->rgb()) < 128;
    canvas.text(l.filterTitle.adjusted(6, 0, -6, 0), left, QStringLiteral("Filter Results"), m_boldFont,
                QPen(darkTitle ? QColor(Qt::white) : QColor(textRgb)));

    canvas.fill(l.panel2, Role::searchPanel2);
    for (std::size_t i = 0; i < l.filters.size(); ++i)
        drawCheck(l.filters[i], State::Normal, QString::fromLatin1(filterNames[i]), i != 1);

    // The results table: header, rows and alternate rows, grid lines.
    canvas.frame(l.table, Role::secondary1);
    canvas.fill(l.header, Role::tableHeader);
    canvas.line(QRect(l.header.left(), l.header.bottom() + 1, l.header.width(), 1), Role::secondary1);
    const char *const headings[] = {"File Title", "Size", "Speed", "Host"};
    for (int column = 0; column < 4; ++column) {
        const QRect cell(l.columns[column] + cellPadding, l.header.top(),
                         l.columns[column + 1] - l.columns[column] - 2 * cellPadding, headerHeight);
        canvas.text(cell, left, QString::fromLatin1(headings[column]), m_boldFont, ink);
        if (column > 0)
            canvas.line(QRect(l.columns[column] - 1, l.header.top() + 4, 1, headerHeight - 8),
                        Role::secondary1);
    }
    const QRect rows(l.columns[0], l.rowsTop, l.columns[4] - l.columns[0], l.table.bottom() - l.rowsTop);
    painter.save();
    painter.setClipRect(rows);
    for (int index = 0; l.row(index).top() < rows.bottom(); ++index) {
        const QRect row = l.row(index);
        const ResultRow &result = resultRows[static_cast<std::size_t>(index) % std::size(resultRows)];
        const int background = index == selectedResult ? Role::primary2
                               : index % 2 == 0        ? Role::tableBackground
                                                       : Role::tableAlternate;
        canvas.fill(row, background);
        canvas.line(QRect(row.left(), row.bottom() + 1, row.width(), 1), Role::searchGrid);
        for (int column = 1; column < 4; ++column)
            canvas.line(QRect(l.columns[column] - 1, row.top(), 1, l.rowHeight), Role::searchGrid);
        canvas.text(l.cell(index, 0), left, QString::fromLatin1(result.title), systemFont, ink);
        canvas.text(l.cell(index, 1), left, QString::fromLatin1(result.size), userFont, ink);
        canvas.text(l.cell(index, 2), left, QString::fromLatin1(result.speed), userFont, Role::resultSpeed);
        if (result.privateHost)
            canvas.text(l.cell(index, 3), left, QString::fromLatin1(result.host), userFont, Role::privateIp);
        else
            canvas.text(l.cell(index, 3), left, QString::fromLatin1(result.host), userFont, ink);
    }
    painter.restore();

    // The status line with the "not sharing" label.
    const QString status = QStringLiteral("Connected to 4 hosts");
    canvas.fill(l.statusLine, Role::secondary3,
                QRect(QPoint(l.statusText.left() + QFontMetrics(m_plainFont).horizontalAdvance(status) + 12,
                             l.statusLine.top() + 1),
                      QPoint(l.notSharing.left() - 12, l.statusLine.bottom())));
    canvas.line(QRect(l.statusLine.left(), l.statusLine.top(), l.statusLine.width(), 1), Role::secondary2);
    canvas.text(l.statusText, left, status, m_plainFont, ink);
    canvas.text(l.notSharing, left, QStringLiteral("Not sharing"), controlFont, Role::notSharingLabel);

    // An inactive window beside the font legend.
    canvas.fill(l.inactive, Role::secondary3);
    canvas.frame(l.inactive, Role::secondary1);
    const QString inactiveTitle = QStringLiteral("Inactive");
    canvas.fill(l.inactiveTitle, Role::secondary2,
                l.inactiveTitle.adjusted(boldMetrics.horizontalAdvance(inactiveTitle) + 16, 0, -54, 0));
    canvas.text(l.inactiveTitle.adjusted(8, 0, -54, 0), left, inactiveTitle, m_boldFont, ink);
    canvas.text(l.inactiveText, left, QStringLiteral("Disabled text"), m_plainFont, Role::secondary2);

    // The six fonts with what was asked for and what was found; a style or
    // size the client cannot read is hatched like a colour that is none.
    const QFontMetrics captionMetrics(m_smallFont);
    const int captionWidth = l.legend.width() - 200;
    painter.fillRect(l.legend, QColor(fieldRgb));
    for (int index = 0; index < fontGroupCount; ++index) {
        const auto group = static_cast<FontGroup>(index);
        const QRect row = l.fontRows[static_cast<std::size_t>(index)];
        const QString caption =
            captionMetrics.elidedText(fontCaption(group), Qt::ElideRight, captionWidth - 12);
        const QRect captionBox(row.left() + 4, row.top() + 3, captionMetrics.horizontalAdvance(caption) + 4,
                               row.height() - 6);
        const QRect sample(row.left() + captionWidth, row.top() + 1, row.width() - captionWidth - 4,
                           row.height() - 2);
        if (!m_values.font(group).shape.valid()) {
            canvas.hatch(row);
            painter.fillRect(captionBox, QColor(hatchPaperRgb));
            painter.fillRect(sample, QColor(hatchPaperRgb));
        }
        canvas.text(captionBox.adjusted(2, 0, 0, 0), left, caption, m_smallFont, ink);
        canvas.text(sample.adjusted(4, 0, 0, 0), left, fontUse(group), drawnFont(group), ink);
    }
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.drawRect(l.legend.adjusted(0, 0, -1, -1));

    // WINDOW1 to WINDOW12: the client documents no element for them.
    canvas.text(l.stripTitle, left,
                QStringLiteral("Window Color 1 to 12: the client documents no element for these, so they "
                               "are shown as they are"),
                m_smallFont, neutralInk);
    for (int n = 0; n < ColourRole::windowColourCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        canvas.fill(l.swatches[i], Role::window1 + n, l.swatches[i]);
        canvas.text(l.swatchLabels[i], Qt::AlignLeft | Qt::AlignTop, colourCaption(Role::window1 + n),
                    m_smallFont, neutralInk);
    }

    canvas.text(l.notice, left, captionMetrics.elidedText(notice(), Qt::ElideRight, l.notice.width()),
                m_smallFont, neutralInk);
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
