// Placeholder for the theme text window until it is built. Other windows use
// its text box C and its menu item SPP.
#pragma once

#include <QMainWindow>

class QAction;
class QPlainTextEdit;

namespace tintwright::ui {

class Compile : public QMainWindow
{
    Q_OBJECT

public:
    explicit Compile(QWidget *parent = nullptr);

    QPlainTextEdit *C = nullptr;
    QAction *SPP = nullptr;

    // The whole text of C with CR LF line ends, as it is written to files.
    QString themeText() const;

    void SPP_Click();

private:
    void Form_Load();
};

} // namespace tintwright::ui
