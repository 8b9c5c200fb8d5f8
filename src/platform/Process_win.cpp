#include "platform/Process.h"

#include <windows.h>

namespace tintwright::platform {

std::optional<OsError> startDetached(const Command &command, WindowShow show)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = show == WindowShow::Minimised ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};

    std::string line = commandLine(command); // CreateProcessA may write into it
    const char *folder = command.workingFolder.empty() ? nullptr : command.workingFolder.c_str();
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder, &startup,
                        &process))
        return lastOsError();
    // Not waited for and not watched.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return std::nullopt;
}

} // namespace tintwright::platform
