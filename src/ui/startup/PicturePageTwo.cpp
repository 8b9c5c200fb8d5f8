#include "ui/startup/PicturePageTwo.h"

#include "app/Windows.h"
#include "platform/SystemColours.h"
#include "ui/common/WindowStyle.h"
#include "ui/startup/PictureChoice.h"
#include "ui/startup/PicturePageOne.h"

namespace tintwright::ui {

PicturePageTwo::PicturePageTwo(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("P2"));
    setWindowTitle(QStringLiteral("Startup Chooser."));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setBackground(this, platform::windowBorderGreyColour());
    resize(398, 660);

    Command1 = new CommandButton(QStringLiteral("Back"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFaceColour(rgb(0xC0FFFF));
    Command1->setGeometry(8, 8, 105, 28);
    connect(Command1, &QPushButton::clicked, this, &PicturePageTwo::Command1_Click);

    const QSize fixedInner(373, 301);
    pic5 = new PictureBox(QStringLiteral("pic5"), QStringLiteral(":/assets/pic5.gif"), this);
    pic5->setInnerSize(fixedInner);
    pic5->move(10, 42);
    pic6 = new PictureBox(QStringLiteral("pic6"), QStringLiteral(":/assets/pic6.gif"), this);
    pic6->setInnerSize(fixedInner);
    pic6->move(10, 351);
    connect(pic5, &PictureBox::clicked, this, &PicturePageTwo::pic5_Click);
    connect(pic6, &PictureBox::clicked, this, &PicturePageTwo::pic6_Click);
}

void PicturePageTwo::Command1_Click()
{
    hide();
    app::show<PicturePageOne>();
}

void PicturePageTwo::pic5_Click()
{
    choosePicture(this, pic5);
}

void PicturePageTwo::pic6_Click()
{
    // Its own picture: the box shows picture 6, so that is what is chosen.
    choosePicture(this, pic6);
}

} // namespace tintwright::ui
