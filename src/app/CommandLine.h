// The command line, split before the QApplication is made. Qt takes any
// argument it knows as its own option (`-reverse`, `-style`, …) and does not
// stop at "--", so a theme file with such a name would never reach the
// program. Qt sees only what comes before the first "--"; everything after it
// is a path. The arguments keep their bytes, which need not be UTF-8.
#pragma once

#include <QStringList>

#include <string>
#include <vector>

namespace tintwright::app {

class CommandLine
{
public:
    // `arguments` as platform::programArguments() gives them, the program
    // first.
    explicit CommandLine(std::vector<std::string> arguments);
    CommandLine(const CommandLine &) = delete;
    CommandLine &operator=(const CommandLine &) = delete;

    // For QApplication(argc(), argv()): the program and what comes before the
    // first "--". QApplication takes its own options out of them; the object
    // must outlive it.
    int &argc() { return m_argc; }
    char **argv() { return m_argv.data(); }

    // For app::start(): the program, what Qt left of its part, then every
    // argument after the first "--", each with its bytes kept
    // (io::fromNativeName).
    QStringList arguments() const;

private:
    std::vector<std::string> m_forQt;
    std::vector<std::string> m_paths;
    std::vector<char *> m_argv;
    int m_argc = 0;
};

} // namespace tintwright::app
