#include "platform/SystemColours.h"

#include <QApplication>
#include <QPalette>

namespace tintwright::platform {

QColor activeBorderColour()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Window);
}

QColor windowColour()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}

QColor windowBorderGreyColour()
{
    return QApplication::palette().color(QPalette::Inactive, QPalette::Window);
}

} // namespace tintwright::platform
