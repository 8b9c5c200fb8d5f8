// Reading the Windows registry: open a key, query one value, close the key,
// with the results and error numbers of the system's own calls. Windows uses
// the real registry; elsewhere an in-memory registry stands in for it, empty
// in the program and filled by tests. Plain C++ so that the Windows side
// builds without Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tintwright::platform::registry {

// A key handle as the system passes it: pointer-sized, 0 for none.
using Key = std::uintptr_t;

// HKEY_LOCAL_MACHINE: the 32-bit value 80000002 hexadecimal, widened with its
// sign as the system's headers widen it.
inline constexpr Key localMachine = static_cast<Key>(static_cast<std::intptr_t>(std::int32_t(0x80000002u)));

// KEY_READ: query values, enumerate sub-keys, notify and read control. A
// normal user is granted this much on the machine-wide keys, and no more.
inline constexpr std::uint32_t readAccess = 0x20019;

// Value types.
inline constexpr std::uint32_t stringType = 1; // REG_SZ
inline constexpr std::uint32_t numberType = 4; // REG_DWORD

// Results other than these count as failures like any non-zero result.
inline constexpr long success = 0;       // ERROR_SUCCESS
inline constexpr long notFound = 2;      // ERROR_FILE_NOT_FOUND
inline constexpr long accessDenied = 5;  // ERROR_ACCESS_DENIED
inline constexpr long invalidHandle = 6; // ERROR_INVALID_HANDLE
inline constexpr long moreData = 234;    // ERROR_MORE_DATA

// Opens `path` under `root` with the given access rights. On success `key`
// holds the new handle; on failure it is 0.
long openKey(Key root, const std::string &path, std::uint32_t access, Key &key);

// Reads the value `name` of an open key into `buffer`, which holds `size`
// bytes. On success `type` is the value's type and `size` the number of bytes
// written. A value longer than the buffer fails with moreData.
long queryValue(Key key, const std::string &name, std::uint32_t &type, unsigned char *buffer,
                std::uint32_t &size);

// Closes a handle from openKey.
long closeKey(Key key);

// The in-memory registry that stands in where the system has none. Key paths
// and value names are matched without regard to letter case, as the system
// does; sub-keys are separated by "\". Like a normal user, a caller may open a
// key for reading only: any write right fails with accessDenied. Not
// available on Windows, where the real registry is used.
namespace memory {

struct Opening
{
    Key root = 0;
    std::string path;
    std::uint32_t access = 0;
    bool granted = false;
};

// Removes every key and value and forgets every handle and opening.
void clear();

// Creates a key without values (and the keys above it).
void addKey(Key root, const std::string &path);

// Stores a value of any type as raw bytes, creating its key when missing.
void setValue(Key root, const std::string &path, const std::string &name, std::uint32_t type,
              const std::string &bytes);

// Every call of openKey since the last clear(), oldest first.
std::vector<Opening> openings();

// How many handles are open now.
std::size_t openHandleCount();

} // namespace memory

} // namespace tintwright::platform::registry
