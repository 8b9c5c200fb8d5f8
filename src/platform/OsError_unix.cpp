/*
 * Pairs errno with its strerror text for the thread's last failed call.
 */
#include "platform/OsError.h"

#include <cerrno>
#include <cstring>

namespace tintwright::platform {

std::string osErrorText(int number)
{
    return std::strerror(number);
}

OsError lastOsError()
{
    // Copied first, before any other call can change errno.
    const int number = errno;
    return {number, osErrorText(number)};
}

} // namespace tintwright::platform
