// Writing bytes to a file with the operating system's own calls, so that a
// failure carries the system's number and text, and so that a failed write
// leaves the file as it was. Plain C++ so that the Windows side builds
// without Qt. Paths are UTF-8.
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

// Makes a write past the process's file size limit (ulimit -f) fail with an
// error, which the writers above report and roll back, instead of ending the
// process. Call once, first thing in main(). Does nothing where there is no
// such limit.
void letOversizeWritesFail();

// The file's length in bytes, or the error that reading it gave.
std::optional<std::int64_t> fileLength(const std::string &path, OsError *error = nullptr);

} // namespace tintwright::platform
