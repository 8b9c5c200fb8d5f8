#include "ui/startup/PicturePageOne.h"

#include "app/Windows.h"
#include "ui/common/WindowStyle.h"
#include "ui/startup/PictureChoice.h"
#include "ui/startup/PicturePageTwo.h"

#include <QLabel>

namespace tintwright::ui {

PicturePageOne::PicturePageOne(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("P1"));
    setWindowTitle(QStringLiteral("Startup Chooser."));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setBackground(this, rgb(0xE0E0E0));
    resize(780, 666);

    Label1 = new QLabel(QStringLiteral("Click on the Image to choose it."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(8, 14);
    Label1->adjustSize();

    Command1 = new CommandButton(QStringLiteral("Next Page."), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFaceColour(rgb(0xC0FFFF));
    Command1->setGeometry(667, 8, 105, 28);
    connect(Command1, &QPushButton::clicked, this, &PicturePageOne::Command1_Click);

    // Two columns of two; Pic1 and Pic2 keep the slightly narrower, taller
    // inner area they were laid out with, Pic3 and Pic4 fit their picture.
    const QSize fixedInner(373, 301);
    Pic1 = new PictureBox(QStringLiteral("Pic1"), QStringLiteral(":/assets/pic1.gif"), this);
    Pic1->setInnerSize(fixedInner);
    Pic1->move(8, 44);
    Pic3 = new PictureBox(QStringLiteral("Pic3"), QStringLiteral(":/assets/pic3.gif"), this);
    Pic3->move(393, 44);
    Pic2 = new PictureBox(QStringLiteral("Pic2"), QStringLiteral(":/assets/pic2.gif"), this);
    Pic2->setInnerSize(fixedInner);
    Pic2->move(8, 357);
    Pic4 = new PictureBox(QStringLiteral("Pic4"), QStringLiteral(":/assets/pic4.gif"), this);
    Pic4->move(393, 357);
    connect(Pic1, &PictureBox::clicked, this, &PicturePageOne::Pic1_Click);
    connect(Pic2, &PictureBox::clicked, this, &PicturePageOne::Pic2_Click);
    connect(Pic3, &PictureBox::clicked, this, &PicturePageOne::Pic3_Click);
    connect(Pic4, &PictureBox::clicked, this, &PicturePageOne::Pic4_Click);
}

void PicturePageOne::Command1_Click()
{
    hide();
    app::show<PicturePageTwo>();
}

void PicturePageOne::Pic1_Click()
{
    choosePicture(this, Pic1);
}

void PicturePageOne::Pic2_Click()
{
    choosePicture(this, Pic2);
}

void PicturePageOne::Pic3_Click()
{
    choosePicture(this, Pic3);
}

void PicturePageOne::Pic4_Click()
{
    choosePicture(this, Pic4);
}

} // namespace tintwright::ui
