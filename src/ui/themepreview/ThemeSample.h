// A sample of the client's user interface painted with a theme's 47 values
// as Swing's Metal paints it: internal frames on the desktop, menus, tabs,
// controls in their states, the search panel and results table, the status
// line, a legend of the six fonts and a strip of the twelve window colours.
// It paints from plain values and knows no editor.
#pragma once

#include "ui/themepreview/PreviewValues.h"
#include "ui/themepreview/SampleCanvas.h"
#include "ui/themepreview/SampleElement.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <memory>

namespace tintwright::ui {

struct SampleFonts;
struct SampleLayout;

class ThemeSample : public QWidget
{
    Q_OBJECT

public:
    // The places that show one colour each (MetalRules.h says which). For
    // fills and lines the spot (see spot()) holds that colour and nothing
    // else; for texts it bounds text drawn in that colour.
    using Element = sample::Element;

    explicit ThemeSample(QWidget *parent = nullptr);
    ~ThemeSample() override;

    // The 47 values in theme text order; repaints.
    void setValues(const theme::ThemeValues &values);
    const PreviewValues &values() const { return m_values; }

    QRect spot(Element element) const;
    // The swatch of WINDOW1 to WINDOW12 (number 1..12).
    QRect windowSwatch(int number) const;
    // The legend row of a font group, and what its caption says.
    QRect fontRow(FontGroup group) const;
    QString fontCaption(FontGroup group) const;
    // The font the client draws a group's role with: the theme's font as
    // Java makes it for the groups the client reads, Metal's default for the
    // others.
    QFont drawnFont(FontGroup group) const;

    // The line under the sample that names the colours drawn hatched: a
    // count and the first few. With more than that, the whole list shows as
    // the line's tooltip (noticeToolTip(), empty when the line says it all).
    QString notice() const;
    QString noticeToolTip() const;
    QRect noticeArea() const;

    // The whole sample at the widget's size, as the "Save Picture..." file holds it.
    QImage picture() const;

    // The two colours of the hatch that marks a value that is no colour.
    static QColor hatchInk();
    static QColor hatchPaper();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct ResolvedFont
    {
        QFont font;
        QString caption;
    };

    SampleFonts fonts() const;
    void resolveFonts();
    void layOut();
    void paint(QPainter &painter) const;
    QStringList hatchedCaptions() const;

    PreviewValues m_values;
    std::array<ResolvedFont, fontGroupCount> m_fonts;
    // The sample's own texts, which no theme value sets.
    QFont m_smallFont;
    std::unique_ptr<SampleLayout> m_layout;
    mutable TextCache m_texts;
};

} // namespace tintwright::ui
