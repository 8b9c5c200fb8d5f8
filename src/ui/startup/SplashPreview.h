// The preview of the chosen startup picture: a bare window exactly the size
// of the picture in "splash.gif" (the label "E"), with a small "X" button to close it.
#pragma once

#include "ui/common/CommandButton.h"

#include <QWidget>

class QLabel;

namespace tintwright::ui {

class SplashPreview : public QWidget
{
    Q_OBJECT

public:
    explicit SplashPreview(QWidget *parent = nullptr);

    // Loads "splash.gif" (matched case-blind) from the current folder into E and sizes the window
    // to it, top left corner kept. When the file cannot be read or holds no
    // picture, the window stays as it was and the user is told why, in a box
    // over `requester`, the window from which the user asked for the preview
    // (the preview itself may still be where the window manager first put it).
    void loadSplash(QWidget *requester = nullptr);

    // "X": closes the preview for good.
    void closePreview();

private:
    QLabel *m_picture = nullptr;
};

} // namespace tintwright::ui
