// Finding the system information tool through the registry and starting it,
// for the About window's "System Info..." button. Plain C++ on the registry
// and process layers, so that every platform's build runs this one
// implementation.
#pragma once

#include "platform/Process.h"
#include "platform/Registry.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace tintwright::platform {

// Where the tool's full path is stored, as value "PATH".
inline constexpr char sysInfoPathKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
// Where the tool's folder is stored, as value "MSINFO".
inline constexpr char sysInfoFolderKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";

// The most bytes a value may have; a longer one counts as missing.
inline constexpr std::uint32_t valueBufferSize = 1024;

// A value of 0 bytes: there is no last character to look at, so it cannot be
// read as text at all.
class UnreadableValue : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads one registry value as text, the key opened for reading only.
// The bytes are taken one character each; a closing NUL is dropped. A string
// (type 1) becomes the text; a 32-bit number (type 4) becomes "&h", the
// passed-in text and the hexadecimal codes of its characters from last to
// first; any other type leaves `valueText` as passed in. When the key or the
// value cannot be read, or the value does not fit the buffer, `valueText`
// becomes empty and the result is false. A value of 0 bytes throws
// UnreadableValue. The key is closed on every path.
bool GetKeyValue(registry::Key root, const std::string &keyPath, const std::string &valueName,
                 std::string &valueText);

// The command that starts the tool: the "PATH" value as it is, or else the
// "MSINFO" folder with "\MSINFO32.EXE", when that names a normal file
// (letter case ignored; "\" also separates where the system uses "/").
// Nothing when neither leads to it or any step fails.
std::optional<std::string> locateSysInfo();

// Locates the tool and starts it with a normal window, without waiting.
// False when it cannot be located or started.
bool startSysInfo();

// Replaces the process start of startSysInfo(), so that tests can see what is
// started. An empty function restores startDetached().
using ProcessStarter = std::function<std::optional<OsError>(const Command &, WindowShow)>;
void setSysInfoStarter(ProcessStarter starter);

} // namespace tintwright::platform
