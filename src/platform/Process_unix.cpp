#include "platform/Process.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tintwright::platform {

std::optional<OsError> startDetached(const Command &command, WindowShow)
{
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
            ::execvp(argv[0], argv.data());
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
