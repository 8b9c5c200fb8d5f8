#include "ui/themetext/ThemeTextWindow.h"

#include "platform/SystemColours.h"
#include "theme/ThemeText.h"
#include "ui/common/Message.h"
#include "ui/common/TextFileSaver.h"
#include "ui/common/WindowStyle.h"
#include "ui/themetext/ThemeTextBox.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>

namespace tintwright::ui {
namespace {

constexpr QSize clientSize(450, 458);
constexpr QRect labelGeometry(168, 8, 57, 17);
constexpr QRect buttonGeometry(384, 8, 57, 17);
constexpr QRect textGeometry(7, 32, 433, 409);

constexpr int enterKeyCode = 13;

const QString lineEnd = QStringLiteral("\r\n");
const QString lineFeed = QStringLiteral("\n");

} // namespace

ThemeTextWindow::ThemeTextWindow(const theme::ThemeModel &theme, QWidget *parent)
    : QMainWindow(parent)
    , m_theme(theme)
{
    setObjectName(QStringLiteral("Compile"));
    setWindowTitle(QStringLiteral("Compile Theme."));
    setFixedSingleBorder(this);

    QWidget *client = setUpClientArea(this, platform::activeBorderColour());

    auto *fileName = new QLabel(QStringLiteral("Theme.txt"), client);
    fileName->setObjectName(QStringLiteral("TNHL"));
    fileName->setGeometry(labelGeometry);
    setBackground(fileName, platform::activeBorderColour());

    m_compileButton = new CommandButton(QStringLiteral("Compile."), client);
    m_compileButton->setObjectName(QStringLiteral("Go"));
    m_compileButton->setGeometry(buttonGeometry);
    connect(m_compileButton, &QPushButton::clicked, this, &ThemeTextWindow::compile);

    m_text = new ThemeTextBox(client);
    m_text->setObjectName(QStringLiteral("C"));
    m_text->setGeometry(textGeometry);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette lightGrey = m_text->palette();
    lightGrey.setColor(QPalette::Base, rgb(0xE0E0E0));
    m_text->setPalette(lightGrey);
    // Tab moves on to "Compile.", as in every other box of the program.
    m_text->setTabChangesFocus(true);
    m_text->hide();

    // The label takes no focus; the text comes before "Compile.".
    QWidget::setTabOrder(m_text, m_compileButton);
    m_compileButton->setFocus();

    buildMenus();
    fixClientSize(this, clientSize);
}

void ThemeTextWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("File"));
    auto addItem = [this, file](const char *name, const QString &text, void (ThemeTextWindow::*handler)()) {
        auto *item = new QAction(text, this);
        item->setObjectName(QString::fromLatin1(name));
        file->addAction(item);
        connect(item, &QAction::triggered, this, handler);
        return item;
    };
    addItem("FlSave", QStringLiteral("Create Theme"), &ThemeTextWindow::createTheme);
    m_previewItem =
        addItem("SPP", QStringLiteral("Startup Pic Preview"), &ThemeTextWindow::previewStartupPicture);
    // Enabled once a startup picture has been written in this run.
    m_previewItem->setEnabled(false);
    addItem("exit", QStringLiteral("Exit"), &ThemeTextWindow::exitProgram);
    // The theme's values, although the editor is hidden by now.
    addItem("TPV", QStringLiteral("Theme &Preview"), &ThemeTextWindow::openThemePreview);
}

QString ThemeTextWindow::themeText() const
{
    return m_text->fileText();
}

void ThemeTextWindow::fillThemeText(const QString &versionText)
{
    QString text = theme::assembleThemeText(versionText, m_theme.values());
    text.replace(lineEnd, lineFeed);
    m_text->setText(text);
}

void ThemeTextWindow::compile()
{
    m_text->show();
    // For good: nothing shows the button again. Hiding it while it has the
    // focus hands the focus on to C.
    m_compileButton->hide();
    fillThemeText(QStringLiteral("1.0"));
}

void ThemeTextWindow::windowKeyDown(int keyCode, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(shift); // Enter with Shift, Ctrl or Alt is still Enter.
    if (keyCode != enterKeyCode)
        return;
    m_text->show();
    fillThemeText(QStringLiteral("1.2"));
}

void ThemeTextWindow::keyPressEvent(QKeyEvent *event)
{
    // Only keys that no control took get here: a focused "Compile." presses itself on
    // Enter and the text box starts a new line.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    windowKeyDown(enter ? enterKeyCode : event->key(), event->modifiers());
    QMainWindow::keyPressEvent(event);
}

void ThemeTextWindow::createTheme()
{
    if (saveTextFile(themeText(), QStringLiteral("Theme.txt"), this))
        message(this, QStringLiteral("File Saved"),
                QStringLiteral("Theme Was saved as Theme.txt in the same folder as this program. "
                               "Thanks for using this Tintwright."));
}

void ThemeTextWindow::enableStartupPicturePreview()
{
    m_previewItem->setEnabled(true);
}

void ThemeTextWindow::previewStartupPicture()
{
    Q_EMIT startupPicturePreviewRequested();
}

void ThemeTextWindow::exitProgram()
{
    Q_EMIT endRequested();
}

void ThemeTextWindow::openThemePreview()
{
    Q_EMIT themePreviewRequested();
}

void ThemeTextWindow::askToQuit()
{
    if (askQuit(this))
        Q_EMIT endRequested();
}

void ThemeTextWindow::closeEvent(QCloseEvent *event)
{
    askToQuit();
    // Either the process is ending, without closing windows one by one, or
    // the user refused: the window stays as it was, text included.
    event->ignore();
}

} // namespace tintwright::ui
