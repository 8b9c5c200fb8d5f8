// The application's style: the platform's own, drawing the same pixels, but
// drawing the frames of text boxes and editable lists once per size and
// colours instead of once per control. The editor shows 35 framed text boxes
// and 12 lists in a handful of sizes, and their anti-aliased rounded frames
// were a third of its first paint.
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
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override;

private:
    // Draws through `draw` into a pixmap kept for the key, over the solid
    // colour the control sits on, and copies that; draws directly where the
    // copy could differ by a pixel.
    template <class Draw>
    void drawKept(const QString &key, const QStyleOption *option, QPainter *painter, const QWidget *widget,
                  Draw draw) const;
};

} // namespace tintwright::ui
