// The colour finder: builds a colour from three sliders or the random buttons
// and hands its six hexadecimal digits on with "Okay"; whoever opened it
// decides where they go.
#pragma once

#include "ui/colourfinder/RandomColour.h"
#include "ui/common/CommandButton.h"

#include <QWidget>

#include <array>

class QFrame;
class QLineEdit;
class QScrollBar;

namespace tintwright::ui {

class ColourFinder : public QWidget
{
    Q_OBJECT

public:
    explicit ColourFinder(QWidget *parent = nullptr);

    // Shows the sliders' colour in the preview and as text. Every change of
    // a slider's value and every thumb movement runs it once.
    void updateColour();

    // "Okay": hands the hex text on (colourAccepted), then hides the window.
    void acceptColour();
    void setBackgroundFromSliders();
    void randomColour();
    void randomDarkColour();
    void randomLightColour();

    // The one generator of the random buttons. It belongs to the application,
    // not to the window, so that closing the window does not restart it.
    static RandomColour &randomSource();

Q_SIGNALS:
    // Emitted at the end of every updateColour().
    void colourUpdated();
    // "Okay" was pressed with this text in the hex box.
    void colourAccepted(const QString &hexText);

private:
    static QString padLeft(const QString &value, int width, const QString &fill);

    QScrollBar *slider(Channel channel) const;
    // What the thumbs show, which during a drag is ahead of the value.
    QColor sliderColour() const;
    void setRandomColour(RandomRecipe recipe);
    void buildControls();
    void setTabOrder();

    // Stacked green, red, blue from the top; each 0..255.
    QScrollBar *m_green = nullptr;
    QScrollBar *m_red = nullptr;
    QScrollBar *m_blue = nullptr;
    // The preview of the sliders' colour.
    QFrame *m_preview = nullptr;
    // The sliders' colour as RRGGBB; the user may overwrite it.
    QLineEdit *m_hexText = nullptr;
    std::array<CommandButton *, 5> m_buttons{}; // in tab order
};

} // namespace tintwright::ui
