/*
 * Windows conversions from the ANSI code page: system text is turned into UTF-8 by way of UTF-16,
 * and a table of the character each byte stands for is built once and reused.
 */
#include "platform/CodePage.h"

#include "platform/WideText_win.h"

#include <windows.h>

namespace tintwright::platform {

std::string systemTextToUtf8(const std::string &text)
{
    if (text.empty())
        return {};
    // The first call, without a buffer, returns the UTF-16 length needed, and the second fills the
    // buffer.
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return narrow(wide);
}

const ByteTable &fileCodePage()
{
    // The static table is filled on first use; later calls return the same table.
    static const ByteTable table = [] {
        CPINFO info{};
        // A multi-byte ANSI code page (MaxCharSize above 1) cannot map one byte to one character,
        // so Windows-1252 is used instead.
        if (!GetCPInfo(CP_ACP, &info) || info.MaxCharSize != 1)
            return windows1252();
        ByteTable bytes{};
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const char byte = static_cast<char>(i);
            wchar_t wide = 0;
            // A byte the code page leaves undefined keeps its own number.
            if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, &byte, 1, &wide, 1) != 1)
                wide = static_cast<wchar_t>(i);
            bytes[i] = static_cast<char16_t>(wide);
        }
        return bytes;
    }();
    return table;
}

} // namespace tintwright::platform
