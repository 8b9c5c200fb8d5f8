// The application's style: the platform's own, drawing the same pixels, with
// two savings for the editor's start-up (measured in bench/README.md). It
// draws the frames of text boxes and editable lists once per height and
// colours instead of once per control, as the editor shows dozens of them in
// a handful of sizes. It fills the edges of a plain box, which the base
// style draws pixel by pixel with a pen. And it makes the icon of a menu bar's extension button,
// shown only when the menus do not fit, when it is first shown rather than
// with every menu bar, which keeps Qt's search for image plugins out of the
// start-up.
#pragma once

#include <QProxyStyle>

namespace tintwright::ui {

class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Wraps a new instance of the style named `baseName` ("Fusion", ...).
    explicit ProgramStyle(const QString &baseName);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override;
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override;

private:
    // The pixmap kept for the key: drawn once through `draw`, over the solid
    // colour the control sits on. Callers draw directly where a copy could
    // differ by a pixel.
    template <class Draw>
    QPixmap kept(const QString &key, const QStyleOption *option, QPainter *painter, const QWidget *widget,
                 Draw draw) const;
    // Copies the pixmap kept for the key to the option's rectangle.
    template <class Draw>
    void drawKept(const QString &key, const QStyleOption *option, QPainter *painter, const QWidget *widget,
                  Draw draw) const;

    // Whether the base style is Fusion, whose box frames are kept for every
    // width at once.
    const bool m_fusion;
};

} // namespace tintwright::ui
