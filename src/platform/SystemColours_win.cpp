/*
 * Reads each colour with GetSysColor and unpacks its red, green and blue bytes into an opaque
 * QColor.
 */
#include "platform/SystemColours.h"

#include <windows.h>

namespace tintwright::platform {
namespace {

QColor systemColour(int index)
{
    const DWORD value = GetSysColor(index);
    return QColor(GetRValue(value), GetGValue(value), GetBValue(value));
}

} // namespace

QColor activeBorderColour()
{
    return systemColour(COLOR_ACTIVEBORDER);
}

QColor windowColour()
{
    return systemColour(COLOR_WINDOW);
}

QColor windowBorderGreyColour()
{
    return systemColour(COLOR_INACTIVEBORDER);
}

} // namespace tintwright::platform
