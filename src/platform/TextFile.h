// Writing and reading files with the operating system's own calls, so that
// a failure carries the system's number and text, and so that a failed write
// leaves the file as it was. Only regular files are written or read: a
// device, pipe or socket under the name is refused before anything waits on
// it. A file or folder without write permission is respected, as its write
// bits say, even by a process that could write past them (root). Plain C++
// so that the Windows side builds without Qt. Paths are UTF-8.
#pragma once

#include "platform/OsError.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tintwright::platform {

// Appends `bytes` to the end of the file, creating it when missing. On
// failure the file is truncated back to the length it had (or removed when
// this call created it), released, and the error is returned. Any number of
// processes may append to one file at once: each append and its rollback
// take turns, so none cuts another's text.
std::optional<OsError> appendToFile(const std::string &path, const std::string &bytes);

// Makes the file hold exactly `bytes`, creating it when missing or replacing
// it whole. The bytes go to a new file beside it first, which then takes the
// name, so that a failed write leaves any previous file untouched and no
// temporary file behind. When the folder takes no new file but the existing
// file may be written, the file is overwritten in place instead.
std::optional<OsError> replaceFile(const std::string &path, const std::string &bytes);

// Makes the existing file hold exactly `bytes`, written in place: the file
// keeps its identity, owner and mode. When writing fails part way, its old
// bytes are put back. A symbolic link (or, on Windows, any reparse point) under
// the name is refused, never written through.
std::optional<OsError> overwriteFile(const std::string &path, const std::string &bytes);

// The whole content of a regular file of at most `maxBytes` bytes. Anything
// else under the name, or a longer file, is refused before a byte is read.
std::optional<std::string> readRegularFile(const std::string &path, std::int64_t maxBytes,
                                           OsError *error = nullptr);

// Makes a write past the process's file size limit (ulimit -f) fail with an
// error, which the writers above report and roll back, instead of ending the
// process. Call once, first thing in main(). Does nothing where there is no
// such limit.
void letOversizeWritesFail();

// Makes SIGTERM, SIGINT and SIGHUP that arrive while appendToFile() writes
// or rolls back take effect right after it, so that a logout leaves the file
// whole or as it was; at any other time they end the process as before.
// Call once, first thing in main(). Does nothing where there are no such
// signals.
void letTerminationWaitForWrites();

// The length in bytes of a regular file, or the error that reading it gave.
std::optional<std::int64_t> fileLength(const std::string &path, OsError *error = nullptr);

// The whole of a file, read only when it is a regular file of at most
// `maxBytes` bytes: a folder, a device or a pipe is never opened for reading,
// so that nothing waits for a writer or reads without end.
struct FileContent
{
    enum class Outcome { Read, Failed, Folder, NotAFile, TooLarge };
    Outcome outcome = Outcome::Failed;
    std::string bytes;       // Read
    OsError error;           // Failed
    std::int64_t length = 0; // TooLarge: the length found
};
FileContent readWholeFile(const std::string &path, std::int64_t maxBytes);

// A regular file, read from start to end a piece at a time: `visit` gets
// each piece in turn (at most 1 MiB) and may stop the reading by returning
// false. Refuses what readWholeFile() refuses; the length only when
// `maxBytes` is not negative, and only as the file is when opened. The
// outcome's bytes stay empty.
FileContent readFileInPieces(const std::string &path, const std::function<bool(std::string_view)> &visit,
                             std::int64_t maxBytes = -1);

// The refusals that the system has no error of its own for, each with the
// system's number nearest in meaning and a plain description.
OsError folderError();
OsError notRegularFileError();
OsError fileTooLargeError();
OsError symbolicLinkError();

} // namespace tintwright::platform
