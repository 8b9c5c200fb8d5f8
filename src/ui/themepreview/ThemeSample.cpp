/*
 * Paints the preview sample: a mock client window drawn by paintClientWindow from a SampleLayout,
 * then a font legend, a strip of window colour swatches and a notice listing colours that have no
 * value. setValues turns theme values into preview values, resolves each font group into a drawn
 * font and a caption, recomputes the layout, then asks for a repaint; a resize recomputes the
 * layout too. paintEvent and picture share one paint routine, so a saved picture matches the
 * screen. spot, windowSwatch and fontRow return rectangles from the current layout, and event
 * supplies tooltips for the shortened notice and for shortened font captions.
 */
#include "ui/themepreview/ThemeSample.h"

#include "ui/themepreview/JavaFont.h"
#include "ui/themepreview/MetalRules.h"
#include "ui/themepreview/SampleLayout.h"
#include "ui/themepreview/SamplePainter.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <limits>

namespace tintwright::ui {
namespace {

namespace Role = ColourRole;
namespace Catalogue = theme::ThemeCatalogue;

// What each font group's legend row shows: where the client uses it.
QString fontUse(FontGroup group)
{
    // SubText, and any value outside the listed enumerators, fall through to the return after the
    // switch.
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
    // Only used for groups the client does not read; ControlText and UserText get the bare verb.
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

// Room for a font row's sentence: the legend less the specimen on its right.
constexpr int specimenWidth = 200;

// A font row's sentence as the legend has room for it.
QString legendCaption(const QString &caption, const QFont &smallFont, const QRect &legend)
{
    // The room left is the legend width less the specimen and 12 px. For example, a 600 px legend
    // leaves 388 px, and longer captions end in an ellipsis. event compares this result with the
    // full caption to decide on a tooltip.
    return QFontMetrics(smallFont).elidedText(caption, Qt::ElideRight, legend.width() - specimenWidth - 12);
}

// The font legend, the window colour strip and the notice: the sample's own
// words about the theme, in the program's colours.
void paintLegend(SampleCanvas &canvas, const ThemeSample &sample, const SampleLayout &l,
                 const QFont &smallFont)
{
    QPainter &painter = canvas.painter();
    const QPen ink{QColor(textRgb)};
    const QPen neutralInk{sample.palette().color(QPalette::WindowText)};
    const int left = Qt::AlignLeft | Qt::AlignVCenter;

    // The six fonts with what was asked for and what the client uses; a
    // style or size it cannot read is hatched like a colour that is none.
    const QFontMetrics captionMetrics(smallFont);
    // The specimen starts where the caption area ends.
    const int captionWidth = l.legend.width() - specimenWidth;
    painter.fillRect(l.legend, QColor(whiteRgb));
    for (int index = 0; index < fontGroupCount; ++index) {
        const auto group = static_cast<FontGroup>(index);
        const QRect row = l.fontRows[static_cast<std::size_t>(index)];
        const QString caption = legendCaption(sample.fontCaption(group), smallFont, l.legend);
        // Only as wide as the shortened words plus 4 px, so the paper patch laid over a hatched
        // row covers just the text.
        const QRect captionBox(row.left() + 4, row.top() + 3, captionMetrics.horizontalAdvance(caption) + 4,
                               row.height() - 6);
        const QRect specimen(row.left() + captionWidth, row.top() + 1, row.width() - captionWidth - 4,
                             row.height() - 2);
        // Only groups the client reads can be hatched. Unread groups are drawn with Metal's
        // default font and are never marked invalid. The paper patches keep the text readable over
        // the hatching.
        if (readByClient(group) && !sample.values().font(group).shape.valid()) {
            canvas.hatch(row);
            painter.fillRect(captionBox, QColor(hatchPaperRgb));
            painter.fillRect(specimen, QColor(hatchPaperRgb));
        }
        canvas.text(captionBox.adjusted(2, 0, 0, 0), left, caption, smallFont, ink);
        // The specimen is written in the group's drawn font, so its family, size and style are
        // visible.
        canvas.text(specimen.adjusted(4, 0, 0, 0), left, fontUse(group), sample.drawnFont(group), ink);
    }
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    // Shrunk by one pixel so the one-pixel outline stays inside the legend rectangle.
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

    // Shortened to fit; the tooltip in event carries the full list when the notice cut it.
    canvas.text(l.notice, left, captionMetrics.elidedText(sample.notice(), Qt::ElideRight, l.notice.width()),
                smallFont, neutralInk);
}

// A value as the user typed it, inside a sentence of the program's own: cut
// short, so that what the sentence says about it stays in sight, and
// isolated, so that right-to-left text or a direction mark in it cannot
// turn the words around it.
QString quoted(const QString &value)
{
    // A value longer than 40 characters keeps its first 39, plus an ellipsis. For example, 50
    // characters become 39 followed by an ellipsis.
    constexpr qsizetype longest = 40;
    QString shown = value;
    if (shown.size() > longest) {
        qsizetype cut = longest - 1;
        // If the last kept unit opens a surrogate pair, it is dropped too, so that half a
        // character is never shown.
        if (shown.at(cut - 1).isHighSurrogate())
            --cut;
        shown = shown.left(cut) + u'\u2026';
    }
    // U+2068 and U+2069 are the Unicode first-strong isolate and pop-isolate marks that enclose
    // the value.
    return u'\u2068' + shown + u'\u2069';
}

} // namespace

// The layout object exists before setValues runs, because layOut writes into it.
ThemeSample::ThemeSample(QWidget *parent)
    : QWidget(parent)
    , m_layout(std::make_unique<SampleLayout>())
{
    setObjectName(QStringLiteral("Sample"));
    // Everything is painted; nothing behind shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The 11 px small font is used for the legend, swatch labels and notice, and for measuring
    // captions in event.
    m_smallFont = font();
    m_smallFont.setPixelSize(11);
    // Starts from default theme values, so the sample is painted even before any theme is given.
    setValues(theme::ThemeValues{});
}

ThemeSample::~ThemeSample() = default;

void ThemeSample::setValues(const theme::ThemeValues &values)
{
    // The order matters: fonts are resolved from the new values, and the layout is computed from
    // those fonts, before the repaint is requested.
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
        // A group the client does not read is drawn in the Dialog family with Metal's default
        // boldness and pixel size, whatever the theme says.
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
        const QString asked = value.name.isEmpty() ? QStringLiteral("(no name)") : quoted(value.name);
        // Four caption forms. A replaced family gives "asked → Dialog (family)". A logical name
        // gives "asked (family)". A case-insensitive match gives the family alone, so "arial"
        // resolving to "Arial" shows "Arial". Anything else gives "asked → family".
        if (java.replaced)
            caption += QStringLiteral("%1 \u2192 Dialog (%2)").arg(asked, java.family);
        else if (!java.logical.isEmpty())
            caption += QStringLiteral("%1 (%2)").arg(asked, java.family);
        else if (value.name.compare(java.family, Qt::CaseInsensitive) == 0)
            caption += java.family;
        else
            caption += QStringLiteral("%1 \u2192 %2").arg(asked, java.family);
        if (shape.valid()) {
            // A pixel size at the int maximum is shown as the typed size text, quoted, rather than
            // as that number.
            const bool huge = shape.pixelSize == std::numeric_limits<int>::max();
            caption +=
                QStringLiteral(", %1 px").arg(huge ? quoted(value.size) : QString::number(shape.pixelSize));
            if (shape.drawnPixelSize != shape.pixelSize)
                caption += QStringLiteral(" drawn at %1 px").arg(shape.drawnPixelSize);
            caption += u' ' + styleWords(shape.bold, shape.italic);
        } else {
            // An invalid shape is drawn plain at the fallback size; the caption then names each
            // part that failed, style and size separately.
            caption += QStringLiteral(", drawn at %1 px plain").arg(FontShape::fallbackPixelSize);
            if (!shape.styleValid)
                caption += QStringLiteral("; style \"%1\" is not 0, 1, 2 or 3").arg(quoted(value.style));
            if (!shape.sizeValid)
                caption +=
                    QStringLiteral("; size \"%1\" is not a whole number \u2265 1").arg(quoted(value.size));
        }
        m_fonts[static_cast<std::size_t>(index)] = {javaFont(java.family, shape), caption};
    }
}

QFont ThemeSample::drawnFont(FontGroup group) const
{
    // Indexed by the group's enum value, matching the order in which resolveFonts fills m_fonts.
    return m_fonts[static_cast<std::size_t>(group)].font;
}

QString ThemeSample::fontCaption(FontGroup group) const
{
    return m_fonts[static_cast<std::size_t>(group)].caption;
}

void ThemeSample::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The base handler runs first, then the layout follows the new size.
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
    // The fonts go in SampleFonts' member order, with the small font last.
    return {drawnFont(FontGroup::ControlText), drawnFont(FontGroup::UserText), drawnFont(FontGroup::MenuText),
            drawnFont(FontGroup::WindowTitle), drawnFont(FontGroup::SubText),  m_smallFont};
}

void ThemeSample::layOut()
{
    *m_layout = layOutSample(size(), fonts());
}

// Each case returns a small rectangle derived from the current layout, placed inside the part
// where that element is drawn. An element outside the listed enumerators gets an empty rectangle.
QRect ThemeSample::spot(Element element) const
{
    const SampleLayout &l = *m_layout;
    const auto band = [](const QRect &area, int height) {
        return QRect(area.left(), area.top(), area.width(), height);
    };
    // A column 1 px wide and 10 px tall, 4 px below the frame body's top. An inset of 0 hits the
    // outer border and an inset of 3 the inner one.
    const auto sideOf = [](const FrameLayout &frame, int inset) {
        return QRect(frame.outer.left() + inset, frame.body.top() + 4, 1, 10);
    };
    const auto shadeDot = [](const FrameLayout &frame) {
        return QRect(frame.bumps.topLeft() + QPoint(1, 1), QSize(1, 1));
    };
    // buttons[0] is the plain button; buttons[2] serves for the pressed face.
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
        return faceSpot(l.popupItems[SampleLayout::selectedItem]);
    case Element::MenuSeparator:
        return l.separator;
    case Element::MenuSeparatorLight:
        return l.separator.translated(0, 1);
    case Element::MenuAccelerator:
        return l.accelerators[0];
    case Element::DisabledMenuText:
        return l.popupItems[SampleLayout::disabledItem].adjusted(20, 0, -64, 0);
    case Element::PanelBackground:
        return QRect(l.tools.right() - 6, l.tools.top() + 2, 4, l.tools.height() - 4);
    case Element::ButtonFace:
        return faceSpot(button);
    case Element::ButtonBorder:
        return QRect(button.left() + 1, button.top(), button.width() - 3, 1);
    case Element::ButtonHighlight:
        return QRect(button.left() + 2, button.top() + 1, button.width() - 4, 1);
    case Element::PressedButtonFace:
        return faceSpot(l.buttons[2]);
    case Element::FocusRing:
        return band(l.buttonWords[1].adjusted(-2, -1, 2, 1), 1);
    case Element::DisabledText:
        return l.buttonWords[3];
    case Element::CheckBoxBox: {
        // The unchecked filter, clear of any check mark.
        const QRect &area = l.filters[1];
        // A 13 px box is centred in the row, and the spot sits 2 px inside it. For example, a row
        // 21 px tall gives top + 4 + 2 = top + 6, with a 9x9 size.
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
        return faceSpot(l.tabs[1]);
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
        // The height is capped at 40 px, however tall the panel is.
        return QRect(l.panel2.right() - 35, l.panel2.top() + 2, 32, std::min(40, l.panel2.height() - 4));
    case Element::FilterTitleTop:
        return band(l.filterTitle, SampleLayout::filterBand);
    case Element::FilterTitleBottom:
        // Starts filterBand − 1 above the bottom edge, so the band ends on the bottom row. For
        // example, with bottom 100 and a band of 3, rows 98 to 100.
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
    // Numbers run from 1; any number outside the range yields an empty rectangle.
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
    // The image starts uninitialised; paint fills the whole rect with the window colour first, so
    // every pixel is written.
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
    // A canvas is built for each paint, bundling the painter with the current values, the small
    // font and m_texts.
    SampleCanvas canvas(painter, m_values, m_smallFont, m_texts);
    const SampleFonts sampleFonts = fonts();
    // The background comes first, then the client window, then the legend drawn over its own
    // areas.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    paintClientWindow(canvas, l, sampleFonts);
    paintLegend(canvas, *this, l, m_smallFont);
}

QStringList ThemeSample::hatchedCaptions() const
{
    QStringList hatched;
    // Roles are visited in index order, and each role without a value contributes its caption
    // once.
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
    // Up to five names are listed in full. More are cut to the first three plus a count; for
    // example, 8 give "A, B, C and 5 more (point here for all)".
    if (hatched.size() <= noticeNames)
        return start + hatched.join(u", ");
    return start + QStringLiteral("%1 and %2 more (point here for all)")
                       .arg(hatched.first(noticeFirstFew).join(u", "))
                       .arg(hatched.size() - noticeFirstFew);
}

QString ThemeSample::noticeToolTip() const
{
    const QStringList hatched = hatchedCaptions();
    // An empty result means the notice was not cut; event relies on this to show no tooltip.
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
    // A font row's whole sentence likewise, where the legend cuts it short.
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString tip = noticeToolTip();
        // The notice is checked first. Passing its rectangle makes the tip go away once the
        // pointer leaves it.
        if (!tip.isEmpty() && m_layout->notice.contains(help->pos())) {
            QToolTip::showText(help->globalPos(), tip, this, m_layout->notice);
            return true;
        }
        for (int index = 0; index < fontGroupCount; ++index) {
            const auto group = static_cast<FontGroup>(index);
            const QRect row = fontRow(group);
            // A row gets a tooltip only when the legend had to shorten its caption.
            if (row.contains(help->pos()) &&
                legendCaption(fontCaption(group), m_smallFont, m_layout->legend) != fontCaption(group)) {
                QToolTip::showText(help->globalPos(), fontCaption(group), this, row);
                return true;
            }
        }
        // Everywhere else any tooltip is hidden, and the event is consumed so the base class' own
        // tooltip handling does not run.
        QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace tintwright::ui
