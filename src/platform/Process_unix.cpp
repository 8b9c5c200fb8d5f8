#include "platform/Process.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tintwright::platform {
namespace {

bool isExecutableFile(const std::string &path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The program to execute: a name with a "/" as it is; otherwise the first
// executable file of that name in an absolute PATH entry. Empty and relative
// entries are skipped: they name the current folder, and a program started in
// a project folder must not run a file called like it from that folder.
std::optional<std::string> programPath(const std::string &program)
{
    if (program.find('/') != std::string::npos)
        return program;
    if (program.empty())
        return std::nullopt;
    const char *variable = std::getenv("PATH");
    // Where PATH is unset, the C library's own default.
    const std::string path = variable ? variable : "/bin:/usr/bin";
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string entry = path.substr(start, end - start);
        if (!entry.empty() && entry.front() == '/') {
            const std::string candidate = (entry.back() == '/' ? entry : entry + '/') + program;
            if (isExecutableFile(candidate))
                return candidate;
        }
        start = end + 1;
    }
    return std::nullopt;
}

} // namespace

std::optional<OsError> startDetached(const Command &command, WindowShow)
{
    const std::optional<std::string> program = programPath(command.program);
    if (!program)
        return OsError{ENOENT, osErrorText(ENOENT)};

    // Everything the child needs is prepared before fork(): after it, only
    // async-signal-safe calls.
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(command.program.c_str()));
    for (const std::string &argument : command.arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    const char *folder = command.workingFolder.empty() ? nullptr : command.workingFolder.c_str();

    // The grandchild reports a failed exec through this pipe; a successful
    // exec closes it unread.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return lastOsError();

    const pid_t child = ::fork();
    if (child < 0) {
        const OsError error = lastOsError();
        ::close(report[0]);
        ::close(report[1]);
        return error;
    }
    if (child == 0) {
        // The intermediate child exits at once, so the program runs on without
        // a parent that must reap it.
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild > 0)
            ::_exit(0);
        if (grandchild == 0 && (!folder || ::chdir(folder) == 0))
            ::execv(program->c_str(), argv.data());
        const int error = errno;
        [[maybe_unused]] const ssize_t sent = ::write(report[1], &error, sizeof error);
        ::_exit(127);
    }

    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t received = 0;
    do {
        received = ::read(report[0], &error, sizeof error);
    } while (received < 0 && errno == EINTR);
    ::close(report[0]);
    if (received == static_cast<ssize_t>(sizeof error))
        return OsError{error, osErrorText(error)};
    return std::nullopt;
}

} // namespace tintwright::platform
