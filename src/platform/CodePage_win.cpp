#include "platform/CodePage.h"

#include "platform/WideText_win.h"

#include <windows.h>

namespace tintwright::platform {

std::string systemTextToUtf8(const std::string &text)
{
    if (text.empty())
        return {};
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return narrow(wide);
}

} // namespace tintwright::platform
