#include "platform/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tintwright::platform {
namespace {

std::optional<OsError> writeAll(int fd, const std::string &bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t result = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (result >= 0)
            written += static_cast<std::size_t>(result);
        else if (errno != EINTR)
            return lastOsError();
    }
    return std::nullopt;
}

} // namespace

std::optional<OsError> appendToFile(const std::string &path, const std::string &bytes)
{
    // O_EXCL first, to know whether this call creates the file and so must
    // remove it again on failure.
    bool created = true;
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) {
        created = false;
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    }
    if (fd < 0)
        return lastOsError();

    struct stat before
    {
    };
    if (::fstat(fd, &before) != 0) {
        const OsError error = lastOsError();
        ::close(fd);
        return error;
    }

    std::optional<OsError> failure;
    std::size_t written = 0;
    while (!failure && written < bytes.size()) {
        const ssize_t result = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (result >= 0)
            written += static_cast<std::size_t>(result);
        else if (errno != EINTR)
            failure = lastOsError();
    }
    if (::close(fd) != 0 && !failure)
        failure = lastOsError();
    if (failure) {
        // Leave no cut-off text behind: the next append would follow it.
        if (created) {
            ::unlink(path.c_str());
        } else {
            // If even this fails, the write error is still the one to report.
            [[maybe_unused]] const int truncated = ::truncate(path.c_str(), before.st_size);
        }
        return failure;
    }
    return std::nullopt;
}

std::optional<OsError> replaceFile(const std::string &path, const std::string &bytes)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);

    // A hidden name of our own beside the target: rename() only replaces
    // atomically within one file system.
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = folder + ".~" + name + "." + std::to_string(::getpid()) + "." + std::to_string(attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt >= 100))
            return lastOsError();
    }

    std::optional<OsError> failure = writeAll(fd, bytes);
    if (!failure && ::fsync(fd) != 0)
        failure = lastOsError();
    if (::close(fd) != 0 && !failure)
        failure = lastOsError();
    if (!failure && ::rename(temporary.c_str(), path.c_str()) != 0)
        failure = lastOsError();
    if (failure)
        ::unlink(temporary.c_str());
    return failure;
}

std::optional<std::int64_t> fileLength(const std::string &path, OsError *error)
{
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0) {
        if (error)
            *error = lastOsError();
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) {
        if (error)
            *error = {EISDIR, osErrorText(EISDIR)};
        return std::nullopt;
    }
    return static_cast<std::int64_t>(info.st_size);
}

FileContent readWholeFile(const std::string &path, std::int64_t maxBytes)
{
    FileContent content;
    // False, with the outcome set, for anything but a regular file within the
    // limit.
    const auto readable = [&content, maxBytes](const struct stat &info) {
        if (S_ISDIR(info.st_mode))
            content.outcome = FileContent::Outcome::Folder;
        else if (!S_ISREG(info.st_mode))
            content.outcome = FileContent::Outcome::NotAFile;
        else if (info.st_size > maxBytes)
            content.outcome = FileContent::Outcome::TooLarge;
        else
            return true;
        content.length = static_cast<std::int64_t>(info.st_size);
        return false;
    };

    // Looked at before opening: opening a device can have effects of its own.
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0) {
        content.error = lastOsError();
        return content;
    }
    if (!readable(info))
        return content;
    // Non-blocking, in case a pipe took the name in the meantime.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        content.error = lastOsError();
        return content;
    }
    if (::fstat(fd, &info) != 0) {
        content.error = lastOsError();
        ::close(fd);
        return content;
    }
    if (!readable(info)) {
        ::close(fd);
        return content;
    }

    // Read to the end rather than trusting the length: the kernel's own files
    // say 0, and a file may grow meanwhile. One byte past the limit tells a
    // file that grew too large.
    const std::size_t limit = static_cast<std::size_t>(maxBytes) + 1;
    std::string bytes(std::min(limit, static_cast<std::size_t>(info.st_size) + 1), '\0');
    std::size_t used = 0;
    std::optional<OsError> failure;
    while (!failure) {
        if (used == bytes.size()) {
            if (used >= limit)
                break;
            bytes.resize(std::min(limit, std::max<std::size_t>(used * 2, 65536)));
        }
        const ssize_t result = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (result > 0)
            used += static_cast<std::size_t>(result);
        else if (result == 0)
            break;
        else if (errno != EINTR)
            failure = lastOsError();
    }
    ::close(fd);
    if (failure) {
        content.error = *failure;
    } else if (used >= limit) {
        content.outcome = FileContent::Outcome::TooLarge;
        content.length = static_cast<std::int64_t>(used);
    } else {
        bytes.resize(used);
        content.outcome = FileContent::Outcome::Read;
        content.bytes = std::move(bytes);
    }
    return content;
}

} // namespace tintwright::platform
