// Starting another program as a new process without waiting for it. Plain
// C++ so that the Windows side builds without Qt.
#pragma once

#include "platform/OsError.h"

#include <optional>
#include <string>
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
std::optional<OsError> startDetached(const Command &command, WindowShow show);

} // namespace tintwright::platform
