#include "ui/themetext/ThemeTextWindow.h"

#include "app/App.h"
#include "app/Message.h"
#include "app/Windows.h"
#include "io/TextFileSaver.h"
#include "platform/SystemColours.h"
#include "theme/ThemeText.h"
#include "ui/common/WindowStyle.h"
#include "ui/packager/PackagerWindow.h"
#include "ui/startup/SplashPreview.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>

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

ThemeTextWindow::ThemeTextWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Compile"));
    setWindowTitle(QStringLiteral("Compile Theme."));
    setFixedSingleBorder(this);

    QWidget *client = setUpClientArea(this, platform::activeBorderColour());

    TNHL = new QLabel(QStringLiteral("Theme.txt"), client);
    TNHL->setObjectName(QStringLiteral("TNHL"));
    TNHL->setGeometry(labelGeometry);
    setBackground(TNHL, platform::activeBorderColour());

    Go = new CommandButton(QStringLiteral("Compile."), client);
    Go->setObjectName(QStringLiteral("Go"));
    Go->setGeometry(buttonGeometry);
    connect(Go, &QPushButton::clicked, this, &ThemeTextWindow::Go_Click);

    C = new QPlainTextEdit(client);
    C->setObjectName(QStringLiteral("C"));
    C->setGeometry(textGeometry);
    C->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    C->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette lightGrey = C->palette();
    lightGrey.setColor(QPalette::Base, rgb(0xE0E0E0));
    C->setPalette(lightGrey);
    // Tab moves on to Go, as in every other box of the program.
    C->setTabChangesFocus(true);
    C->hide();

    // The label takes no focus; C comes before Go.
    QWidget::setTabOrder(C, Go);
    Go->setFocus();

    buildMenus();
    fixClientSize(this, clientSize);
    Form_Load();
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
    FlSave = addItem("FlSave", QStringLiteral("Create Theme"), &ThemeTextWindow::FlSave_Click);
    SPP = addItem("SPP", QStringLiteral("Startup Pic Preview"), &ThemeTextWindow::SPP_Click);
    // Enabled once a startup picture has been written in this run.
    SPP->setEnabled(false);
    exit = addItem("exit", QStringLiteral("Exit"), &ThemeTextWindow::exit_Click);
}

void ThemeTextWindow::Form_Load()
{
    app::show<PackagerWindow>();
}

QString ThemeTextWindow::themeText() const
{
    // The text box keeps bare line feeds; files get CR LF.
    QString text = C->toPlainText();
    text.replace(lineFeed, lineEnd);
    return text;
}

void ThemeTextWindow::fillThemeText(const QString &versionText)
{
    QString text = theme::buildThemeText(versionText);
    text.replace(lineEnd, lineFeed);
    C->setPlainText(text);
}

void ThemeTextWindow::Go_Click()
{
    C->show();
    // For good: nothing shows the button again. Hiding it while it has the
    // focus hands the focus on to C.
    Go->hide();
    fillThemeText(QStringLiteral("1.0"));
}

void ThemeTextWindow::Form_KeyDown(int keyCode, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(shift); // Enter with Shift, Ctrl or Alt is still Enter.
    if (keyCode != enterKeyCode)
        return;
    C->show();
    fillThemeText(QStringLiteral("1.2"));
}

void ThemeTextWindow::keyPressEvent(QKeyEvent *event)
{
    // Only keys that no control took get here: a focused Go presses itself on
    // Enter and C starts a new line.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    Form_KeyDown(enter ? enterKeyCode : event->key(), event->modifiers());
    QMainWindow::keyPressEvent(event);
}

void ThemeTextWindow::FlSave_Click()
{
    if (io::SaveTextFile(themeText(), QStringLiteral("Theme.txt"), this))
        app::message(this, QStringLiteral("File Saved"),
                     QStringLiteral("Theme Was saved as Theme.txt in the same folder as this program. "
                                    "Thanks for using this Tintwright."));
}

void ThemeTextWindow::SPP_Click()
{
    app::show<SplashPreview>()->loadSplash();
}

void ThemeTextWindow::exit_Click()
{
    app::endProcess();
}

void ThemeTextWindow::Form_Unload()
{
    if (app::askQuit(this))
        app::endProcess();
}

void ThemeTextWindow::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    // Either the process is ending, without closing windows one by one, or
    // the user refused: the window stays as it was, text included.
    event->ignore();
}

} // namespace tintwright::ui
