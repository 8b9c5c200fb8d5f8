/*
 * Turns Windows error numbers into text with FormatMessageA, and reads the thread's last error
 * through GetLastError.
 */
#include "platform/OsError.h"

#include <windows.h>

namespace tintwright::platform {

std::string osErrorText(int number)
{
    char *buffer = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(number), 0, reinterpret_cast<char *>(&buffer), 0, nullptr);
    // When the system has no message for the number, the text is "Unknown error " followed by the
    // number.
    std::string text = length ? std::string(buffer, length) : "Unknown error " + std::to_string(number);
    LocalFree(buffer);
    // FormatMessage ends its text with CR LF.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

OsError lastOsError()
{
    // Read before anything else, since later calls may change the last error.
    const int number = static_cast<int>(GetLastError());
    return {number, osErrorText(number)};
}

} // namespace tintwright::platform
