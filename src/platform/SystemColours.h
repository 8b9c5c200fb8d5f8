// The system colours that the windows paint with: the system's own values on
// Windows, the matching roles of the Qt palette elsewhere.
#pragma once

#include <QColor>

namespace tintwright::platform {

// Face of active window borders: the editor's and theme text window's
// background and the colour finder's graphical buttons.
QColor activeBorderColour();

// Background of text boxes.
QColor windowColour();

// The grey of inactive window borders: the second chooser page.
QColor windowBorderGreyColour();

} // namespace tintwright::platform
