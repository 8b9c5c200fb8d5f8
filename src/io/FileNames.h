// File names are matched without regard to letter case, as on the system the
// theme files come from. On a case-sensitive file system a name is resolved
// against its folder before it is used.
#pragma once

#include <QString>

namespace tintwright::io {

// The path to use for `path`: the path itself when that entry exists or when
// its folder holds no entry of the same name in another letter case (or more
// than one); otherwise the one entry that matches case-blind (`theme.txt` for
// "Theme.txt"). Only the last part of the path is matched.
QString resolveCaseBlind(const QString &path);

} // namespace tintwright::io
