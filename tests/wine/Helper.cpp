/*
 * Shared tools for the checks: a work folder per process under the temporary folder, file and
 * folder helpers that go through the wide Win32 calls, and the steps that drive the argdump
 * helper. A check copies argdump with copyHelper, calls dumpTo before starting it, so that the
 * started program finds its output file in the ARGDUMP_OUTPUT variable it inherits, and then calls
 * waitForDump, which polls for the file and parses it line by line. The work folder's removal and
 * waitForDump share one 30-second bound.
 */
#include "Helper.h"

#include "platform/WideText_win.h"

#include <filesystem>
#include <system_error>

#include <windows.h>

namespace wine_tests {

using tintwright::platform::narrow;
using tintwright::platform::widen;
namespace fs = std::filesystem;

namespace {

// Passed as UTF-16 so that std::filesystem sees the name exactly, not through the ANSI code page.
fs::path native(const std::string &path)
{
    return fs::path(widen(path));
}

// A started program gets this long to write its dump; it needs well under a
// second even on a busy machine.
constexpr ULONGLONG dumpWaitMilliseconds = 30000;

} // namespace

WorkFolder::WorkFolder()
{
    std::error_code error;
    const fs::path base = fs::temp_directory_path(error);
    folder = narrow(base.wstring());
    // Trailing separators go so that the join has exactly one "\": "C:\Temp\" becomes
    // "C:\Temp\Tintwright wine test 1234" for process 1234.
    while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/'))
        folder.pop_back();
    folder += "\\Tintwright wine test " + std::to_string(GetCurrentProcessId());
    // Leftovers from an earlier process with the same id are cleared before the folder is made
    // again.
    fs::remove_all(native(folder), error);
    fs::create_directories(native(folder), error);
}

WorkFolder::~WorkFolder()
{
    // A started helper may still be on its way out, its program file in use.
    const ULONGLONG deadline = GetTickCount64() + dumpWaitMilliseconds;
    std::error_code error;
    fs::remove_all(native(folder), error);
    while (error && GetTickCount64() < deadline) {
        Sleep(50);
        fs::remove_all(native(folder), error);
    }
}

std::string expand(std::string text, const std::string &folder)
{
    static const std::string placeholder = "<work>";
    // The search goes on after the inserted folder, so a folder whose name holds "<work>" is not
    // expanded again; "<work>\a" with folder "C:\W" gives "C:\W\a".
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + folder.size()))
        text.replace(at, placeholder.size(), folder);
    return text;
}

std::string programFolder()
{
    // 32768 wide characters is room for the longest extended path; the length the call returns
    // trims the string to what it wrote.
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length);
    return narrow(path.substr(0, path.find_last_of(L"\\/")));
}

std::string currentFolder()
{
    std::wstring path(32768, L'\0');
    // The call returns the count of characters written, without the terminating null, which trims
    // the buffer.
    path.resize(GetCurrentDirectoryW(static_cast<DWORD>(path.size()), path.data()));
    return narrow(path);
}

bool makeFolders(const std::string &path)
{
    std::error_code error;
    fs::create_directories(native(path), error);
    // Success is judged by whether a folder is there afterwards, so a folder that already existed
    // also counts.
    return isFolder(path);
}

bool isFile(const std::string &path)
{
    const DWORD attributes = GetFileAttributesW(widen(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool isFolder(const std::string &path)
{
    const DWORD attributes = GetFileAttributesW(widen(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool exists(const std::string &path)
{
    return GetFileAttributesW(widen(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::optional<std::string> readFile(const std::string &path)
{
    const HANDLE file = CreateFileW(widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    DWORD count = 0;
    bool ok = true;
    // The loop ends at a read of zero bytes, the end of the file, or at a failed read, which makes
    // the whole result empty; sharing read and write lets it read a file another handle still
    // writes.
    while ((ok = ReadFile(file, buffer, sizeof buffer, &count, nullptr)) && count > 0)
        bytes.append(buffer, count);
    CloseHandle(file);
    return ok ? std::optional<std::string>(bytes) : std::nullopt;
}

bool writeFile(const std::string &path, const std::string &bytes)
{
    // CREATE_ALWAYS makes the file or cuts an existing one to empty; no sharing while it is
    // written.
    const HANDLE file = CreateFileW(widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size();
    // A failed close also counts as a failed write.
    return CloseHandle(file) && ok;
}

bool removeFile(const std::string &path)
{
    // A file that is already gone counts as removed.
    return DeleteFileW(widen(path).c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND;
}

bool copyHelper(const std::string &path)
{
    // The folder is everything before the last "\", so the path must use backslashes.
    const std::string folder = path.substr(0, path.find_last_of('\\'));
    return makeFolders(folder) &&
           CopyFileW(widen(programFolder() + "\\argdump.exe").c_str(), widen(path).c_str(), FALSE);
}

void dumpTo(const std::string &file)
{
    // The old dump goes first so that waitForDump cannot read one left by an earlier start.
    removeFile(file);
    SetEnvironmentVariableW(L"ARGDUMP_OUTPUT", widen(file).c_str());
}

std::optional<Dump> waitForDump(const std::string &file)
{
    // Until the file is there and can be read: the helper may still hold it.
    const ULONGLONG deadline = GetTickCount64() + dumpWaitMilliseconds;
    std::optional<std::string> text;
    // Polls every 20 ms until the file exists and reads whole; gives up with nothing once the 30
    // seconds pass.
    while (!(text = isFile(file) ? readFile(file) : std::nullopt)) {
        if (GetTickCount64() > deadline)
            return std::nullopt;
        Sleep(20);
    }
    Dump dump;
    std::size_t start = 0;
    // Only lines ending in "\n" are read. Each is split at its first blank into item and value:
    // "crt a b" gives item "crt" and value "a b", and a bare "crt" gives an empty argument. The
    // crt and shell lines repeat, one per argument, and unknown items are skipped.
    for (std::size_t end = text->find('\n'); end != std::string::npos;
         start = end + 1, end = text->find('\n', start)) {
        const std::string line = text->substr(start, end - start);
        const std::size_t blank = line.find(' ');
        const std::string item = line.substr(0, blank);
        const std::string value = blank == std::string::npos ? std::string() : line.substr(blank + 1);
        if (item == "show")
            dump.show = value;
        else if (item == "folder")
            dump.folder = value;
        else if (item == "crt")
            dump.crt.push_back(value);
        else if (item == "shell")
            dump.shell.push_back(value);
    }
    return dump;
}

} // namespace wine_tests
