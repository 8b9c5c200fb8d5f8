/*
 * Builds the first chooser page: a hint, a "Next Page." button and four picture boxes loaded from
 * prepared resources. A click on a box goes through choosePicture, and the page emits pictureSaved
 * only when that returns true. "Next Page." only hides the page and emits secondPageRequested,
 * leaving it to whoever listens to show the second page.
 */
#include "ui/startup/PicturePageOne.h"

#include "ui/common/WindowStyle.h"
#include "ui/startup/PictureChoice.h"

#include <QLabel>

namespace tintwright::ui {

PicturePageOne::PicturePageOne(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("P1"));
    setWindowTitle(QStringLiteral("Startup Chooser."));
    setProgramFont(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setBackground(this, rgb(0xE0E0E0));
    resize(780, 666);

    auto *hint = new QLabel(QStringLiteral("Click on the Image to choose it."), this);
    hint->setObjectName(QStringLiteral("Label1"));
    hint->move(8, 14);
    hint->adjustSize();

    auto *nextPage = new CommandButton(QStringLiteral("Next Page."), this);
    nextPage->setObjectName(QStringLiteral("Command1"));
    nextPage->setFaceColour(rgb(0xC0FFFF));
    // Its right edge at 667 + 105 = 772 keeps the same 8-pixel margin from the 780-wide window's
    // edge as the hint keeps on the left.
    nextPage->setGeometry(667, 8, 105, 28);
    connect(nextPage, &QPushButton::clicked, this, &PicturePageOne::showSecondPage);

    // Two columns of two; the left pair keeps the slightly narrower, taller
    // inner area it was laid out with, the right pair fits its picture.
    const QSize fixedInner(373, 301);
    struct Place
    {
        const char *name;
        const char *picture;
        QPoint position;
        bool fixed;
    };
    // Listed row by row, so the numbers run down the columns: rows lie 357 − 44 = 313 apart (301
    // plus 12), and columns lie 393 − 8 = 385 apart (373 plus 12).
    const Place places[] = {
        {"Pic1", ":/prepared/pic1.image", {8, 44}, true},
        {"Pic3", ":/prepared/pic3.image", {393, 44}, false},
        {"Pic2", ":/prepared/pic2.image", {8, 357}, true},
        {"Pic4", ":/prepared/pic4.image", {393, 357}, false},
    };
    for (const Place &place : places) {
        auto *box = new PictureBox(QString::fromLatin1(place.name), QString::fromLatin1(place.picture), this);
        if (place.fixed)
            box->setInnerSize(fixedInner);
        box->move(place.position);
        connect(box, &PictureBox::clicked, this, [this, box] {
            if (choosePicture(this, box))
                Q_EMIT pictureSaved();
        });
    }
}

void PicturePageOne::showSecondPage()
{
    hide();
    Q_EMIT secondPageRequested();
}

} // namespace tintwright::ui
