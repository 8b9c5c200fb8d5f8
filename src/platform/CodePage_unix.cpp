#include "platform/CodePage.h"

namespace tintwright::platform {

std::string systemTextToUtf8(const std::string &text)
{
    return text;
}

} // namespace tintwright::platform
