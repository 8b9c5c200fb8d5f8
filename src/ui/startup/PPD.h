// Placeholder for the borderless startup picture preview until it is built.
#pragma once

#include <QWidget>

namespace tintwright::ui {

class PPD : public QWidget
{
    Q_OBJECT

public:
    explicit PPD(QWidget *parent = nullptr);

    // Loads "Splash.gif" from the current folder and sizes the window to it.
    void loadSplash();
};

} // namespace tintwright::ui
