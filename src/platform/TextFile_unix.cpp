#include "platform/TextFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tintwright::platform {
namespace {

OsError errorOf(int number)
{
    return {number, osErrorText(number)};
}

// Termination signals that arrive during a write: noted, and acted on once
// the write is done. Any thread may take the signal.
constexpr int terminationSignals[] = {SIGTERM, SIGINT, SIGHUP};
std::atomic<int> writesUnderWay{0};
std::atomic<int> deferredSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "used in a signal handler");

// Ends the process the way the signal would have.
void endWith(int number)
{
    std::signal(number, SIG_DFL);
    ::raise(number);
}

extern "C" void onTermination(int number)
{
    if (writesUnderWay.load() > 0)
        deferredSignal.store(number);
    else
        endWith(number);
}

// While one lives, termination signals wait (once letTerminationWaitForWrites()
// has run).
class TerminationDeferred
{
public:
    TerminationDeferred() { ++writesUnderWay; }
    ~TerminationDeferred()
    {
        if (--writesUnderWay == 0) {
            if (const int number = deferredSignal.exchange(0))
                endWith(number);
        }
    }
    TerminationDeferred(const TerminationDeferred &) = delete;
    TerminationDeferred &operator=(const TerminationDeferred &) = delete;
};

// Writes all of `bytes` at `offset`, or at the end of the file (O_APPEND)
// when `offset` is negative.
std::optional<OsError> writeAll(int fd, const std::string &bytes, off_t offset = -1)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const char *from = bytes.data() + written;
        const std::size_t count = bytes.size() - written;
        const ssize_t result = offset < 0 ? ::write(fd, from, count)
                                          : ::pwrite(fd, from, count, offset + static_cast<off_t>(written));
        if (result >= 0)
            written += static_cast<std::size_t>(result);
        else if (errno != EINTR)
            return lastOsError();
    }
    return std::nullopt;
}

// Reads up to `count` bytes from `offset` on, fewer at the end of the file.
std::optional<OsError> readAll(int fd, std::string &bytes, std::size_t count, off_t offset)
{
    bytes.assign(count, '\0');
    std::size_t done = 0;
    while (done < count) {
        const ssize_t result =
            ::pread(fd, bytes.data() + done, count - done, offset + static_cast<off_t>(done));
        if (result == 0)
            break;
        if (result > 0)
            done += static_cast<std::size_t>(result);
        else if (errno != EINTR)
            return lastOsError();
    }
    bytes.resize(done);
    return std::nullopt;
}

// Write permission as the write bits give it. Root may write past them, but
// a file or folder that the user made read-only is respected all the same.
bool writableByBits(const std::string &path, const struct stat &info)
{
    if (::geteuid() == 0)
        return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// What may be done to an existing entry before it is opened for writing: an
// error for a folder, for anything but a regular file, and for a file
// without write bits. Nothing for a missing entry; the system's error when
// it cannot be looked at.
std::optional<OsError> checkWritable(const std::string &path, bool &exists)
{
    struct stat info
    {
    };
    exists = ::stat(path.c_str(), &info) == 0;
    if (!exists)
        return errno == ENOENT ? std::nullopt : std::optional<OsError>(lastOsError());
    if (S_ISDIR(info.st_mode))
        return errorOf(EISDIR);
    if (!S_ISREG(info.st_mode))
        return notRegularFileError();
    if (!writableByBits(path, info))
        return errorOf(EACCES);
    return std::nullopt;
}

// False when the folder of `path` exists and its write bits refuse new
// files. A folder that cannot be looked at is left to the call that creates
// the file, which reports why.
bool folderTakesNewFiles(const std::string &path)
{
    const std::string folder = folderOf(path);
    struct stat info
    {
    };
    return ::stat(folder.c_str(), &info) != 0 || writableByBits(folder, info);
}

// Opens without waiting (a FIFO that slipped in after the checks would
// block an ordinary open) and makes sure that what was opened is a regular
// file; the descriptor is blocking again afterwards.
int openRegular(const std::string &path, int flags, mode_t mode, OsError &error)
{
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) {
        error = lastOsError();
        return -1;
    }
    struct stat info
    {
    };
    const bool looked = ::fstat(fd, &info) == 0;
    if (!looked || !S_ISREG(info.st_mode)) {
        if (!looked)
            error = lastOsError();
        else
            error = S_ISDIR(info.st_mode) ? errorOf(EISDIR) : notRegularFileError();
        ::close(fd);
        return -1;
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status != -1)
        ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    return fd;
}

// Opens a regular file for reading, at most `maxBytes` long unless that is
// negative; `info` describes it. Otherwise -1, with the outcome (and the
// error) in `content`.
int openForReading(const std::string &path, std::int64_t maxBytes, FileContent &content, struct stat &info)
{
    const auto readable = [&content, maxBytes](const struct stat &found) {
        if (S_ISDIR(found.st_mode))
            content.outcome = FileContent::Outcome::Folder;
        else if (!S_ISREG(found.st_mode))
            content.outcome = FileContent::Outcome::NotAFile;
        else if (maxBytes >= 0 && found.st_size > maxBytes)
            content.outcome = FileContent::Outcome::TooLarge;
        else
            return true;
        content.length = static_cast<std::int64_t>(found.st_size);
        return false;
    };
    // Looked at before opening: opening a device can have effects of its own.
    if (::stat(path.c_str(), &info) != 0) {
        content.error = lastOsError();
        return -1;
    }
    if (!readable(info))
        return -1;
    // Non-blocking, in case a pipe took the name in the meantime.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        content.error = lastOsError();
        return -1;
    }
    if (::fstat(fd, &info) != 0) {
        content.error = lastOsError();
        ::close(fd);
        return -1;
    }
    if (!readable(info)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

std::optional<OsError> appendToFile(const std::string &path, const std::string &bytes)
{
    bool exists = false;
    if (auto refused = checkWritable(path, exists))
        return refused;
    if (!exists && !folderTakesNewFiles(path))
        return errorOf(EACCES);

    // A termination signal waits until the append or its rollback is done:
    // the file is then whole or as it was.
    const TerminationDeferred deferred;
    // Other instances may append to the same file at the same time, and any
    // of them may fail and roll back: each append and its rollback hold the
    // file's lock, so that no rollback cuts another's text.
    for (int attempt = 0;; ++attempt) {
        // O_EXCL first, to know whether this call creates the file and so
        // must remove it again on failure.
        OsError openError;
        bool created = true;
        int fd = openRegular(path, O_WRONLY | O_APPEND | O_CREAT | O_EXCL, 0666, openError);
        if (fd < 0 && openError.number == EEXIST) {
            created = false;
            fd = openRegular(path, O_WRONLY | O_APPEND, 0, openError);
        }
        if (fd < 0)
            return openError;

        int locked;
        do
            locked = ::flock(fd, LOCK_EX);
        while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            const OsError error = lastOsError();
            ::close(fd);
            if (created)
                ::unlink(path.c_str());
            return error;
        }
        // A writer that created the file and failed has removed it while
        // this one waited: appending to the removed file would lose the text.
        struct stat held
        {
        };
        struct stat named
        {
        };
        if (::fstat(fd, &held) != 0) {
            const OsError error = lastOsError();
            ::close(fd);
            return error;
        }
        if (::stat(path.c_str(), &named) != 0 || named.st_dev != held.st_dev || named.st_ino != held.st_ino) {
            ::close(fd);
            if (attempt < 100)
                continue;
            return errorOf(ENOENT);
        }

        std::optional<OsError> failure = writeAll(fd, bytes);
        if (failure) {
            // Leave no cut-off text behind: the next append would follow it.
            // Still under the lock, so nobody has appended since. If even
            // this fails, the write error is still the one to report.
            if (created) {
                ::unlink(path.c_str());
            } else {
                [[maybe_unused]] const int truncated = ::ftruncate(fd, held.st_size);
            }
            ::close(fd);
            return failure;
        }
        if (::close(fd) != 0) {
            // Written, but the system reports the write lost at the end (a
            // network file system, say). Without the lock nothing can be
            // cut safely any more; a file of its own can still go.
            const OsError error = lastOsError();
            if (created)
                ::unlink(path.c_str());
            return error;
        }
        return std::nullopt;
    }
}

std::optional<OsError> replaceFile(const std::string &path, const std::string &bytes)
{
    bool exists = false;
    if (auto refused = checkWritable(path, exists))
        return refused;
    if (!folderTakesNewFiles(path))
        return exists ? overwriteFile(path, bytes) : errorOf(EACCES);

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
        if (fd >= 0 || (errno == EEXIST && attempt < 100))
            continue;
        // A folder that refuses new files for reasons beyond its mode (an
        // access list, say) still lets the file itself be written.
        if (exists && (errno == EACCES || errno == EPERM))
            return overwriteFile(path, bytes);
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

std::optional<OsError> overwriteFile(const std::string &path, const std::string &bytes)
{
    // Only the entry itself is written: through a link the bytes would land
    // in a file elsewhere, past the folder that refused new files.
    const auto isLink = [&path] {
        struct stat entry
        {
        };
        return ::lstat(path.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode);
    };
    if (isLink())
        return symbolicLinkError();
    bool exists = false;
    if (auto refused = checkWritable(path, exists))
        return refused;
    OsError openError;
    // O_NOFOLLOW for a link that took the name since.
    const int fd = openRegular(path, O_RDWR | O_NOFOLLOW, 0, openError);
    if (fd < 0)
        return openError.number == ELOOP && isLink() ? symbolicLinkError() : openError;

    // Only the part that the new bytes cover can change before the end.
    struct stat before
    {
    };
    std::string old;
    std::optional<OsError> failure;
    if (::fstat(fd, &before) != 0)
        failure = lastOsError();
    else
        failure = readAll(fd, old,
                          std::min<std::size_t>(static_cast<std::size_t>(before.st_size), bytes.size()), 0);
    if (failure) {
        ::close(fd);
        return failure;
    }

    // Cut last, once the new bytes are safely down: what it cuts cannot be
    // put back.
    failure = writeAll(fd, bytes, 0);
    if (!failure && ::fsync(fd) != 0)
        failure = lastOsError();
    if (!failure && static_cast<off_t>(bytes.size()) < before.st_size &&
        ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        failure = lastOsError();
    if (failure) {
        // The old bytes fit where they were; if even this fails, the write
        // error is still the one to report.
        [[maybe_unused]] const auto restored = writeAll(fd, old, 0);
        [[maybe_unused]] const int truncated = ::ftruncate(fd, before.st_size);
    }
    if (::close(fd) != 0 && !failure)
        failure = lastOsError();
    return failure;
}

void letOversizeWritesFail()
{
    // By default SIGXFSZ ends the process; ignored, the write returns EFBIG.
    // Programs started from here inherit this, so that they too fail with an
    // error they can report instead of vanishing.
    std::signal(SIGXFSZ, SIG_IGN);
}

void letTerminationWaitForWrites()
{
    for (const int number : terminationSignals) {
        struct sigaction current
        {
        };
        // A signal ignored when the program started (nohup) stays ignored.
        if (::sigaction(number, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
            continue;
        struct sigaction handler
        {
        };
        handler.sa_handler = &onTermination;
        sigemptyset(&handler.sa_mask);
        handler.sa_flags = SA_RESTART;
        ::sigaction(number, &handler, nullptr);
    }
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
    if (!S_ISREG(info.st_mode)) {
        if (error)
            *error = S_ISDIR(info.st_mode) ? errorOf(EISDIR) : notRegularFileError();
        return std::nullopt;
    }
    return static_cast<std::int64_t>(info.st_size);
}

FileContent readFileInPieces(const std::string &path, const std::function<bool(std::string_view)> &visit,
                             std::int64_t maxBytes)
{
    FileContent content;
    struct stat info
    {
    };
    const int fd = openForReading(path, maxBytes, content, info);
    if (fd < 0)
        return content;

    std::string piece(std::size_t(1) << 20, '\0');
    for (;;) {
        const ssize_t result = ::read(fd, piece.data(), piece.size());
        if (result > 0) {
            if (!visit(std::string_view(piece.data(), static_cast<std::size_t>(result))))
                break;
        } else if (result == 0) {
            break;
        } else if (errno != EINTR) {
            content.error = lastOsError();
            ::close(fd);
            return content;
        }
    }
    ::close(fd);
    content.outcome = FileContent::Outcome::Read;
    return content;
}

OsError folderError()
{
    return errorOf(EISDIR);
}

OsError notRegularFileError()
{
    return {EINVAL, "Not a regular file, but a device, pipe or socket"};
}

OsError fileTooLargeError()
{
    return errorOf(EFBIG);
}

OsError symbolicLinkError()
{
    // What opening a link with O_NOFOLLOW reports.
    return {ELOOP,
            "A symbolic link, which is not written through: remove the link or make the folder writable"};
}

} // namespace tintwright::platform
