// Saving a text to a named file by appending it, and the check that the file
// is there. Failures are returned; the windows show them.
#pragma once

#include "io/TextAppend.h"

#include <QString>

#include <optional>
#include <variant>

namespace tintwright::io {

// A save that went through without error but left no file behind.
struct FileMissing
{
};

using SaveFailure = std::variant<platform::OsError, Unencodable, FileMissing>;

// Appends `text` + CR LF, in the theme files' 8-bit code page, to the file
// (matched case-blind; created when missing). Returns nothing when the file
// was written and is there afterwards. On failure (a character the code page
// cannot hold included) the file keeps its previous content.
std::optional<SaveFailure> saveText(const QString &text, const QString &fileName);

// True when the length of the named file (matched case-blind) can be read.
bool fileExists(const QString &fileName);

} // namespace tintwright::io
