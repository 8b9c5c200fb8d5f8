// The theme text window: shows the theme text in C, saves it as Theme.txt,
// opens the startup picture preview and ends the program.
#pragma once

#include "ui/common/CommandButton.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QPlainTextEdit;

namespace tintwright::ui {

class ThemeTextWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ThemeTextWindow(QWidget *parent = nullptr);

    QLabel *TNHL = nullptr;
    CommandButton *Go = nullptr;
    // Holds the theme text: built here, edited by the user, read by the
    // savers. Hidden until the first build.
    QPlainTextEdit *C = nullptr;

    QAction *FlSave = nullptr;
    QAction *SPP = nullptr;
    QAction *exit = nullptr;

    // The whole text of C with CR LF line ends, as it is written to files.
    QString themeText() const;

    void Go_Click();
    void FlSave_Click();
    void SPP_Click();
    void exit_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    // Keys that reach the window itself, not one of its controls.
    void Form_KeyDown(int keyCode, Qt::KeyboardModifiers shift);
    // The quit question: Yes ends the process, No keeps the window.
    void Form_Unload();

    // Replaces the whole text of C with a freshly built theme text.
    void fillThemeText(const QString &versionText);
    void buildMenus();
};

} // namespace tintwright::ui
