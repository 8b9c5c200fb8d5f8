#include "platform/SysInfo.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>
#include <utility>

namespace tintwright::platform {
namespace {

namespace fs = std::filesystem;

ProcessStarter &starter()
{
    static ProcessStarter start;
    return start;
}

// Closes the key when the look-up leaves, however it leaves.
class OpenedKey
{
public:
    OpenedKey() = default;
    OpenedKey(const OpenedKey &) = delete;
    OpenedKey &operator=(const OpenedKey &) = delete;
    ~OpenedKey()
    {
        if (handle)
            registry::closeKey(handle);
    }

    registry::Key handle = 0;
};

// "&h", the text so far, then each character's code from the last character
// to the first, in upper-case hexadecimal without leading zeros.
std::string numberText(const std::string &characters, const std::string &before)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text = "&h" + before;
    for (auto c = characters.rbegin(); c != characters.rend(); ++c) {
        const auto code = static_cast<unsigned char>(*c);
        if (code >= 16)
            text += digits[code / 16];
        text += digits[code % 16];
    }
    return text;
}

bool sameIgnoringCase(const std::string &a, const std::string &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : int(c); };
        return lower(x) == lower(y);
    });
}

bool isKind(const fs::path &path, bool wantFile)
{
    std::error_code error;
    return wantFile ? fs::is_regular_file(path, error) : fs::is_directory(path, error);
}

// The entry of `folder` named `name` in any letter case that is a normal file
// (or a folder): the exact name first, else the first match in name order.
std::optional<fs::path> caseBlindEntry(const fs::path &folder, const fs::path &name, bool wantFile)
{
    const fs::path exact = folder / name;
    if (isKind(exact, wantFile))
        return exact;
    std::error_code error;
    fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, error);
    std::optional<fs::path> found;
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const fs::path candidate = folder / entries->path().filename();
        if (sameIgnoringCase(candidate.filename().string(), name.string()) && isKind(candidate, wantFile) &&
            (!found || candidate < *found))
            found = candidate;
    }
    return found;
}

// The normal file that `name` names with letter case ignored in every part,
// where the file system itself heeds it.
std::optional<std::string> findNormalFile(std::string name)
{
    // The registry writes folders with "\", which is an ordinary character
    // in names where the system separates with "/".
    if (fs::path::preferred_separator == '/')
        std::replace(name.begin(), name.end(), '\\', '/');
    const fs::path wanted(name);
    const fs::path parts = wanted.relative_path();
    fs::path found = wanted.root_path();
    for (auto part = parts.begin(); part != parts.end(); ++part) {
        if (part->empty())
            return std::nullopt; // a trailing separator: no file name
        const bool last = std::next(part) == parts.end();
        const std::optional<fs::path> entry = caseBlindEntry(found, *part, last);
        if (!entry)
            return std::nullopt;
        found = *entry;
    }
    return found.string();
}

} // namespace

bool GetKeyValue(registry::Key root, const std::string &keyPath, const std::string &valueName,
                 std::string &valueText)
{
    OpenedKey key;
    std::array<unsigned char, valueBufferSize> buffer{};
    std::uint32_t count = valueBufferSize;
    std::uint32_t type = 0;
    if (registry::openKey(root, keyPath, registry::readAccess, key.handle) != registry::success ||
        registry::queryValue(key.handle, valueName, type, buffer.data(), count) != registry::success) {
        valueText.clear();
        return false;
    }
    if (count == 0)
        throw UnreadableValue("registry value of 0 bytes");
    std::string kept(reinterpret_cast<const char *>(buffer.data()), std::min(count, valueBufferSize));
    if (kept.back() == '\0')
        kept.pop_back();
    if (type == registry::stringType)
        valueText = std::move(kept);
    else if (type == registry::numberType)
        valueText = numberText(kept, valueText);
    return true;
}

std::optional<std::string> locateSysInfo()
{
    try {
        std::string path;
        if (GetKeyValue(registry::localMachine, sysInfoPathKey, "PATH", path))
            return path; // used as it is, whether or not it names a file
        std::string folder;
        if (!GetKeyValue(registry::localMachine, sysInfoFolderKey, "MSINFO", folder))
            return std::nullopt;
        return findNormalFile(folder + "\\MSINFO32.EXE");
    } catch (const std::exception &) {
        // Any failure on the way means the tool cannot be found.
        return std::nullopt;
    }
}

bool startSysInfo()
{
    try {
        const std::optional<std::string> path = locateSysInfo();
        if (!path)
            return false;
        // The registry's text is in the system's code page; the start takes
        // UTF-8, so that a folder such as "C:\Thémes" is found.
        const Command command{systemTextToUtf8(*path), {}, {}};
        const std::optional<OsError> error =
            starter() ? starter()(command, WindowShow::Normal) : startDetached(command, WindowShow::Normal);
        return !error;
    } catch (const std::exception &) {
        return false;
    }
}

void setSysInfoStarter(ProcessStarter start)
{
    starter() = std::move(start);
}

} // namespace tintwright::platform
