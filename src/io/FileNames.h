// File names are matched without regard to letter case, as on the system the
// theme files come from. On a case-sensitive file system a name is resolved
// against its folder before it is used, by one rule for every reader and
// writer, so that what one writes is what the others read.
#pragma once

#include <QString>

namespace tintwright::io {

// The path to use for `path`: the path itself when that entry exists (the
// spelling the program writes wins); otherwise, of the entries in its folder
// whose names match case-blind, the first in byte order of the name
// (`THEME.TXT` before `theme.txt` for "Theme.txt"); the path itself when
// nothing matches. Only the last part of the path is matched.
QString resolveCaseBlind(const QString &path);

} // namespace tintwright::io
