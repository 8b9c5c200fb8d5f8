// Text in the system's 8-bit code page (what the registry's ANSI calls and
// narrow file names give on Windows) turned into the UTF-8 that the rest of
// the platform layer takes. Elsewhere the system's text is UTF-8 already.
#pragma once

#include <array>
#include <string>

namespace tintwright::platform {

std::string systemTextToUtf8(const std::string &text);

// The character of every byte in the 8-bit code page that theme files are
// written in: on Windows the ANSI code page when it is a single-byte one,
// Windows-1252 otherwise and on every other system, since the client reads
// the files as 8-bit text.
using ByteTable = std::array<char16_t, 256>;
const ByteTable &fileCodePage();

// Windows-1252, with the five bytes it leaves undefined standing for the C1
// control of the same number, as the system's own conversion does.
const ByteTable &windows1252();

} // namespace tintwright::platform
