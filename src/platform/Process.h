// Starting another program as a new process without waiting for it. Plain
// C++ so that the Windows side builds without Qt.
#pragma once

#include "platform/OsError.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tintwright::platform {

enum class WindowShow { Minimised, Normal };

struct Command
{
    std::string program;
    std::vector<std::string> arguments; // each reaches the program as one argument
    std::string workingFolder;          // empty: the current folder
};

// The Windows command line for a command: the program and every argument,
// each quoted by the standard rules only where it needs it (a blank, a tab,
// a double quote or an empty argument), so that it arrives as one argument.
std::string commandLine(const Command &command);

// Starts the command with its window opening as `show` and taking the focus.
// Returns at once; the error is the system's when the start itself fails
// (a missing program, say). What the program does afterwards is not watched.
// A program named without a folder is looked up in the absolute PATH entries
// only (not on Windows, which starts it by the system's own rules).
std::optional<OsError> startDetached(const Command &command, WindowShow show);

// How a watched process ended.
struct ProcessEnd
{
    bool signalled = false; // ended by a signal rather than by exiting
    int code = 0;           // the exit code, or the number of the signal
    std::string signalName; // the system's name of that signal
    std::string output;     // the end of what it wrote, standard output and error together
};

// A process started by startWatched. Destroying it stops the watch and leaves
// a process that still runs to finish on its own.
class WatchedProcess
{
public:
    WatchedProcess() = default;
    ~WatchedProcess() { release(); }
    WatchedProcess(WatchedProcess &&other) noexcept
        : m_process(std::exchange(other.m_process, -1))
        , m_end(std::exchange(other.m_end, -1))
        , m_output(std::exchange(other.m_output, -1))
        , m_handle(std::exchange(other.m_handle, nullptr))
    {}
    WatchedProcess &operator=(WatchedProcess &&other) noexcept
    {
        if (this != &other) {
            release();
            m_process = std::exchange(other.m_process, -1);
            m_end = std::exchange(other.m_end, -1);
            m_output = std::exchange(other.m_output, -1);
            m_handle = std::exchange(other.m_handle, nullptr);
        }
        return *this;
    }
    WatchedProcess(const WatchedProcess &) = delete;
    WatchedProcess &operator=(const WatchedProcess &) = delete;

    // Whether the process's end can be waited for: through endDescriptor()
    // or, on Windows, endHandle().
    bool watched() const { return m_end >= 0 || m_handle; }

    // A descriptor that becomes readable, at its end, once the process has
    // ended; -1 on Windows and where the process is not watched.
    int endDescriptor() const { return m_end; }

    // Windows: the process's handle, signalled once the process has ended;
    // null elsewhere and where the process is not watched.
    void *endHandle() const { return m_handle; }

    // Once the end has arrived: how the process ended, with the last
    // `outputBytes` bytes of its output (none on Windows, where the archiver
    // writes no text and its output is not collected). Collects the ended
    // process.
    ProcessEnd finish(std::size_t outputBytes);

private:
    friend std::optional<OsError> startWatched(const Command &command, WindowShow show,
                                               WatchedProcess &process);
    // Closes the descriptors; the process, if it still runs, runs on.
    void release() noexcept;

    long m_process = -1;
    int m_end = -1;
    int m_output = -1;
    void *m_handle = nullptr;
};

// Starts the command as startDetached does, and watches it in `process` until
// it ends, its standard output and error collected in a temporary file (on
// Windows only its exit code is kept: its window is its own, as WinZip's is).
std::optional<OsError> startWatched(const Command &command, WindowShow show, WatchedProcess &process);

} // namespace tintwright::platform
