// Stands in for WinZip's program at the place the packager starts it from.
// Appends one line to the file named by TINTWRIGHT_WINZIP_LOG: its command
// line as it arrived, "|", and how its window was asked to show
// ("minimised", "normal", or the number). Then, where the variables are set,
// it waits for the file TINTWRIGHT_WINZIP_GATE to exist (at most 30 s),
// writes "done" into TINTWRIGHT_WINZIP_DONE, and exits with the code
// TINTWRIGHT_WINZIP_EXIT; otherwise with 0, as WinZip does, so that a test
// that does not ask for a failure sees none.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <windows.h>

namespace {

void waitForGate()
{
    const wchar_t *gate = _wgetenv(L"TINTWRIGHT_WINZIP_GATE");
    if (!gate)
        return;
    for (int tries = 0; tries < 600 && GetFileAttributesW(gate) == INVALID_FILE_ATTRIBUTES; ++tries)
        Sleep(50);
}

void writeDone()
{
    const wchar_t *done = _wgetenv(L"TINTWRIGHT_WINZIP_DONE");
    if (!done)
        return;
    if (FILE *file = _wfopen(done, L"wb")) {
        std::fputs("done\n", file);
        std::fclose(file);
    }
}

int exitCode()
{
    const wchar_t *code = _wgetenv(L"TINTWRIGHT_WINZIP_EXIT");
    return code ? int(std::wcstol(code, nullptr, 10)) : 0;
}

} // namespace

int wmain()
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    std::wstring show = L"default";
    if (startup.dwFlags & STARTF_USESHOWWINDOW) {
        switch (startup.wShowWindow) {
        case SW_SHOWMINIMIZED:
            show = L"minimised";
            break;
        case SW_SHOWNORMAL:
            show = L"normal";
            break;
        default:
            show = std::to_wstring(startup.wShowWindow);
        }
    }
    const std::wstring line = std::wstring(GetCommandLineW()) + L"|" + show + L"\n";
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), utf8.data(), size, nullptr, nullptr);

    if (const wchar_t *log = _wgetenv(L"TINTWRIGHT_WINZIP_LOG")) {
        if (FILE *file = _wfopen(log, L"ab")) {
            std::fwrite(utf8.data(), 1, utf8.size(), file);
            std::fclose(file);
        }
    }
    waitForGate();
    writeDone();
    return exitCode();
}
