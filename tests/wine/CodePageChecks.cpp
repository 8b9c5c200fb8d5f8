#include "Checks.h"

#include "platform/CodePage.h"

#include <cstdio>

#include <windows.h>

namespace wine_tests {
namespace {

namespace platform = tintwright::platform;

std::string hex(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02X", value);
    return text;
}

// The bytes (as "xNN=U+hhhh") whose character in `table` differs from the
// system's conversion in code page `codePage`, with `flags`; bytes that the
// conversion refuses are left out.
std::string differences(const platform::ByteTable &table, UINT codePage, DWORD flags)
{
    std::string found;
    for (unsigned byte = 0; byte < table.size(); ++byte) {
        const char narrow = static_cast<char>(byte);
        wchar_t wide = 0;
        if (MultiByteToWideChar(codePage, flags, &narrow, 1, &wide, 1) != 1)
            continue;
        if (static_cast<char16_t>(wide) != table[byte])
            found += (found.empty() ? "x" : " x") + hex(byte) + "=U+" + hex(unsigned(table[byte]));
    }
    return found;
}

} // namespace

void codePageChecks(Report &report)
{
    report.run("Windows-1252 table", [&] {
        // Undefined bytes included: the system's plain conversion maps them
        // to the C1 control of the same number, as the table does.
        report.equal(differences(platform::windows1252(), 1252, 0), "",
                     "every byte as the system's code page 1252 gives it");
    });
    report.run("theme file code page", [&] {
        CPINFO info{};
        const UINT ansi = GetACP();
        report.check(GetCPInfo(CP_ACP, &info) != 0,
                     "GetCPInfo of the ANSI code page " + std::to_string(ansi));
        if (info.MaxCharSize != 1) {
            report.check(platform::fileCodePage() == platform::windows1252(),
                         "a multi-byte ANSI code page gives Windows-1252");
            return;
        }
        report.equal(differences(platform::fileCodePage(), CP_ACP, MB_ERR_INVALID_CHARS), "",
                     "every byte as the ANSI code page " + std::to_string(ansi) + " gives it");
        if (ansi == 1252)
            report.check(platform::fileCodePage() == platform::windows1252(),
                         "code page 1252 is Windows-1252");
    });
}

} // namespace wine_tests
