// The About window: the product's name, version and purpose, and the button
// that starts the system's information tool.
#pragma once

#include "ui/common/CommandButton.h"

#include <QWidget>

class QWindow;

namespace tintwright::ui {

class AboutWindow : public QWidget
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent = nullptr);
    ~AboutWindow() override;

    // "System Info...": starts the system information tool, or says that it
    // is unavailable.
    void startSystemInfo();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // An owner that is never shown keeps the window off the taskbar without
    // tying it to another of the program's windows.
    QWindow *m_owner = nullptr;
    CommandButton *m_okButton = nullptr;
};

} // namespace tintwright::ui
