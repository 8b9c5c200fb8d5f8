// The theme text window's text box C: a plain multi-line box that keeps
// every key typed into it.
#pragma once

#include <QPlainTextEdit>

namespace tintwright::ui {

class ThemeTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit ThemeTextBox(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace tintwright::ui
