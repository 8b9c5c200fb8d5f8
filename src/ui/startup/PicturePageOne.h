// The first page of the startup picture chooser: pictures 1 to 4 and the way
// to the second page. A click on a picture writes it as the startup picture.
#pragma once

#include "ui/common/CommandButton.h"
#include "ui/startup/PictureBox.h"

#include <QWidget>

class QLabel;

namespace tintwright::ui {

class PicturePageOne : public QWidget
{
    Q_OBJECT

public:
    explicit PicturePageOne(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    CommandButton *Command1 = nullptr;
    PictureBox *Pic1 = nullptr;
    PictureBox *Pic3 = nullptr;
    PictureBox *Pic2 = nullptr;
    PictureBox *Pic4 = nullptr;

    void Command1_Click();
    void Pic1_Click();
    void Pic2_Click();
    void Pic3_Click();
    void Pic4_Click();
};

} // namespace tintwright::ui
