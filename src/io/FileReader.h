// Reading a whole file that the user opens: its bytes, or the words that tell
// the user why it cannot be opened.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <string_view>
#include <variant>

namespace tintwright::io {

// The most a file to open may hold: far beyond any theme file, and small
// enough to read in a moment.
inline constexpr qint64 maxOpenedFileBytes = qint64(64) * 1024 * 1024;

// Why a file could not be read, as the text of an Error box.
struct ReadFailure
{
    QString text;
};

// The bytes of the named file (matched case-blind), which must be a regular
// file of at most `maxBytes` bytes, or why they cannot be had.
std::variant<QByteArray, ReadFailure> readWholeFile(const QString &fileName,
                                                    qint64 maxBytes = maxOpenedFileBytes);

// Reads the named file (matched case-blind), a regular file of any length,
// from start to end, handing `visit` one piece after another until it
// returns false; or says why it cannot be read.
std::optional<ReadFailure> readInPieces(const QString &fileName,
                                        const std::function<bool(std::string_view)> &visit);

// The words of a file that is too large: "Cannot open "NAME": at BYTES bytes
// it is larger than the MiB MiB a theme file may hold."
ReadFailure tooLargeFailure(const QString &fileName, qint64 bytes, qint64 maxBytes);

} // namespace tintwright::io
