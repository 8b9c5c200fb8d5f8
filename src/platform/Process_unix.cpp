#include "platform/Process.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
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

// A new, already deleted file for a program's output; -1 when none can be
// made (the output is then thrown away).
int outputFile()
{
    const char *variable = std::getenv("TMPDIR");
    const std::string folder = variable && *variable ? variable : "/tmp";
#ifdef O_TMPFILE
    const int unnamed = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (unnamed >= 0)
        return unnamed;
#endif
    std::string name = folder + "/tintwright-output-XXXXXX";
    const int file = ::mkostemp(name.data(), O_CLOEXEC);
    if (file >= 0)
        ::unlink(name.c_str());
    return file;
}

void closeAll(std::initializer_list<int> descriptors)
{
    for (const int descriptor : descriptors) {
        if (descriptor >= 0)
            ::close(descriptor);
    }
}

// In a child before exec: `descriptor` becomes `target` in the new program.
void inheritAs(int descriptor, int target)
{
    if (descriptor == target)
        ::fcntl(target, F_SETFD, 0);
    else
        ::dup2(descriptor, target);
}

// exec's argument vector: the program's name, its arguments, a null. It
// points into `command`, which must outlive it.
std::vector<char *> argumentVector(const Command &command)
{
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(command.program.c_str()));
    for (const std::string &argument : command.arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

} // namespace

std::optional<OsError> startDetached(const Command &command, WindowShow)
{
    const std::optional<std::string> program = programPath(command.program);
    if (!program)
        return OsError{ENOENT, osErrorText(ENOENT)};

    // Everything the child needs is prepared before fork(): after it, only
    // async-signal-safe calls.
    std::vector<char *> argv = argumentVector(command);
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

void WatchedProcess::release() noexcept
{
    if (m_end >= 0)
        ::close(m_end);
    if (m_output >= 0)
        ::close(m_output);
    // Collected now if it has ended; otherwise it runs on, and the system
    // collects it once this program has ended.
    if (m_process > 0)
        ::waitpid(static_cast<pid_t>(m_process), nullptr, WNOHANG);
    m_process = -1;
    m_end = -1;
    m_output = -1;
}

ProcessEnd WatchedProcess::finish(std::size_t outputBytes)
{
    ProcessEnd end;
    if (m_process <= 0)
        return end;
    // The end pipe has closed, so the process is exiting: this wait is short.
    int status = 0;
    pid_t done = 0;
    do {
        done = ::waitpid(static_cast<pid_t>(m_process), &status, 0);
    } while (done < 0 && errno == EINTR);
    if (done == m_process && WIFSIGNALED(status)) {
        end.signalled = true;
        end.code = WTERMSIG(status);
        end.signalName = ::strsignal(end.code);
    } else if (done == m_process) {
        end.code = WEXITSTATUS(status);
    }
    m_process = -1;

    struct stat info
    {
    };
    if (m_output >= 0 && ::fstat(m_output, &info) == 0 && info.st_size > 0) {
        const auto size = static_cast<std::size_t>(info.st_size);
        const std::size_t from = size > outputBytes ? size - outputBytes : 0;
        end.output.resize(size - from);
        std::size_t got = 0;
        while (got < end.output.size()) {
            const ssize_t read = ::pread(m_output, end.output.data() + got, end.output.size() - got,
                                         static_cast<off_t>(from + got));
            if (read < 0 && errno == EINTR)
                continue;
            if (read <= 0)
                break;
            got += static_cast<std::size_t>(read);
        }
        end.output.resize(got);
    }
    release();
    return end;
}

std::optional<OsError> startWatched(const Command &command, WindowShow, WatchedProcess &process)
{
    process = WatchedProcess();
    const std::optional<std::string> program = programPath(command.program);
    if (!program)
        return OsError{ENOENT, osErrorText(ENOENT)};

    std::vector<char *> argv = argumentVector(command);
    const char *folder = command.workingFolder.empty() ? nullptr : command.workingFolder.c_str();

    // Its output goes to a file, not a pipe: a program that outlives this
    // one must not die of a write to a pipe that nobody reads.
    const int output = outputFile();
    const int nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    // The program holds the write end of `end` until it ends; the read end
    // then sees its end of file. `report` carries a failed exec's error.
    int end[2];
    int report[2];
    if (::pipe2(end, O_CLOEXEC) != 0) {
        const OsError error = lastOsError();
        closeAll({output, nothing});
        return error;
    }
    if (::pipe2(report, O_CLOEXEC) != 0) {
        const OsError error = lastOsError();
        closeAll({output, nothing, end[0], end[1]});
        return error;
    }

    const pid_t child = ::fork();
    if (child < 0) {
        const OsError error = lastOsError();
        closeAll({output, nothing, end[0], end[1], report[0], report[1]});
        return error;
    }
    if (child == 0) {
        // Its own session, as a program started from the desktop has; only
        // async-signal-safe calls from here on.
        ::setsid();
        inheritAs(nothing, 0);
        inheritAs(output >= 0 ? output : nothing, 1);
        inheritAs(output >= 0 ? output : nothing, 2);
        inheritAs(end[1], end[1]);
        if (!folder || ::chdir(folder) == 0)
            ::execv(program->c_str(), argv.data());
        const int error = errno;
        [[maybe_unused]] const ssize_t sent = ::write(report[1], &error, sizeof error);
        ::_exit(127);
    }

    closeAll({nothing, end[1], report[1]});
    int error = 0;
    ssize_t received = 0;
    do {
        received = ::read(report[0], &error, sizeof error);
    } while (received < 0 && errno == EINTR);
    ::close(report[0]);
    if (received == static_cast<ssize_t>(sizeof error)) {
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
        closeAll({output, end[0]});
        return OsError{error, osErrorText(error)};
    }
    process.m_process = child;
    process.m_end = end[0];
    process.m_output = output;
    return std::nullopt;
}

} // namespace tintwright::platform
