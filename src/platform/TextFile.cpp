#include "platform/TextFile.h"

namespace tintwright::platform {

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
