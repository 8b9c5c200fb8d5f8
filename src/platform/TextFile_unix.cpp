#include "platform/TextFile.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

void letOversizeWritesFail()
{
    // By default SIGXFSZ ends the process; ignored, the write returns EFBIG.
    // Programs started from here inherit this, so that they too fail with an
    // error they can report instead of vanishing.
    std::signal(SIGXFSZ, SIG_IGN);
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

} // namespace tintwright::platform
