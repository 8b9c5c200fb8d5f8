/*
 * Builds the second chooser page: a "Back" button and two picture boxes, pic5 and pic6, stacked in
 * one column. A click goes through choosePicture as on the first page, and pictureSaved is emitted
 * only when it succeeds. "Back" only hides this page and emits firstPageRequested.
 */
#include "ui/startup/PicturePageTwo.h"

#include "platform/SystemColours.h"
#include "ui/common/WindowStyle.h"
#include "ui/startup/PictureChoice.h"

#include <utility>

namespace tintwright::ui {

PicturePageTwo::PicturePageTwo(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("P2"));
    setWindowTitle(QStringLiteral("Startup Chooser."));
    setProgramFont(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setBackground(this, platform::windowBorderGreyColour());
    resize(398, 660);

    auto *back = new CommandButton(QStringLiteral("Back"), this);
    back->setObjectName(QStringLiteral("Command1"));
    back->setFaceColour(rgb(0xC0FFFF));
    back->setGeometry(8, 8, 105, 28);
    connect(back, &QPushButton::clicked, this, &PicturePageTwo::showFirstPage);

    // Each box chooses the picture it shows.
    const QSize fixedInner(373, 301);
    // The rows lie 351 − 42 = 309 apart, which is the 301-pixel inner height plus 8.
    const std::pair<const char *, QPoint> places[] = {{"pic5", {10, 42}}, {"pic6", {10, 351}}};
    for (const auto &[name, position] : places) {
        // The resource path is built from the name, so "pic5" gives ":/prepared/pic5.image".
        const QString picture = QStringLiteral(":/prepared/%1.image").arg(QLatin1String(name));
        auto *box = new PictureBox(QString::fromLatin1(name), picture, this);
        box->setInnerSize(fixedInner);
        box->move(position);
        connect(box, &PictureBox::clicked, this, [this, box] {
            if (choosePicture(this, box))
                Q_EMIT pictureSaved();
        });
    }
}

void PicturePageTwo::showFirstPage()
{
    hide();
    Q_EMIT firstPageRequested();
}

} // namespace tintwright::ui
