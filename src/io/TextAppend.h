// Appending a text line to a file: the text in the system's 8-bit encoding
// followed by CR LF, with the file left as it was when the write fails.
#pragma once

#include "platform/OsError.h"

#include <QString>

#include <optional>

namespace tintwright::io {

// Appends `text` + CR LF to the file (matched case-blind), creating it when
// missing. Returns the system's error when opening, writing or closing fails;
// the file then keeps exactly its previous content.
std::optional<platform::OsError> appendTextLine(const QString &fileName, const QString &text);

// The path as the platform layer expects it (UTF-8, native separators).
std::string nativePath(const QString &path);

// The text of a system error for showing to the user.
QString describe(const platform::OsError &error);

} // namespace tintwright::io
