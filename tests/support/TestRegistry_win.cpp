#include "support/TestRegistry.h"

#include "platform/SysInfo.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>

#include <windows.h>

namespace tintwright::test::testRegistry {
namespace {

namespace registry = platform::registry;
using OpenKey = LONG(WINAPI *)(HKEY, LPCSTR, DWORD, REGSAM, PHKEY);
using CloseKey = LONG(WINAPI *)(HKEY);

struct Record
{
    std::vector<registry::memory::Opening> openings;
    std::set<registry::Key> handles;
    // Every key that setValue wrote to since the last clear().
    std::set<std::pair<registry::Key, std::string>> written;
    OpenKey openKey = nullptr;
    CloseKey closeKey = nullptr;
};

Record &record()
{
    static Record calls;
    return calls;
}

LONG WINAPI recordingOpenKey(HKEY root, LPCSTR path, DWORD options, REGSAM access, PHKEY key)
{
    const LONG result = record().openKey(root, path, options, access, key);
    record().openings.push_back(
        {reinterpret_cast<registry::Key>(root), path ? path : "", access, result != ERROR_ACCESS_DENIED});
    if (result == ERROR_SUCCESS)
        record().handles.insert(reinterpret_cast<registry::Key>(*key));
    return result;
}

LONG WINAPI recordingCloseKey(HKEY key)
{
    const LONG result = record().closeKey(key);
    if (result == ERROR_SUCCESS)
        record().handles.erase(reinterpret_cast<registry::Key>(key));
    return result;
}

// Points this program's import of `function` from advapi32 at `replacement`
// and returns what it pointed at. The program's own registry layer is linked
// into this executable, so its calls go through these imports; Qt's DLLs
// keep theirs.
ULONG_PTR redirectImport(const char *function, ULONG_PTR replacement)
{
    auto *base = reinterpret_cast<BYTE *>(GetModuleHandleW(nullptr));
    const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
    const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY &imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto *dll = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR *>(base + imports.VirtualAddress); dll->Name;
         ++dll) {
        if (_stricmp(reinterpret_cast<const char *>(base + dll->Name), "advapi32.dll") != 0)
            continue;
        auto *name = reinterpret_cast<IMAGE_THUNK_DATA *>(base + dll->OriginalFirstThunk);
        auto *slot = reinterpret_cast<IMAGE_THUNK_DATA *>(base + dll->FirstThunk);
        for (; name->u1.AddressOfData; ++name, ++slot) {
            if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal))
                continue;
            const auto *byName =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME *>(base + name->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char *>(byName->Name), function) != 0)
                continue;
            DWORD protection = 0;
            VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, PAGE_READWRITE, &protection);
            const ULONG_PTR previous = slot->u1.Function;
            slot->u1.Function = replacement;
            VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, protection, &protection);
            return previous;
        }
    }
    return 0;
}

void startRecording()
{
    Record &calls = record();
    if (calls.openKey)
        return;
    calls.openKey = reinterpret_cast<OpenKey>(
        redirectImport("RegOpenKeyExA", reinterpret_cast<ULONG_PTR>(&recordingOpenKey)));
    calls.closeKey = reinterpret_cast<CloseKey>(
        redirectImport("RegCloseKey", reinterpret_cast<ULONG_PTR>(&recordingCloseKey)));
    // Without both imports nothing would be recorded, and every check of the
    // openings would pass unseen.
    if (!calls.openKey || !calls.closeKey)
        std::abort();
}

void removeKey(registry::Key root, const std::string &path)
{
    RegDeleteTreeA(reinterpret_cast<HKEY>(root), path.c_str());
    RegDeleteKeyA(reinterpret_cast<HKEY>(root), path.c_str());
}

} // namespace

void clear()
{
    startRecording();
    Record &calls = record();
    // The keys the program reads are absent unless a test stores them.
    for (const char *path : {platform::sysInfoPathKey, platform::sysInfoFolderKey})
        removeKey(registry::localMachine, path);
    for (const auto &[root, path] : calls.written)
        removeKey(root, path);
    calls.written.clear();
    calls.openings.clear();
    calls.handles.clear();
}

void setValue(registry::Key root, const std::string &path, const std::string &name, std::uint32_t type,
              const std::string &bytes)
{
    startRecording();
    record().written.insert({root, path});
    HKEY key = nullptr;
    if (RegCreateKeyExA(reinterpret_cast<HKEY>(root), path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        std::abort();
    // Stored exactly: a string's closing NUL is counted in when the byte
    // after the data is one, so the data is followed by a byte that is not.
    const std::string data = bytes + 'X';
    const LONG result =
        RegSetValueExA(key, name.c_str(), 0, type, reinterpret_cast<const BYTE *>(data.data()),
                       static_cast<DWORD>(bytes.size()));
    RegCloseKey(key);
    if (result != ERROR_SUCCESS)
        std::abort();
}

std::vector<registry::memory::Opening> openings()
{
    return record().openings;
}

std::size_t openHandleCount()
{
    return record().handles.size();
}

} // namespace tintwright::test::testRegistry
