/*
 * Maps drives and folders onto Windows paths. Drives come from the bitmask of GetLogicalDrives,
 * each given as root "X:\" and as the short form "x:". driveOf works on the text alone, taking a
 * drive letter or a network share. checkFolder and FolderReader both search with the pattern
 * folder\*; FolderReader keeps the first match that FindFirstFileW returns as pending, so read
 * hands it out before it calls FindNextFileW. Names cross between UTF-8 and wide text through
 * widen and narrow.
 */
#include "platform/Drives.h"

#include "platform/WideText_win.h"

#include <windows.h>

namespace tintwright::platform {
namespace {

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::vector<Drive> drives()
{
    std::vector<Drive> list;
    const DWORD present = GetLogicalDrives();
    for (int index = 0; index < 26; ++index) {
        // Bit 0 is A:, bit 1 is B:, and so on; a mask of binary 101 gives A: and C:.
        if (!(present & (1u << index)))
            continue;
        const char letter = static_cast<char>('A' + index);
        list.push_back(
            {std::string(1, letter) + ":\\", std::string(1, static_cast<char>('a' + index)) + ":"});
    }
    return list;
}

std::string driveOf(const std::string &folder)
{
    // Both "d:\x" and "d:x" give "D:\"; the letter is upper-cased so that drives compare equal
    // whatever case the folder used.
    if (folder.size() >= 2 && isLetter(folder[0]) && folder[1] == ':')
        return std::string(1, upper(folder[0])) + ":\\";
    // A network path \\server\share\...: the share is the drive.
    if (folder.starts_with("\\\\")) {
        const std::size_t server = folder.find('\\', 2);
        if (server != std::string::npos) {
            const std::size_t share = folder.find('\\', server + 1);
            // "\\srv\share\x" gives "\\srv\share\", and "\\srv\share" gets the closing backslash
            // added; "\\srv" alone has no second backslash and falls through unchanged.
            return share == std::string::npos ? folder + '\\' : folder.substr(0, share + 1);
        }
    }
    // Anything else, relative paths included, is returned as its own drive.
    return folder;
}

std::string currentFolderOn(const std::string &root)
{
    // Only a lettered root has a current folder of its own; any other root is returned as given.
    if (root.size() < 2 || root[1] != ':')
        return root;
    // "d:" alone names the drive's current folder.
    const std::wstring drive = widen(root.substr(0, 2));
    // With a zero-size buffer the call returns the size needed, terminating null included.
    const DWORD length = GetFullPathNameW(drive.c_str(), 0, nullptr, nullptr);
    if (length == 0)
        return root;
    std::wstring full(length, L'\0');
    const DWORD written = GetFullPathNameW(drive.c_str(), length, full.data(), nullptr);
    // A result not below the buffer size means the buffer was too small for the path, so the root
    // stands in.
    if (written == 0 || written >= length)
        return root;
    full.resize(written);
    // The current folder may come back with a closing "\" (Wine gives one);
    // only a root keeps it.
    if (full.size() > 3 && full.back() == L'\\')
        full.pop_back();
    return narrow(full);
}

std::optional<OsError> checkFolder(const std::string &folder)
{
    std::string pattern = folder;
    // A separator is added only when missing: "C:\" becomes "C:\*" and "C:\dir" becomes
    // "C:\dir\*"; an empty folder becomes "*".
    if (!pattern.empty() && pattern.back() != '\\' && pattern.back() != '/')
        pattern += '\\';
    pattern += '*';
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(widen(pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        // An empty root folder has no entries at all, not even "." and "..".
        if (GetLastError() == ERROR_FILE_NOT_FOUND)
            return std::nullopt;
        return lastOsError();
    }
    // Only whether the search could start matters, so the handle is closed at once.
    FindClose(search);
    return std::nullopt;
}

bool isFileSystemRoot(const std::string &folder)
{
    std::wstring path = widen(folder);
    // Slashes become backslashes so that the path and the volume path compare with the same
    // separator.
    for (wchar_t &c : path) {
        if (c == L'/')
            c = L'\\';
    }
    if (path.empty() || GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES)
        return false;
    // GetVolumePathNameW returns its result with a closing backslash, so the path gets one too
    // before the comparison.
    if (path.back() != L'\\')
        path += L'\\';
    std::wstring volume(path.size() + MAX_PATH, L'\0');
    if (!GetVolumePathNameW(path.c_str(), volume.data(), static_cast<DWORD>(volume.size())))
        return false;
    volume.resize(wcslen(volume.c_str()));
    // True only when the folder is its own volume path, letters compared without case: "C:\" is
    // one, "C:\Users\" is not.
    return CompareStringOrdinal(volume.c_str(), -1, path.c_str(), -1, TRUE) == CSTR_EQUAL;
}

struct FolderReader::State
{
    HANDLE search = INVALID_HANDLE_VALUE;
    WIN32_FIND_DATAW found{};
    bool pending = false; // `found` holds an entry not yet handed out
};

FolderReader::FolderReader(const std::string &folder)
    : m_state(std::make_unique<State>())
{
    std::string pattern = folder;
    if (!pattern.empty() && pattern.back() != '\\' && pattern.back() != '/')
        pattern += '\\';
    pattern += '*';
    // The first match arrives with the handle; pending makes read hand it out before it fetches
    // more.
    m_state->search = FindFirstFileW(widen(pattern).c_str(), &m_state->found);
    if (m_state->search != INVALID_HANDLE_VALUE)
        m_state->pending = true;
    else if (GetLastError() != ERROR_FILE_NOT_FOUND) // an empty root folder has no entries at all
        m_error = lastOsError();
}

FolderReader::~FolderReader()
{
    if (m_state->search != INVALID_HANDLE_VALUE)
        FindClose(m_state->search);
}

bool FolderReader::read(std::vector<FolderEntry> &entries, std::size_t count)
{
    State &state = *m_state;
    // Each pass takes the pending entry or fetches the next one; at the end of the search the
    // handle is closed and read returns false.
    for (std::size_t done = 0; done < count;) {
        if (!state.pending) {
            if (state.search == INVALID_HANDLE_VALUE)
                return false;
            if (!FindNextFileW(state.search, &state.found)) {
                FindClose(state.search);
                state.search = INVALID_HANDLE_VALUE;
                return false;
            }
        }
        state.pending = false;
        const std::wstring name = state.found.cFileName;
        // The dot entries do not count toward count.
        if (name == L"." || name == L"..")
            continue;
        const DWORD attributes = state.found.dwFileAttributes;
        // Anything that is not a folder counts as a file; hidden and system come from the
        // attributes, not from a leading dot.
        entries.push_back(
            {narrow(name), (attributes & FILE_ATTRIBUTE_DIRECTORY) ? EntryKind::Folder : EntryKind::File,
             (attributes & FILE_ATTRIBUTE_HIDDEN) != 0, (attributes & FILE_ATTRIBUTE_SYSTEM) != 0});
        ++done;
    }
    // After count entries, true means the search is still open and more may follow.
    return state.pending || state.search != INVALID_HANDLE_VALUE;
}

} // namespace tintwright::platform
