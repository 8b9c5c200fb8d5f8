// The second page of the startup picture chooser: pictures 5 and 6 and the
// way back to the first page.
#pragma once

#include "ui/common/CommandButton.h"
#include "ui/startup/PictureBox.h"

#include <QWidget>

namespace tintwright::ui {

class PicturePageTwo : public QWidget
{
    Q_OBJECT

public:
    explicit PicturePageTwo(QWidget *parent = nullptr);

    // "Back": hides this page and shows the first.
    void showFirstPage();

Q_SIGNALS:
    void firstPageRequested();
    // A picture was chosen and written as the startup picture.
    void pictureSaved();
};

} // namespace tintwright::ui
