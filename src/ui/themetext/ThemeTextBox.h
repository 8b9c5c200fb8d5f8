// The theme text window's text box C: a plain multi-line box that keeps
// every key typed into it, gives the savers its text as the file gets it, and
// wraps lines of any length without stalling the window.
#pragma once

#include <QPlainTextEdit>

namespace tintwright::ui {

class ThemeTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit ThemeTextBox(QWidget *parent = nullptr);

    // The text with every line break that the box shows (a new paragraph, or
    // the line separator that Shift+Enter inserts) as CR LF, and every other
    // character as it is.
    QString fileText() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void followContentsChange(int position, int removed, int added);
    void setWrapAnywhere(bool anywhere);
    bool wrapsAnywhere() const;
};

} // namespace tintwright::ui
