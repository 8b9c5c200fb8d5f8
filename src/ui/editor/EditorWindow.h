// The editor window: the 29 colour fields and six font groups of a theme, and
// the menu from which the other windows open. The start-up window.
#pragma once

#include "theme/ThemeCatalogue.h"
#include "ui/common/CommandButton.h"

#include <QMainWindow>

#include <array>

class QAction;
class QLabel;
class QLineEdit;

namespace tintwright::ui {

class EditorWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit EditorWindow(QWidget *parent = nullptr);

    // Carries the colour index of the last pick button to the colour finder;
    // "Label48" until a pick button is used. Never visible.
    QLabel *C = nullptr;
    // Pick buttons, one per colour index.
    std::array<CommandButton *, theme::ThemeCatalogue::colourCount> B{};

    QAction *MnFh = nullptr;
    QAction *MnFc = nullptr;
    QAction *CSP = nullptr;
    QAction *MnAT = nullptr;

    // The control that holds a catalogue value (a QLineEdit or an editable
    // QComboBox), and its current text.
    QWidget *control(const theme::ThemeField &field) const;
    QString text(const theme::ThemeField &field) const;
    void setText(const theme::ThemeField &field, const QString &text);

    // The colour box of a colour index, or nullptr outside 0..28.
    QLineEdit *colourBox(int index) const;

    void B_Click(int index);
    void MnFh_Click();
    void MnFc_Click();
    void CSP_Click();
    void MnAT_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The quit question: Yes ends the process, No keeps the window.
    void Form_Unload();

    void buildColourRows(QWidget *client);
    void buildFontGroups(QWidget *client);
    void buildMenus();
    void setTabOrder();
};

} // namespace tintwright::ui
