// Appending a text line to a file: the text in the theme files' 8-bit code
// page followed by CR LF, with the file left as it was when that fails.
#pragma once

#include "io/FileEncoding.h"
#include "platform/OsError.h"

#include <QString>

#include <optional>
#include <variant>

namespace tintwright::io {

// Why a line was not appended: the system's error, or a character that the
// code page cannot hold (then nothing was written at all).
using AppendFailure = std::variant<platform::OsError, Unencodable>;

// Appends `text` + CR LF to the file (matched case-blind), creating it when
// missing. On failure the file keeps exactly its previous content (and a file
// that was missing is not created).
std::optional<AppendFailure> appendTextLine(const QString &fileName, const QString &text);

// The path as the platform layer expects it (UTF-8, native separators).
std::string nativePath(const QString &path);

// The text of a system error for showing to the user.
QString describe(const platform::OsError &error);

// The user's words for either kind of failure.
QString describe(const AppendFailure &failure);

} // namespace tintwright::io
