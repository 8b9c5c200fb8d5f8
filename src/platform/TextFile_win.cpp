#include "platform/TextFile.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/WideText_win.h"

#include <windows.h>

namespace tintwright::platform {
namespace {

OsError errorOf(DWORD number)
{
    return {static_cast<int>(number), osErrorText(static_cast<int>(number))};
}

// Writes all of `bytes` at the file pointer.
std::optional<OsError> writeAll(HANDLE file, const std::string &bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        DWORD chunk = 0;
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 30));
        if (!WriteFile(file, bytes.data() + written, wanted, &chunk, nullptr))
            return lastOsError();
        written += chunk;
    }
    return std::nullopt;
}

// Reads up to `count` bytes from the file pointer on, fewer at the end.
std::optional<OsError> readAll(HANDLE file, std::string &bytes, std::size_t count)
{
    bytes.assign(count, '\0');
    std::size_t done = 0;
    while (done < count) {
        DWORD chunk = 0;
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
        if (!ReadFile(file, bytes.data() + done, wanted, &chunk, nullptr))
            return lastOsError();
        if (chunk == 0)
            break;
        done += chunk;
    }
    bytes.resize(done);
    return std::nullopt;
}

bool moveTo(HANDLE file, std::int64_t offset)
{
    LARGE_INTEGER position{};
    position.QuadPart = offset;
    return SetFilePointerEx(file, position, nullptr, FILE_BEGIN) != 0;
}

// A handle on a device or pipe is not a file: it is let go unused.
std::optional<OsError> refuseUnlessDisk(HANDLE file)
{
    if (GetFileType(file) == FILE_TYPE_DISK)
        return std::nullopt;
    CloseHandle(file);
    return notRegularFileError();
}

// What may be done to an existing entry before it is written: an error for
// anything that is not a file on a disk, a folder and a read-only file.
// Nothing for a missing entry.
std::optional<OsError> checkWritable(const std::wstring &name, bool &exists)
{
    // Opened for its attributes only, which reads and writes nothing; a
    // device or pipe has no file attributes to ask for by name.
    HANDLE file = CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    exists = file != INVALID_HANDLE_VALUE;
    if (!exists) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND ? std::nullopt : std::optional<OsError>(errorOf(error));
    }
    if (auto refused = refuseUnlessDisk(file))
        return refused;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileInformationByHandle(file, &information);
    const OsError error = known ? OsError{} : lastOsError();
    CloseHandle(file);
    if (!known)
        return error;
    // What opening a folder or a read-only file for writing reports.
    if (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))
        return errorOf(ERROR_ACCESS_DENIED);
    return std::nullopt;
}

} // namespace

std::optional<OsError> appendToFile(const std::string &path, const std::string &bytes)
{
    const std::wstring name = widen(path);
    // Opened without write sharing, which makes concurrent appends take
    // turns: another instance's append is waited out, for a few seconds.
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; file == INVALID_HANDLE_VALUE; ++attempt) {
        file = CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            break;
        if (GetLastError() != ERROR_SHARING_VIOLATION || attempt == 1000)
            return lastOsError();
        Sleep(5);
    }
    const bool created = GetLastError() != ERROR_ALREADY_EXISTS;
    if (auto refused = refuseUnlessDisk(file))
        return refused;

    LARGE_INTEGER before{};
    std::optional<OsError> failure;
    if (!GetFileSizeEx(file, &before) || !SetFilePointerEx(file, before, nullptr, FILE_BEGIN))
        failure = lastOsError();
    if (!failure)
        failure = writeAll(file, bytes);
    if (failure) {
        // Leave no cut-off text behind: the next append would follow it.
        // Cut while the file is still held, so that nobody has appended.
        SetFilePointerEx(file, before, nullptr, FILE_BEGIN);
        SetEndOfFile(file);
    }
    if (!CloseHandle(file) && !failure)
        failure = lastOsError();
    if (failure && created)
        DeleteFileW(name.c_str());
    return failure;
}

std::optional<OsError> replaceFile(const std::string &path, const std::string &bytes)
{
    const std::wstring target = widen(path);
    bool exists = false;
    if (auto refused = checkWritable(target, exists))
        return refused;
    const std::size_t slash = target.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? std::wstring() : target.substr(0, slash + 1);
    const std::wstring name = slash == std::wstring::npos ? target : target.substr(slash + 1);

    // A name of our own beside the target: MoveFileEx only replaces in one
    // step within one volume.
    std::wstring temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = folder + L".~" + name + L"." + std::to_wstring(GetCurrentProcessId()) + L"." +
                    std::to_wstring(attempt);
        file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
        if (file != INVALID_HANDLE_VALUE)
            break;
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_EXISTS && attempt < 100)
            continue;
        // A folder whose access list takes no new file may still let the
        // file itself be written.
        if (exists && error == ERROR_ACCESS_DENIED)
            return overwriteFile(path, bytes);
        return errorOf(error);
    }

    std::optional<OsError> failure = writeAll(file, bytes);
    if (!failure && !FlushFileBuffers(file))
        failure = lastOsError();
    if (!CloseHandle(file) && !failure)
        failure = lastOsError();
    if (!failure &&
        !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        failure = lastOsError();
    if (failure)
        DeleteFileW(temporary.c_str());
    return failure;
}

std::optional<OsError> overwriteFile(const std::string &path, const std::string &bytes)
{
    const std::wstring name = widen(path);
    bool exists = false;
    if (auto refused = checkWritable(name, exists))
        return refused;
    // The reparse point itself is opened, not what it points to, and then
    // refused: through a link the bytes would land in a file elsewhere, past
    // the folder that refused new files.
    HANDLE file = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return lastOsError();
    if (auto refused = refuseUnlessDisk(file))
        return refused;
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(file, &information)) {
        const OsError error = lastOsError();
        CloseHandle(file);
        return error;
    }
    if (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        CloseHandle(file);
        return symbolicLinkError();
    }

    // Only the part that the new bytes cover can change before the end.
    LARGE_INTEGER before{};
    std::string old;
    std::optional<OsError> failure;
    if (!GetFileSizeEx(file, &before))
        failure = lastOsError();
    else
        failure = readAll(file, old,
                          std::min<std::size_t>(static_cast<std::size_t>(before.QuadPart), bytes.size()));
    if (failure) {
        CloseHandle(file);
        return failure;
    }

    if (!moveTo(file, 0))
        failure = lastOsError();
    if (!failure)
        failure = writeAll(file, bytes);
    // Cut last, once the new bytes are safely down: what it cuts cannot be
    // put back.
    if (!failure && !FlushFileBuffers(file))
        failure = lastOsError();
    if (!failure && static_cast<std::int64_t>(bytes.size()) < before.QuadPart && !SetEndOfFile(file))
        failure = lastOsError();
    if (failure) {
        // The old bytes fit where they were; if even this fails, the write
        // error is still the one to report.
        if (moveTo(file, 0))
            writeAll(file, old);
        if (moveTo(file, before.QuadPart))
            SetEndOfFile(file);
    }
    if (!CloseHandle(file) && !failure)
        failure = lastOsError();
    return failure;
}

void letTerminationWaitForWrites()
{
    // A Windows program gets no termination signal in the middle of a write.
}

void letOversizeWritesFail()
{
    // Windows has no file size limit that ends a process.
}

std::optional<std::int64_t> fileLength(const std::string &path, OsError *error)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(widen(path).c_str(), GetFileExInfoStandard, &data)) {
        if (error)
            *error = lastOsError();
        return std::nullopt;
    }
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        if (error)
            *error = {ERROR_ACCESS_DENIED, osErrorText(ERROR_ACCESS_DENIED)};
        return std::nullopt;
    }
    return (static_cast<std::int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

namespace {

// Opens a regular file for reading, at most `maxBytes` long unless that is
// negative, and gives its length. Otherwise INVALID_HANDLE_VALUE, with the
// outcome (and the error) in `content`. Backup semantics open a folder too,
// so that its handle says what it is. Others may go on reading and writing:
// a file that changes meanwhile is read as it is then.
HANDLE openForReading(const std::string &path, std::int64_t maxBytes, FileContent &content,
                      std::int64_t &length)
{
    HANDLE file =
        CreateFileW(widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        content.error = lastOsError();
        return file;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(file) != FILE_TYPE_DISK) {
        content.outcome = FileContent::Outcome::NotAFile;
    } else if (!GetFileInformationByHandle(file, &info)) {
        content.error = lastOsError();
    } else if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        content.outcome = FileContent::Outcome::Folder;
    } else {
        length = (std::int64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
        if (maxBytes < 0 || length <= maxBytes)
            return file;
        content.outcome = FileContent::Outcome::TooLarge;
        content.length = length;
    }
    CloseHandle(file);
    return INVALID_HANDLE_VALUE;
}

} // namespace

FileContent readFileInPieces(const std::string &path, const std::function<bool(std::string_view)> &visit,
                             std::int64_t maxBytes)
{
    FileContent content;
    std::int64_t length = 0;
    HANDLE file = openForReading(path, maxBytes, content, length);
    if (file == INVALID_HANDLE_VALUE)
        return content;
    std::string piece(std::size_t(1) << 20, '\0');
    content.outcome = FileContent::Outcome::Read;
    for (;;) {
        DWORD chunk = 0;
        if (!ReadFile(file, piece.data(), static_cast<DWORD>(piece.size()), &chunk, nullptr)) {
            content.outcome = FileContent::Outcome::Failed;
            content.error = lastOsError();
            break;
        }
        if (chunk == 0 || !visit(std::string_view(piece.data(), chunk)))
            break;
    }
    CloseHandle(file);
    return content;
}

OsError folderError()
{
    return errorOf(ERROR_ACCESS_DENIED);
}

OsError notRegularFileError()
{
    return {ERROR_INVALID_PARAMETER, "Not a regular file, but a device or pipe"};
}

OsError fileTooLargeError()
{
    // The system's own text for this number speaks of saving.
    return {ERROR_FILE_TOO_LARGE, "File too large"};
}

OsError symbolicLinkError()
{
    // ERROR_STOPPED_ON_SYMLINK, which the MinGW headers do not name.
    return {681, "A symbolic link or junction, which is not written through: remove the link or make the "
                 "folder writable"};
}

} // namespace tintwright::platform
