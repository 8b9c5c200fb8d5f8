// The editor window: the 29 colour fields and six font groups of a theme, and
// the menu from which the other windows open. The start-up window.
#pragma once

#include "theme/ThemeCatalogue.h"
#include "theme/ThemeText.h"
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
    explicit EditorWindow(QWidget *parent = nullptr);

    // The colour index of the last pick button used, which the colour
    // finder's "Okay" writes to; none until a pick button is used.
    std::optional<int> pickedColourIndex() const { return m_pickedColourIndex; }
    void setPickedColourIndex(int index);

    // The control that holds a catalogue value (a QLineEdit or an editable
    // QComboBox), and its current text.
    QWidget *control(const theme::ThemeField &field) const;
    QString text(const theme::ThemeField &field) const;
    void setText(const theme::ThemeField &field, const QString &text);

    // The colour box of a colour index, or nullptr outside 0..28.
    QLineEdit *colourBox(int index) const;
    // Puts a colour text into the box of a colour index; false outside 0..28.
    bool setColourText(int index, const QString &text);

    // Every value as the controls hold it, in theme text order.
    theme::ThemeValues themeValues() const;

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
    // Any of the 47 values changed: typed, chosen from a list or set by
    // another window.
    void valuesChanged();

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
    void reportValueChanges();

    std::optional<int> m_pickedColourIndex;
    // The same index as a caption, for tools that read the window's controls:
    // "Label48" until a pick button is used. Never visible.
    QLabel *m_pickedIndexLabel = nullptr;
    std::array<CommandButton *, theme::ThemeCatalogue::colourCount> m_pickButtons{};
};

} // namespace tintwright::ui
