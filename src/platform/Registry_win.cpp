/*
 * Passes each call straight to the Win32 ANSI registry functions, casting Key to and from HKEY and
 * returning the system's error code unchanged.
 */
#include "platform/Registry.h"

#include <windows.h>

namespace tintwright::platform::registry {

long openKey(Key root, const std::string &path, std::uint32_t access, Key &key)
{
    HKEY opened = nullptr;
    const LONG result = RegOpenKeyExA(reinterpret_cast<HKEY>(root), path.c_str(), 0, access, &opened);
    // On failure the out key is 0, as in the in-memory version.
    key = result == ERROR_SUCCESS ? reinterpret_cast<Key>(opened) : 0;
    return result;
}

long queryValue(Key key, const std::string &name, std::uint32_t &type, unsigned char *buffer,
                std::uint32_t &size)
{
    DWORD valueType = 0;
    // Goes in as the buffer's capacity and comes out as the byte count the system reports.
    DWORD count = size;
    const LONG result =
        RegQueryValueExA(reinterpret_cast<HKEY>(key), name.c_str(), nullptr, &valueType, buffer, &count);
    type = valueType;
    size = count;
    return result;
}

long closeKey(Key key)
{
    return RegCloseKey(reinterpret_cast<HKEY>(key));
}

} // namespace tintwright::platform::registry
