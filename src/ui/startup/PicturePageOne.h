// The first page of the startup picture chooser: pictures 1 to 4 and the way
// to the second page. A click on a picture writes it as the startup picture.
#pragma once

#include "ui/common/CommandButton.h"
#include "ui/startup/PictureBox.h"

#include <QWidget>

namespace tintwright::ui {

class PicturePageOne : public QWidget
{
    Q_OBJECT

public:
    explicit PicturePageOne(QWidget *parent = nullptr);

    // "Next Page.": hides this page and shows the second.
    void showSecondPage();

Q_SIGNALS:
    void secondPageRequested();
    // A picture was chosen and written as the startup picture.
    void pictureSaved();
};

} // namespace tintwright::ui
