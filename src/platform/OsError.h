// A failure as the operating system reports it: its own number and text
// (errno and strerror here, GetLastError and FormatMessage on Windows).
// Plain C++ so that the Windows side builds without Qt.
#pragma once

#include <string>

namespace tintwright::platform {

struct OsError
{
    int number = 0;
    std::string description;
};

// The system's description of an error number.
std::string osErrorText(int number);

// The error of the last failed system call on this thread.
OsError lastOsError();

} // namespace tintwright::platform
