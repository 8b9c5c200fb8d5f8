// Writing a picture as a Windows bitmap file: 24 bits per pixel, whatever the
// file's name says, so that every colour comes out as it was shown.
#pragma once

#include "platform/OsError.h"

#include <QString>

#include <optional>

class QImage;

namespace tintwright::io {

// Writes `image` as a 24-bit BMP to the file (matched case-blind), replacing
// any file of that name whole. Returns the system's error when the file
// cannot be written; an existing file then keeps its previous content.
std::optional<platform::OsError> writeBitmap(const QString &fileName, const QImage &image);

} // namespace tintwright::io
