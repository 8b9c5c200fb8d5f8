#include "platform/TextFile.h"

#include <algorithm>
#include <string>

#include "platform/WideText_win.h"

#include <windows.h>

namespace tintwright::platform {
namespace {} // namespace

std::optional<OsError> appendToFile(const std::string &path, const std::string &bytes)
{
    const std::wstring name = widen(path);
    HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return lastOsError();
    const bool created = GetLastError() != ERROR_ALREADY_EXISTS;

    LARGE_INTEGER before{};
    std::optional<OsError> failure;
    if (!GetFileSizeEx(file, &before) || !SetFilePointerEx(file, before, nullptr, FILE_BEGIN))
        failure = lastOsError();
    std::size_t written = 0;
    while (!failure && written < bytes.size()) {
        DWORD chunk = 0;
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 30));
        if (!WriteFile(file, bytes.data() + written, wanted, &chunk, nullptr))
            failure = lastOsError();
        written += chunk;
    }
    if (failure && !created) {
        // Leave no cut-off text behind: the next append would follow it.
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
        if (file == INVALID_HANDLE_VALUE && (GetLastError() != ERROR_FILE_EXISTS || attempt >= 100))
            return lastOsError();
    }

    std::optional<OsError> failure;
    std::size_t written = 0;
    while (!failure && written < bytes.size()) {
        DWORD chunk = 0;
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 30));
        if (!WriteFile(file, bytes.data() + written, wanted, &chunk, nullptr))
            failure = lastOsError();
        written += chunk;
    }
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

} // namespace tintwright::platform
