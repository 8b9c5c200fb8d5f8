/*
 * On Unix, system text is UTF-8 already and theme files use Windows-1252.
 */
#include "platform/CodePage.h"

namespace tintwright::platform {

std::string systemTextToUtf8(const std::string &text)
{
    return text;
}

const ByteTable &fileCodePage()
{
    return windows1252();
}

} // namespace tintwright::platform
