// Text in the system's 8-bit code page (what the registry's ANSI calls and
// narrow file names give on Windows) turned into the UTF-8 that the rest of
// the platform layer takes. Elsewhere the system's text is UTF-8 already.
#pragma once

#include <string>

namespace tintwright::platform {

std::string systemTextToUtf8(const std::string &text);

} // namespace tintwright::platform
