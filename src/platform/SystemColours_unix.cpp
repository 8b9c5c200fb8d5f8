/*
 * Takes the colours from the application's Qt palette: active Window for borders, active Base for
 * text boxes, and inactive Window for the grey.
 */
#include "platform/SystemColours.h"

#include <QGuiApplication>
#include <QPalette>

namespace tintwright::platform {

QColor activeBorderColour()
{
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Window);
}

QColor windowColour()
{
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
}

QColor windowBorderGreyColour()
{
    return QGuiApplication::palette().color(QPalette::Inactive, QPalette::Window);
}

} // namespace tintwright::platform
