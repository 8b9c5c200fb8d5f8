// Stands in for WinZip's program at the place the packager starts it from.
// Appends one line to the file named by TINTWRIGHT_WINZIP_LOG: its command
// line as it arrived, "|", and how its window was asked to show
// ("minimised", "normal", or the number).
#include <cstdio>
#include <string>

#include <windows.h>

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

    const wchar_t *log = _wgetenv(L"TINTWRIGHT_WINZIP_LOG");
    if (!log)
        return 2;
    FILE *file = _wfopen(log, L"ab");
    if (!file)
        return 3;
    std::fwrite(utf8.data(), 1, utf8.size(), file);
    std::fclose(file);
    return 0;
}
