// The program's command line as the system gives it, before any library has
// read it. Plain C++ so that the Windows side builds without Qt.
#pragma once

#include <string>
#include <vector>

namespace tintwright::platform {

// Every argument, the program first. On Unix the bytes of `argv`, which need
// not be UTF-8; on Windows the system's wide command line as UTF-8, because
// `argv` there is in the ANSI code page and loses what that cannot hold.
std::vector<std::string> programArguments(int argc, char **argv);

} // namespace tintwright::platform
