// The colour finder: builds a colour from three sliders or the random buttons
// and copies its six hexadecimal digits into one colour field of the editor.
#pragma once

#include "ui/colourfinder/RandomColour.h"
#include "ui/common/CommandButton.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace tintwright::ui {

class ColourFinder : public QWidget
{
    Q_OBJECT

public:
    explicit ColourFinder(QWidget *parent = nullptr);

    // Stacked green, red, blue from the top; each 0..255.
    QScrollBar *SGreen = nullptr;
    QScrollBar *SRed = nullptr;
    QScrollBar *SBlue = nullptr;
    // The coloured squares beside the sliders.
    QFrame *Shape1 = nullptr;
    QFrame *Shape2 = nullptr;
    QFrame *Shape3 = nullptr;
    // The preview of the sliders' colour.
    QFrame *Picture1 = nullptr;
    CommandButton *OK = nullptr;
    CommandButton *Random = nullptr;
    CommandButton *RandomD = nullptr;
    CommandButton *RandomL = nullptr;
    CommandButton *SETBG = nullptr;
    QLabel *Label1 = nullptr;
    // The sliders' colour as RRGGBB; the user may overwrite it.
    QLineEdit *Text1 = nullptr;

    // Hides the window.
    void S();
    // Copies the hex text into the editor's colour box of `index` and hides
    // the window; does nothing for an index outside 0..28.
    void Done(int index);

    // Shows the sliders' colour in the preview and as text. Every change of
    // a slider's value and every thumb movement runs it once.
    void UpdateColor();

    void OK_Click();
    void SETBG_Click();
    void Random_Click();
    void RandomD_Click();
    void RandomL_Click();

    // The one generator of the random buttons. It belongs to the application,
    // not to the window, so that closing the window does not restart it.
    static RandomColour &randomSource();

Q_SIGNALS:
    // Emitted at the end of every UpdateColor.
    void colourUpdated();

private:
    void SRed_Change() { UpdateColor(); }
    void SGreen_Change() { UpdateColor(); }
    void SBlue_Change() { UpdateColor(); }
    void SRed_Scroll() { UpdateColor(); }
    void SGreen_Scroll() { UpdateColor(); }
    void SBlue_Scroll() { UpdateColor(); }

    static QString PadLeft(const QString &value, int width, const QString &fill);

    QScrollBar *slider(Channel channel) const;
    // What the thumbs show, which during a drag is ahead of the value.
    QColor sliderColour() const;
    void setRandomColour(RandomRecipe recipe);
    void buildControls();
    void setTabOrder();
};

} // namespace tintwright::ui
