// Reading a file that the user opens, a piece at a time, or the words that
// tell the user why it cannot be opened.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string_view>

namespace tintwright::io {

// The most a theme in a file to open may hold: far beyond any theme, and
// small enough to read in a moment.
inline constexpr qint64 maxOpenedFileBytes = qint64(64) * 1024 * 1024;

// Why a file could not be read, as the text of an Error box.
struct ReadFailure
{
    QString text;
};

// Reads the named file (matched case-blind), a regular file of any length,
// from start to end, handing `visit` one piece after another until it
// returns false; or says why it cannot be read.
std::optional<ReadFailure> readInPieces(const QString &fileName,
                                        const std::function<bool(std::string_view)> &visit);

// The words of a file that is too large: "Cannot open "NAME": at BYTES bytes
// it is larger than the MiB MiB a theme file may hold."
ReadFailure tooLargeFailure(const QString &fileName, qint64 bytes, qint64 maxBytes);

// The words of a file of several themes whose last, from line `line` on, is
// larger than `maxBytes`.
ReadFailure lastThemeTooLargeFailure(const QString &fileName, int line, qint64 maxBytes);

} // namespace tintwright::io
