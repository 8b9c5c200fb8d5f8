#include "platform/Process.h"

namespace tintwright::platform {
namespace {

// The rules that CommandLineToArgvW and the C runtime read back: backslashes
// are literal unless they precede a double quote.
std::string quoted(const std::string &argument)
{
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos)
        return argument;
    std::string result = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"')
            result.append(backslashes * 2 + 1, '\\');
        else
            result.append(backslashes, '\\');
        backslashes = 0;
        result += c;
    }
    result.append(backslashes * 2, '\\');
    result += '"';
    return result;
}

} // namespace

std::string commandLine(const Command &command)
{
    std::string line = quoted(command.program);
    for (const std::string &argument : command.arguments)
        line += ' ' + quoted(argument);
    return line;
}

} // namespace tintwright::platform
