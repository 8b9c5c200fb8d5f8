// The theme text: the 47 theme values in catalogue order with their key
// prefixes, framed by the fixed header, separators and section comments, as
// 68 lines each ended by CR LF.
#pragma once

#include "theme/ThemeCatalogue.h"

#include <QString>

#include <array>

namespace tintwright::theme {

// One value per catalogue entry, in text order, exactly as the controls hold
// them.
using ThemeValues = std::array<QString, ThemeCatalogue::fieldCount>;

// The theme text for these values; `versionText` goes into the second header
// line. Values are written unchanged after their key prefixes.
QString assembleThemeText(const QString &versionText, const ThemeValues &values);

} // namespace tintwright::theme
