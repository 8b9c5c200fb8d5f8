/*
 * Splits the arguments at the first "--" after the program itself. For {prog, -style, x, --, a},
 * Qt gets the argc/argv made from prog -style x, and a is held back as a path. arguments() joins
 * the two again.
 */
#include "app/CommandLine.h"

#include "io/NativeNames.h"

#include <algorithm>
#include <utility>

namespace tintwright::app {

CommandLine::CommandLine(std::vector<std::string> arguments)
{
    // The program itself is never the separator.
    const auto separator =
        arguments.empty() ? arguments.end() : std::find(arguments.begin() + 1, arguments.end(), "--");
    // m_argv points into these strings, so m_forQt must not grow or shrink after this loop.
    m_forQt.assign(std::make_move_iterator(arguments.begin()), std::make_move_iterator(separator));
    if (separator != arguments.end())
        m_paths.assign(std::make_move_iterator(separator + 1), std::make_move_iterator(arguments.end()));
    for (std::string &argument : m_forQt)
        m_argv.push_back(argument.data());
    m_argc = int(m_argv.size());
    // As the system's own argv ends.
    m_argv.push_back(nullptr);
}

QStringList CommandLine::arguments() const
{
    QStringList arguments;
    // Reads m_argc and m_argv as QApplication left them after taking its own options out, not as
    // built here.
    for (int index = 0; index < m_argc; ++index)
        arguments << io::fromNativeName(m_argv[std::size_t(index)]);
    for (const std::string &path : m_paths)
        arguments << io::fromNativeName(path);
    return arguments;
}

} // namespace tintwright::app
