// The editor window: the 29 colour fields and six font groups of a theme, and
// the menu from which the other windows open. The start-up window. Its
// controls are bound to the theme model both ways.
#pragma once

#include "theme/ThemeCatalogue.h"
#include "theme/ThemeModel.h"
#include "ui/common/CommandButton.h"

#include <QMainWindow>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;

namespace tintwright::ui {

class EditorWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit EditorWindow(theme::ThemeModel &theme, QWidget *parent = nullptr);

    // The colour index of the last pick button used, which the colour
    // finder's "Okay" writes to; none until a pick button is used.
    std::optional<int> pickedColourIndex() const { return m_pickedColourIndex; }
    void setPickedColourIndex(int index);

    // The control that shows a catalogue value (a QLineEdit or an editable
    // QComboBox), and the value; setting it sets the theme's value, which
    // the control then shows.
    QWidget *control(const theme::ThemeField &field) const;
    QString text(const theme::ThemeField &field) const;
    void setText(const theme::ThemeField &field, const QString &text);

    // The colour box of a colour index, or nullptr outside 0..28.
    QLineEdit *colourBox(int index) const;
    // Puts a colour text into the theme's colour of an index; false outside
    // 0..28.
    bool setColourText(int index, const QString &text);

    // Every value of the theme, in theme text order.
    const theme::ThemeValues &themeValues() const { return m_theme.values(); }

    // The colour finder's "Okay": puts its text into the colour of the last
    // pick button used, read now; before any pick button, nothing.
    void acceptColour(const QString &text);

    void pickColour(int index);
    void openColourFinder();
    void compileIntoText();
    void chooseStartupPicture();
    void openAbout();
    void openThemePreview();

    // Opens a theme file: fills the fields that its last theme holds, keeps
    // the others, and says what happened. The menu item, the command line and
    // a dropped file all come here.
    void openTheme(const QString &path);
    // Asks for a theme file to open.
    void chooseThemeFile();

Q_SIGNALS:
    // The menu's and pick buttons' requests for other windows.
    void colourFinderRequested();
    void compileRequested();
    void startupPictureRequested();
    void aboutRequested();
    void themePreviewRequested();
    // The user said Yes to the quit question.
    void quitConfirmed();

protected:
    void closeEvent(QCloseEvent *event) override;
    // A file dropped anywhere on the window, its boxes included, is opened.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The quit question: Yes ends the process, No keeps the window.
    void askToQuit();

    void buildColourRows(QWidget *client);
    void buildFontGroups(QWidget *client);
    void buildMenus();
    void setTabOrder();
    void acceptFileDrops();
    // Control edits go into the theme, and the theme's changes into the
    // controls.
    void bindToTheme();
    void showValue(const theme::ThemeField &field);
    // Whether the user lets an opened file replace the values changed since
    // the start or the last Open Theme.
    bool mayReplaceChanges(const QString &fileName);

    theme::ThemeModel &m_theme;
    std::array<QWidget *, theme::ThemeCatalogue::fieldCount> m_controls{};
    std::optional<int> m_pickedColourIndex;
    // The same index as a caption, for tools that read the window's controls:
    // "Label48" until a pick button is used. Never visible.
    QLabel *m_pickedIndexLabel = nullptr;
    std::array<CommandButton *, theme::ThemeCatalogue::colourCount> m_pickButtons{};
};

} // namespace tintwright::ui
