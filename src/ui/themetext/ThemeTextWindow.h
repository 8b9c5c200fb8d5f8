// The theme text window: shows the theme text in C, built from the theme
// model, saves it as Theme.txt, opens the startup picture preview and ends
// the program.
#pragma once

#include "theme/ThemeModel.h"
#include "ui/common/CommandButton.h"

#include <QMainWindow>

class QAction;
class QLabel;

namespace tintwright::ui {

class ThemeTextBox;

class ThemeTextWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ThemeTextWindow(const theme::ThemeModel &theme, QWidget *parent = nullptr);

    // The whole theme text with CR LF line ends, as it is written to files.
    QString themeText() const;

    // Called once a startup picture has been written in this run.
    void enableStartupPicturePreview();

    void compile();
    void createTheme();
    void previewStartupPicture();
    void exitProgram();
    void openThemePreview();

Q_SIGNALS:
    void startupPicturePreviewRequested();
    void themePreviewRequested();
    // "Exit", or Yes to the quit question.
    void endRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Keys that reach the window itself, not one of its controls.
    void windowKeyDown(int keyCode, Qt::KeyboardModifiers shift);
    // The quit question: Yes ends the process, No keeps the window.
    void askToQuit();

    // Replaces the whole text box with a freshly built theme text.
    void fillThemeText(const QString &versionText);
    void buildMenus();

    const theme::ThemeModel &m_theme;
    CommandButton *m_compileButton = nullptr;
    // Holds the theme text: built here, edited by the user, read by the
    // savers. Hidden until the first build.
    ThemeTextBox *m_text = nullptr;
    QAction *m_previewItem = nullptr;
};

} // namespace tintwright::ui
