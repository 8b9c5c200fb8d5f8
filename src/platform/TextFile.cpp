#include "platform/TextFile.h"

#include <utility>

namespace tintwright::platform {

FileContent readWholeFile(const std::string &path, std::int64_t maxBytes)
{
    // Read to the end rather than trusting the length: the kernel's own files
    // say 0, and a file may grow meanwhile. One byte past the limit tells a
    // file that grew too large.
    std::string bytes;
    FileContent content = readFileInPieces(
        path,
        [&bytes, maxBytes](std::string_view piece) {
            const std::size_t room = static_cast<std::size_t>(maxBytes) + 1 - bytes.size();
            bytes.append(piece.substr(0, room));
            return piece.size() < room;
        },
        maxBytes);
    if (content.outcome != FileContent::Outcome::Read)
        return content;
    if (static_cast<std::int64_t>(bytes.size()) > maxBytes) {
        content.outcome = FileContent::Outcome::TooLarge;
        content.length = static_cast<std::int64_t>(bytes.size());
    } else {
        content.bytes = std::move(bytes);
    }
    return content;
}

std::optional<std::string> readRegularFile(const std::string &path, std::int64_t maxBytes, OsError *error)
{
    FileContent content = readWholeFile(path, maxBytes);
    OsError reason;
    switch (content.outcome) {
    case FileContent::Outcome::Read:
        return std::move(content.bytes);
    case FileContent::Outcome::Failed:
        reason = content.error;
        break;
    case FileContent::Outcome::Folder:
        reason = folderError();
        break;
    case FileContent::Outcome::NotAFile:
        reason = notRegularFileError();
        break;
    case FileContent::Outcome::TooLarge:
        reason = fileTooLargeError();
        break;
    }
    if (error)
        *error = reason;
    return std::nullopt;
}

} // namespace tintwright::platform
