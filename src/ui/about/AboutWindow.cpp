#include "ui/about/AboutWindow.h"

#include "platform/SysInfo.h"
#include "ui/common/Message.h"
#include "ui/common/WindowStyle.h"

#include <QKeyEvent>
#include <QLabel>
#include <QWindow>

namespace tintwright::ui {
namespace {

// The window's places are given in twips, 15 to a pixel, rounded.
constexpr int twips(int value)
{
    return (value + 7) / 15;
}

constexpr QRect twipRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

// The client area, placed on the screen rather than where new windows go.
constexpr QRect clientArea = twipRect(2340, 1935, 5730, 3555);

const QColor lightGreen = rgb(0xC0FFC0);
const QColor buttonGreen = rgb(0x80FF80);

QLabel *addLabel(QWidget *window, const char *name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, window);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // No background of its own: the window's green shows through.
    label->setAutoFillBackground(false);
    return label;
}

void setBlackText(QLabel *label)
{
    QPalette black = label->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(black);
}

QWidget *addLine(QWidget *window, const char *name, const QRect &geometry, const QColor &colour)
{
    auto *line = new QWidget(window);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(geometry);
    setBackground(line, colour);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

CommandButton *addButton(QWidget *window, const char *name, const QString &text, const QRect &geometry)
{
    auto *button = new CommandButton(text, window);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFaceColour(buttonGreen);
    return button;
}

} // namespace

AboutWindow::AboutWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About Tintwright."));
    // A fixed dialog border: title bar and close box, nothing to minimise,
    // maximise or resize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(clientArea);
    setFixedSize(clientArea.size());
    setBackground(this, lightGreen);
    setProgramFont(this);

    QLabel *icon = addLabel(this, "picIcon", QString(), twipRect(240, 240, 540, 540));
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(programIcon().pixmap(32, 32));

    QLabel *title = addLabel(this, "lblTitle", QStringLiteral("Tintwright "), twipRect(1050, 240, 3885, 480));
    setBlackText(title);
    // The product name stands out, as its taller box intends.
    QFont large = programFont();
    large.setPixelSize(18);
    large.setBold(true);
    title->setFont(large);
    // Keeps the system's default text colour.
    addLabel(this, "lblVersion", QStringLiteral("Version " TINTWRIGHT_VERSION),
             twipRect(1050, 780, 3885, 225));
    QLabel *description =
        addLabel(this, "lblDescription",
                 QStringLiteral("This is a program that was created to create the Theme.txt "
                                "file for Orvane theme's. It includes an interactive hex table "
                                "so you can pinpoint exactly what color you want."),
                 twipRect(1050, 1125, 3885, 1170));
    description->setWordWrap(true);
    setBlackText(description);

    // An etched separator: grey, with a white line of 2 pixels just below.
    // A line stops one pixel short of its end point.
    addLine(this, "Line1_1", QRect(QPoint(twips(90), twips(2445)), QPoint(twips(5654) - 1, twips(2445))),
            rgb(0x808080));
    addLine(this, "Line1_0", QRect(QPoint(twips(105), twips(2460)), QPoint(twips(5654) - 1, twips(2460) + 1)),
            Qt::white);

    setBlackText(addLabel(this, "lblDisclaimer", QString(), twipRect(255, 2625, 3870, 825)));

    m_okButton = addButton(this, "cmdOK", QStringLiteral("OK"), twipRect(4245, 2625, 1260, 345));
    m_okButton->setDefault(true);
    CommandButton *systemInfo =
        addButton(this, "cmdSysInfo", QStringLiteral("&System Info..."), twipRect(4260, 3075, 1245, 345));
    connect(m_okButton, &QPushButton::clicked, this, &QWidget::close);
    connect(systemInfo, &QPushButton::clicked, this, &AboutWindow::startSystemInfo);
    m_okButton->setFocus();

    m_owner = new QWindow;
    m_owner->create();
    winId();
    windowHandle()->setTransientParent(m_owner);
}

AboutWindow::~AboutWindow()
{
    if (QWindow *handle = windowHandle())
        handle->setTransientParent(nullptr);
    delete m_owner;
}

void AboutWindow::startSystemInfo()
{
    if (!platform::startSysInfo())
        message(this, QString(), QStringLiteral("System Information Is Unavailable At This Time"));
}

void AboutWindow::keyPressEvent(QKeyEvent *event)
{
    // Esc from anywhere, and Enter that no focused button took, act as "OK".
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_okButton->click();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace tintwright::ui
