// How the registry layer answers: one table of cases that both the in-memory
// registry (tst_registry on every build) and the system's registry (the Wine
// tests) must satisfy, so that the stand-in behaves as the real calls do.
// Plain C++, shared by both test programs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tintwright::registry_cases {

// The key that every case stores its value under, as value "Value".
inline constexpr char keyPath[] = "Software\\Tintwright Test\\Values";
inline constexpr char valueName[] = "Value";

// One stored value, queried with the read access that GetKeyValue uses.
struct ValueCase
{
    std::string name;
    std::uint32_t type;
    std::string bytes;     // stored exactly so, no closing NUL added
    std::string askedName; // the value name asked for
    std::uint32_t bufferSize;
    long result;
    // The byte count afterwards: the value's size with success or more-data
    // (after success the buffer's first `count` bytes are the stored ones),
    // the buffer's size untouched otherwise.
    std::uint32_t count;
};

inline std::vector<ValueCase> valueCases()
{
    using namespace std::string_literals;
    const std::string fills(1023, 'a');
    const std::string full(1024, 'a');
    return {
        {"string with its closing NUL", 1, "C:\\Tools\\msinfo32.exe\0"s, valueName, 1024, 0, 22},
        {"string without closing NUL", 1, "abc"s, valueName, 1024, 0, 3},
        {"string with two closing NULs", 1, "abc\0\0"s, valueName, 1024, 0, 5},
        {"string of 1024 bytes fills the buffer", 1, fills + '\0', valueName, 1024, 0, 1024},
        {"string of 1024 bytes without closing NUL", 1, full, valueName, 1024, 0, 1024},
        {"string of 1025 bytes needs more room", 1, full + '\0', valueName, 1024, 234, 1025},
        {"string of 0 bytes", 1, ""s, valueName, 1024, 0, 0},
        {"32-bit number", 4, "\x0A\xBC\x01\x00"s, valueName, 1024, 0, 4},
        {"binary bytes with a NUL inside", 3, "ab\0c"s, valueName, 1024, 0, 4},
        {"value name in other letter case", 1, "abc\0"s, "vALUE", 1024, 0, 4},
        {"missing value", 1, "abc\0"s, "Other", 1024, 2, 1024},
    };
}

// Opening a key by a path; the stored key is keyPath.
struct KeyCase
{
    std::string name;
    std::string path;
    long result;
};

inline std::vector<KeyCase> keyCases()
{
    return {
        {"path as stored", keyPath, 0},
        {"path in other letter case", "SOFTWARE\\tintwright test\\VALUES", 0},
        {"doubled separator", "Software\\\\Tintwright Test\\Values", 0},
        {"closing separator", "Software\\Tintwright Test\\Values\\", 0},
        {"missing key", "Software\\Tintwright Test\\Other", 2},
        {"start of a key's name only", "Software\\Tintwright Test\\Val", 2},
    };
}

} // namespace tintwright::registry_cases
