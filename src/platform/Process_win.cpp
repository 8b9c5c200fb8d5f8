#include "platform/Process.h"

#include "platform/WideText_win.h"

#include <windows.h>

namespace tintwright::platform {

std::optional<OsError> startDetached(const Command &command, WindowShow show)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = show == WindowShow::Minimised ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};

    // Wide text, so that names outside the ANSI code page arrive intact;
    // CreateProcessW may write into the command line.
    std::wstring line = widen(commandLine(command));
    const std::wstring folder = widen(command.workingFolder);
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &process))
        return lastOsError();
    // Not waited for and not watched.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return std::nullopt;
}

// Windows starts the archiver as it always has and does not watch it.
void WatchedProcess::release() noexcept {}

ProcessEnd WatchedProcess::finish(std::size_t)
{
    return {};
}

std::optional<OsError> startWatched(const Command &command, WindowShow show, WatchedProcess &process)
{
    process = WatchedProcess();
    return startDetached(command, show);
}

} // namespace tintwright::platform
