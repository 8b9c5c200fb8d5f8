// Writing pictures to files through the program's own file writer, so that a
// failure carries the system's reason and the file rules hold: regular files
// only, write bits respected even by root, an existing file left as it was
// when writing fails.
#pragma once

#include "platform/OsError.h"

#include <QString>

#include <optional>

class QImage;

namespace tintwright::io {

// Writes `image` as a 24-bit BMP (whatever the file's name says, so that
// every colour comes out as it was shown) to the file (matched case-blind),
// replacing any file of that name whole. Returns the system's error when the
// file cannot be written; an existing file then keeps its previous content.
std::optional<platform::OsError> writeBitmap(const QString &fileName, const QImage &image);

// Writes `image` as PNG to exactly `fileName`, replacing any file of that
// name whole, by the same rules as writeBitmap.
std::optional<platform::OsError> writePng(const QString &fileName, const QImage &image);

} // namespace tintwright::io
