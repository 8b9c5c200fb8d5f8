// A program for the tests to start: it writes down how it was started, to the
// file that the environment variable ARGDUMP_OUTPUT names, one item a line in
// UTF-8:
//   show <wShowWindow of its start-up information, or "default">
//   folder <its current folder>
//   crt <argument>    each argument as the C runtime split the command line
//   shell <argument>  each argument as CommandLineToArgvW split it
// The lines go to "<file>.part" first, which then takes the file's name, so
// that a reader never sees half of them.
#include <string>

#include <windows.h>

#include <shellapi.h>

namespace {

std::string utf8(const wchar_t *wide)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1)
        return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), length, nullptr, nullptr);
    text.pop_back();
    return text;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    wchar_t target[MAX_PATH * 2];
    const DWORD targetLength = GetEnvironmentVariableW(L"ARGDUMP_OUTPUT", target, MAX_PATH * 2);
    if (targetLength == 0 || targetLength >= MAX_PATH * 2)
        return 2;

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    std::string text = "show ";
    text += (startup.dwFlags & STARTF_USESHOWWINDOW) ? std::to_string(startup.wShowWindow) : "default";
    text += '\n';

    wchar_t folder[MAX_PATH * 2];
    const DWORD folderLength = GetCurrentDirectoryW(MAX_PATH * 2, folder);
    text += "folder " + (folderLength && folderLength < MAX_PATH * 2 ? utf8(folder) : std::string()) + '\n';

    for (int index = 1; index < argc; ++index)
        text += "crt " + utf8(argv[index]) + '\n';
    int count = 0;
    if (wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int index = 1; index < count; ++index)
            text += "shell " + utf8(arguments[index]) + '\n';
        LocalFree(arguments);
    }

    const std::wstring part = std::wstring(target) + L".part";
    const HANDLE file =
        CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 3;
    DWORD written = 0;
    const bool complete = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                          written == text.size();
    CloseHandle(file);
    if (!complete || !MoveFileExW(part.c_str(), target, MOVEFILE_REPLACE_EXISTING))
        return 4;
    return 0;
}
