// The About window: the product's name, version and purpose, and the button
// that starts the system's information tool.
#pragma once

#include "platform/Registry.h"
#include "ui/common/CommandButton.h"

#include <QWidget>

#include <array>
#include <string>

class QLabel;
class QWindow;

namespace tintwright::ui {

class AboutWindow : public QWidget
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent = nullptr);
    ~AboutWindow() override;

    QLabel *picIcon = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDescription = nullptr;
    QLabel *lblDisclaimer = nullptr;
    // The etched separator: element 1 the grey line, element 0 the white one
    // below it.
    std::array<QWidget *, 2> Line1{};
    CommandButton *cmdOK = nullptr;
    CommandButton *cmdSysInfo = nullptr;

    void cmdOK_Click();
    void cmdSysInfo_Click();

    // Starts the system information tool, or says that it is unavailable.
    void StartSysInfo();
    // Reads one registry value as text; see platform::GetKeyValue.
    bool GetKeyValue(platform::registry::Key root, const std::string &keyPath, const std::string &valueName,
                     std::string &valueText);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // An owner that is never shown keeps the window off the taskbar without
    // tying it to another of the program's windows.
    QWindow *m_owner = nullptr;
};

} // namespace tintwright::ui
