// File names between the system and the program's strings. On Unix a name is
// any bytes, not always UTF-8; such a name still has to reach the system
// unchanged. Each byte that is not part of valid UTF-8 is held in the string
// as one lone surrogate, U+DC80 to U+DCFF, shown as U+FFFD and turned back
// into the same byte on the way out.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tintwright::io {

// A name or path as the system gives it (UTF-8 on Windows).
QString fromNativeName(std::string_view bytes);

// The bytes of a name or path from fromNativeName, or of any other string,
// for the system: UTF-8 with the held bytes put back.
std::string toNativeName(const QString &name);

// The name as the user sees it: every held byte shown as U+FFFD.
QString shownName(const QString &name);

} // namespace tintwright::io
