/*
 * Runs the case tables of RegistryCases.h, then GetKeyValue and the System Info look-up and start,
 * against the system's own registry under HKEY_LOCAL_MACHINE. Each row first lays out the keys and
 * values it needs with raw ANSI registry calls through `place`, which always deletes the key
 * first, so no row sees what the one before it stored. The row then calls the platform layer and
 * compares its results with the row through Report. GetKeyValue and System Info rows also count
 * the process's handles before and after, so a handle left open fails the row, and each group ends
 * by deleting the keys it made.
 */
#include "Checks.h"
#include "RegistryCases.h"

#include "platform/Registry.h"
#include "platform/SysInfo.h"
#include "platform/WideText_win.h"

#include <cstdint>

#include <windows.h>

namespace wine_tests {
namespace {

namespace platform = tintwright::platform;
namespace registry = tintwright::platform::registry;
namespace cases = tintwright::registry_cases;
using namespace std::string_literals;

// Rows name the registry's content; these mark a key or value that is not
// there at all.
constexpr int noKey = -1;
// Both are negative, so they can never match a registry type code that a row passes on to
// RegSetValueExA; `place` tests for them before it stores anything.
constexpr int noValue = -2;

// The parent of cases::keyPath; removing it at the end of a group also takes the Values key below
// it.
constexpr char testRoot[] = "Software\\Tintwright Test";

// UTF-8 text in the system's 8-bit code page, as the registry's ANSI calls
// store and return it.
std::string systemText(const std::string &utf8)
{
    // The first call, with no buffer, returns the length needed; the second fills it. The length
    // of `wide` is passed explicitly, so no closing NUL is counted or written, and a failed
    // conversion gives an empty string.
    const std::wstring wide = tintwright::platform::widen(utf8);
    const int length =
        WideCharToMultiByte(CP_ACP, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string text(std::size_t(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), int(wide.size()), text.data(), length, nullptr, nullptr);
    return text;
}

// Removes a key of HKEY_LOCAL_MACHINE with everything under it; true when it
// is gone.
bool removeKey(const std::string &path)
{
    // Its result is ignored; the RegDeleteKeyA after it decides, and a key that is not found
    // counts as gone, so removing a missing key succeeds.
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, path.c_str());
    const LONG result = RegDeleteKeyA(HKEY_LOCAL_MACHINE, path.c_str());
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

bool createKey(const std::string &path)
{
    HKEY key = nullptr;
    // Write access is enough to create the key, and the handle is closed at once; true both when
    // the key is created and when it already exists.
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// Stores exactly `bytes`. RegSetValueExA counts in a closing NUL that the
// caller of a string left out when the byte after the data is one, so the
// data handed over is followed by a byte that is not.
bool storeValue(const std::string &path, const std::string &name, std::uint32_t type,
                const std::string &bytes)
{
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return false;
    // For "abc" the buffer is "abcX" and 3 is passed as the size, so the value holds 3 bytes, not
    // 4; for empty bytes a value of 0 bytes is stored.
    const std::string data = bytes + 'X';
    const LONG result =
        RegSetValueExA(key, name.c_str(), 0, type, reinterpret_cast<const BYTE *>(data.data()),
                       static_cast<DWORD>(bytes.size()));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

// Places a value (or only its key, or nothing) as a row describes it.
bool place(const std::string &path, const std::string &name, int type, const std::string &bytes)
{
    // Deleting first means that a noKey row leaves no key at all. A noValue row stores only "x"
    // under "Other", so the key exists but lacks the value name that is asked for.
    if (!removeKey(path))
        return false;
    if (type == noKey)
        return true;
    if (type == noValue)
        return storeValue(path, "Other", REG_SZ, "x"s);
    return storeValue(path, name, static_cast<std::uint32_t>(type), bytes);
}

// How many handles this process holds: its handles are small multiples of
// four, so counting the valid ones below a bound finds them all.
int openHandles()
{
    int count = 0;
    DWORD flags = 0;
    // The 1023 multiples of four below 0x1000 are each tried; only the difference between two
    // counts is ever checked, so a handle above the bound would go unnoticed.
    for (std::uintptr_t value = 4; value < 0x1000; value += 4)
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags))
            ++count;
    return count;
}

} // namespace

void registryLayerChecks(Report &report)
{
    // For "string of 1025 bytes needs more room" the 1024-byte buffer is too small: the result
    // must be 234 and the count 1025, the type is still compared, and the bytes are not.
    for (const cases::ValueCase &row : cases::valueCases()) {
        report.run("registry value, " + row.name, [&] {
            if (!report.check(place(cases::keyPath, cases::valueName, int(row.type), row.bytes), "stored"))
                return;
            registry::Key key = 0;
            report.equal(registry::openKey(registry::localMachine, cases::keyPath, registry::readAccess, key),
                         registry::success, "key opened for reading");
            std::string buffer(row.bufferSize, '\0');
            std::uint32_t type = 0;
            // In and out: the buffer's capacity on the way in, the byte count on the way out,
            // which is what row.count is compared with.
            std::uint32_t size = row.bufferSize;
            const long result = registry::queryValue(key, row.askedName, type,
                                                     reinterpret_cast<unsigned char *>(buffer.data()), size);
            report.equal(result, row.result, "result");
            report.equal(size, row.count, "byte count");
            if (result == registry::success || result == registry::moreData)
                report.equal(type, row.type, "type");
            if (result == registry::success)
                report.equal(buffer.substr(0, size), row.bytes, "bytes");
            // Closed on every path, including failed queries, so that the next row's `place` can
            // delete the key.
            report.equal(registry::closeKey(key), registry::success, "key closed");
        });
    }
    for (const cases::KeyCase &row : cases::keyCases()) {
        report.run("registry key, " + row.name, [&] {
            // Every key row stores the same value, so only the path being opened differs between
            // rows.
            if (!report.check(place(cases::keyPath, cases::valueName, REG_SZ, "abc\0"s), "stored"))
                return;
            registry::Key key = 0;
            const long result =
                registry::openKey(registry::localMachine, row.path, registry::readAccess, key);
            report.equal(result, row.result, "result");
            // A failed open must leave the handle at 0, and a successful one must set it.
            report.check((result == registry::success) == (key != 0), "a handle exactly when opened");
            if (key)
                report.equal(registry::closeKey(key), registry::success, "key closed");
        });
    }
    removeKey(testRoot);
}

void keyValueChecks(Report &report)
{
    // Found when GetKeyValue returns true, Missing when it returns false, Unreadable when it
    // throws UnreadableValue; the default of Unreadable is what a throw leaves.
    enum class Outcome { Found, Missing, Unreadable };
    struct Row
    {
        std::string name;
        int type;
        std::string bytes;
        std::string passedIn;
        Outcome outcome;
        std::string text;
    };
    const std::string tool = "C:\\Program Files\\Common Files\\MSInfo\\msinfo32.exe";
    const std::vector<Row> rows{
        {"string with its closing NUL", REG_SZ, tool + '\0', "x", Outcome::Found, tool},
        {"string without closing NUL keeps every character", REG_SZ, tool, "x", Outcome::Found, tool},
        {"string of 1024 bytes", REG_SZ, std::string(1023, 'a') + '\0', "", Outcome::Found,
         std::string(1023, 'a')},
        {"string over 1024 bytes counts as missing", REG_SZ, std::string(1024, 'a') + '\0', "x",
         Outcome::Missing, ""},
        {"number follows the passed-in text", REG_DWORD, "\x0A\xBC\x01\x00"s, "7", Outcome::Found, "&h71BCA"},
        {"other type keeps the passed-in text", REG_BINARY, tool + '\0', "x", Outcome::Found, "x"},
        {"missing value", noValue, "", "x", Outcome::Missing, ""},
        {"missing key", noKey, "", "x", Outcome::Missing, ""},
        {"0 bytes cannot be read", REG_SZ, "", "x", Outcome::Unreadable, "x"},
    };
    // Handles that Wine opens once per process and keeps: for the first
    // registry call, and for the first exception thrown.
    createKey(testRoot);
    // Making those handles exist before the first row counts them keeps them from looking like a
    // leak in that row.
    try {
        throw platform::UnreadableValue("first exception");
    } catch (const platform::UnreadableValue &) {
    }

    for (const Row &row : rows) {
        report.run("GetKeyValue, " + row.name, [&] {
            if (!report.check(place(cases::keyPath, cases::valueName, row.type, row.bytes), "stored"))
                return;
            const int handlesBefore = openHandles();
            std::string text = row.passedIn;
            Outcome outcome = Outcome::Unreadable;
            try {
                // The path and value name are spelled in other letter cases than the stored ones,
                // so every row also needs a case-blind look-up. `text` starts as the row's
                // passed-in text and is compared afterwards, whatever the outcome.
                outcome = platform::GetKeyValue(registry::localMachine, "SOFTWARE\\TINTWRIGHT TEST\\VALUES",
                                                "value", text)
                              ? Outcome::Found
                              : Outcome::Missing;
            } catch (const platform::UnreadableValue &) {
            }
            report.equal(int(outcome), int(row.outcome), "outcome (0 found, 1 missing, 2 unreadable)");
            report.equal(text, row.text, "text");
            // This holds on the throwing path too, so the key must be closed when UnreadableValue
            // is thrown.
            report.equal(openHandles(), handlesBefore, "no handle left open");
        });
    }
    removeKey(testRoot);
}

void sysInfoChecks(Report &report, const WorkFolder &work)
{
    struct Row
    {
        std::string name;
        int pathType;
        std::string pathBytes;
        int folderType;
        std::string folderBytes;
        // Each entry is expanded against the row's folder before it is placed; `located` is
        // nullopt for rows where the look-up must find nothing.
        std::vector<std::string> entries; // copies of the helper, or folders where ending in "\"
        std::optional<std::string> located;
        bool started;
    };
    // Each row has a folder of its own, <work> in the texts below.
    const std::string tool = "<work>\\sysinfo\\tool.exe";
    const std::string msinfo = "<work>\\MSInfo";
    const std::string lowerCase = msinfo + "\\msinfo32.exe";
    // Rows expect this spelling even where the copy placed is `lowerCase`.
    const std::string found = msinfo + "\\MSINFO32.EXE";
    const std::vector<std::string> both{tool, lowerCase};
    // A tool whose name has a letter outside ASCII: placed under its UTF-8
    // name, stored in the registry in the system's code page.
    const std::string accentedFile = "<work>\\sysinfo\\th\xC3\xA9me.exe";
    // The file is created under its UTF-8 name, while the PATH row stores these code-page bytes
    // and expects them back unchanged from locateSysInfo.
    const std::string accented = systemText(accentedFile);
    // Row folders are named "sysinfo 01" and on, all of one length.
    const auto rowFolder = [&](int row) { return work / ("sysinfo " + std::to_string(100 + row).substr(1)); };
    // "<work>\" and as many "x" as bring the text and a closing NUL to
    // `bytes` bytes.
    const auto padded = [&](std::size_t bytes) {
        // Once <work> becomes a row's folder of length L, the text is L + 1 + (bytes - L - 2)
        // characters, and with its NUL that is exactly `bytes`; for 1024 that gives 1023
        // characters. This relies on every row folder having the same length as rowFolder(0).
        return "<work>\\" + std::string(bytes - rowFolder(0).size() - 2, 'x');
    };

    const std::vector<Row> rows{
        {"PATH names the tool: started with it, folder unused", REG_SZ, tool + '\0', REG_SZ, msinfo + '\0',
         both, tool, true},
        {"PATH without closing NUL", REG_SZ, tool, noKey, "", both, tool, true},
        {"PATH of 1024 bytes is used as it is", REG_SZ, padded(1024) + '\0', REG_SZ, msinfo + '\0', both,
         padded(1024), false},
        {"PATH of 1025 bytes counts as missing", REG_SZ, padded(1025) + '\0', REG_SZ, msinfo + '\0', both,
         found, true},
        {"no first key, folder holds the tool in lower case", noKey, "", REG_SZ, msinfo + '\0', both, found,
         true},
        {"first key without PATH, folder without closing NUL", noValue, "", REG_SZ, msinfo, both, found,
         true},
        {"folder ending in a separator", noKey, "", REG_SZ, msinfo + "\\\0"s, both, found, true},
        {"folder lacks the tool",
         noKey,
         "",
         REG_SZ,
         msinfo + '\0',
         {msinfo + "\\msinfo32.ex", msinfo + "\\other\\msinfo32.exe"},
         std::nullopt,
         false},
        {"folder holds a folder of the tool's name",
         noKey,
         "",
         REG_SZ,
         msinfo + '\0',
         {msinfo + "\\MSINFO32.EXE\\"},
         std::nullopt,
         false},
        {"neither key", noKey, "", noKey, "", both, std::nullopt, false},
        {"number under PATH is tried as its text", REG_DWORD, "\x0A\xBC\x01\x00"s, REG_SZ, msinfo + '\0',
         both, "&h1BCA", false},
        {"other type under PATH: empty path fails", REG_BINARY, tool + '\0', REG_SZ, msinfo + '\0', both, "",
         false},
        {"PATH of 0 bytes ends the look-up", REG_SZ, "", REG_SZ, msinfo + '\0', both, std::nullopt, false},
        {"PATH in the system's code page, not UTF-8",
         REG_SZ,
         accented + '\0',
         noKey,
         "",
         {accentedFile},
         accented,
         true},
        {"PATH naming a missing file", REG_SZ, "<work>\\missing.exe\0"s, REG_SZ, msinfo + '\0', both,
         "<work>\\missing.exe", false},
    };

    // Counts rows from 1, giving folders "sysinfo 01", "sysinfo 02" and on; the substr keeps two
    // digits up to row 99.
    int number = 0;
    for (const Row &row : rows) {
        report.run("System Info, " + row.name, [&] {
            const std::string folder = rowFolder(++number);
            const auto here = [&](const std::string &text) { return expand(text, folder); };
            for (const std::string &entry : row.entries) {
                const std::string path = here(entry);
                // An entry ending in "\" becomes a folder, any other a copy of the helper; one
                // that cannot be placed stops the row.
                const bool made = path.back() == '\\' ? makeFolders(path) : copyHelper(path);
                if (!report.check(made, "placed " + path))
                    return;
            }
            // `place` deletes each key before storing, so a row's noKey really removes a key that
            // an earlier row filled.
            if (!report.check(
                    place(platform::sysInfoPathKey, "PATH", row.pathType, here(row.pathBytes)) &&
                        place(platform::sysInfoFolderKey, "MSINFO", row.folderType, here(row.folderBytes)),
                    "stored"))
                return;

            // `nullopt` stays as it is; a path is expanded against the row's folder like the
            // entries.
            const std::optional<std::string> expected =
                row.located ? std::optional(here(*row.located)) : std::nullopt;
            const std::optional<std::string> located = platform::locateSysInfo();
            report.check(located == expected, "located",
                         "expected " + shown(expected) + ", got " + shown(located));

            // Counted before the start, so any process or thread handle left behind by
            // startSysInfo shows up as a difference.
            const int handlesBefore = openHandles();
            const std::string dump = folder + "\\started.txt";
            dumpTo(dump);
            const bool started = platform::startSysInfo();
            report.equal(started, row.started, "started");
            if (started) {
                const std::optional<Dump> seen = waitForDump(dump);
                if (report.check(seen.has_value(), "the tool ran")) {
                    // The helper's report must show a normal window and an empty list of C runtime
                    // arguments.
                    report.equal(seen->show, std::to_string(SW_SHOWNORMAL), "normal window");
                    report.equal(std::int64_t(seen->crt.size()), 0, "no arguments");
                }
            }
            report.equal(openHandles(), handlesBefore, "no handle left open");
        });
    }
    // Both keys outlive the last row, so they are removed here.
    removeKey(platform::sysInfoPathKey);
    removeKey(platform::sysInfoFolderKey);
}

} // namespace wine_tests
