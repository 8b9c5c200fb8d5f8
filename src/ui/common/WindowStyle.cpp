#include "ui/common/WindowStyle.h"

#include <QLayout>
#include <QMainWindow>
#include <QPalette>

namespace tintwright::ui {

QIcon programIcon()
{
    static const QIcon icon(QStringLiteral(":/assets/icon.png"));
    return icon;
}

void setFixedSingleBorder(QWidget *window)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
    window->setWindowIcon(programIcon());
}

void fixClientSize(QMainWindow *window, QSize size)
{
    window->centralWidget()->setFixedSize(size);
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void setProgramFont(QWidget *widget)
{
    QFont small = widget->font();
    small.setPixelSize(11);
    widget->setFont(small);
}

QWidget *setUpClientArea(QMainWindow *window, const QColor &background)
{
    auto *client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    setProgramFont(client);
    setBackground(client, background);
    window->setCentralWidget(client);
    return client;
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette background = widget->palette();
    background.setColor(QPalette::Window, colour);
    widget->setPalette(background);
    widget->setAutoFillBackground(true);
}

QColor rgb(unsigned int rrggbb)
{
    return QColor::fromRgb(static_cast<QRgb>(rrggbb));
}

} // namespace tintwright::ui
