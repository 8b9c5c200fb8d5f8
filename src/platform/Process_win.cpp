#include "platform/Process.h"

#include "platform/WideText_win.h"

#include <windows.h>

namespace tintwright::platform {

namespace {

// Starts the command; `keep`, when given, receives the process's handle,
// which the caller closes.
std::optional<OsError> start(const Command &command, WindowShow show, HANDLE *keep)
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
    CloseHandle(process.hThread);
    if (keep)
        *keep = process.hProcess;
    else
        CloseHandle(process.hProcess);
    return std::nullopt;
}

} // namespace

std::optional<OsError> startDetached(const Command &command, WindowShow show)
{
    return start(command, show, nullptr);
}

// Closing the handle only ends the watch; the process runs on.
void WatchedProcess::release() noexcept
{
    if (m_handle)
        CloseHandle(static_cast<HANDLE>(m_handle));
    m_handle = nullptr;
}

ProcessEnd WatchedProcess::finish(std::size_t)
{
    ProcessEnd end;
    DWORD code = 0;
    if (m_handle && GetExitCodeProcess(static_cast<HANDLE>(m_handle), &code))
        end.code = static_cast<int>(code);
    release();
    return end;
}

std::optional<OsError> startWatched(const Command &command, WindowShow show, WatchedProcess &process)
{
    process = WatchedProcess();
    HANDLE handle = nullptr;
    if (auto error = start(command, show, &handle))
        return error;
    process.m_handle = handle;
    return std::nullopt;
}

} // namespace tintwright::platform
