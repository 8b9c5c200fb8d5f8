#include "platform/ProgramArguments.h"

#include "platform/WideText_win.h"

#include <windows.h>

#include <shellapi.h>

namespace tintwright::platform {

std::vector<std::string> programArguments(int argc, char **argv)
{
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    // Without memory for the split, the C runtime's split is what is left.
    if (!wide)
        return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    arguments.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index)
        arguments.push_back(narrow(wide[index]));
    LocalFree(wide);
    return arguments;
}

} // namespace tintwright::platform
