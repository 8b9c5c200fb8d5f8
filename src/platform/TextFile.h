// Writing and reading the bytes of a file with the operating system's own
// calls, so that a failure carries the system's number and text, and so that
// a failed write leaves the file as it was. Plain C++ so that the Windows side
// builds without Qt. Paths are UTF-8.
#pragma once

#include "platform/OsError.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tintwright::platform {

// Appends `bytes` to the end of the file, creating it when missing. On
// failure the file is truncated back to the length it had (or removed when
// this call created it), released, and the error is returned.
std::optional<OsError> appendToFile(const std::string &path, const std::string &bytes);

// Makes the file hold exactly `bytes`, creating it when missing or replacing
// it whole. The bytes go to a new file beside it first, which then takes the
// name, so that a failed write leaves any previous file untouched and no
// temporary file behind.
std::optional<OsError> replaceFile(const std::string &path, const std::string &bytes);

// The file's length in bytes, or the error that reading it gave.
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

} // namespace tintwright::platform
