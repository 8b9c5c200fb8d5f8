/*
 * Treats as drives the mount points that userMountPoints keeps from /proc/self/mounts and that are
 * folders, and judges other paths against them. driveOf picks the longest drive root that holds a
 * path, and currentFolderOn compares the current folder's drive with the root it is given.
 * FolderReader lists a folder in batches: each read appends up to count entries and closes the
 * listing once it runs out.
 */
#include "platform/Drives.h"

#include <cerrno>
#include <dirent.h>
#include <mntent.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace tintwright::platform {
namespace {

std::vector<Mount> mountTable()
{
    std::vector<Mount> mounts;
    // When the table cannot be opened the list is empty, so drives() then returns no drive.
    FILE *table = ::setmntent("/proc/self/mounts", "r");
    if (!table)
        return mounts;
    while (const mntent *entry = ::getmntent(table))
        mounts.push_back({entry->mnt_fsname, entry->mnt_dir, entry->mnt_type});
    ::endmntent(table);
    return mounts;
}

bool isFolder(const std::string &path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string currentFolder()
{
    std::string buffer(4096, '\0');
    // getcwd fails with ERANGE while the buffer is too small, so the buffer doubles from 4096
    // until the path fits; any other failure gives "/".
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE)
            return "/";
        buffer.resize(buffer.size() * 2);
    }
    // c_str() cuts the string at the path's terminating null, which drops the unused zero fill.
    return buffer.c_str();
}

} // namespace

std::vector<Drive> drives()
{
    std::vector<Drive> list;
    for (const std::string &point : userMountPoints(mountTable())) {
        // Containers mount single files (/etc/hosts) from the host's disk.
        if (isFolder(point))
            list.push_back({point, point});
    }
    return list;
}

std::string driveOf(const std::string &folder)
{
    // The result starts at "/", so a folder that no listed drive holds, a relative path among
    // them, gives "/".
    std::string best = "/";
    for (const Drive &drive : drives()) {
        const std::string &root = drive.root;
        // Only whole components match: root "/mnt/a" holds "/mnt/a/x" but not "/mnt/ab", because
        // the character after the root must be "/" unless the root itself ends in one.
        const bool holds = folder == root || (folder.starts_with(root) && folder.size() > root.size() &&
                                              (root.back() == '/' || folder[root.size()] == '/'));
        // The longest holding root wins, so for "/home/u/doc" a drive at "/home/u" beats "/".
        if (holds && root.size() > best.size())
            best = root;
    }
    return best;
}

std::string currentFolderOn(const std::string &root)
{
    const std::string current = currentFolder();
    // The current folder is kept only when it lies on root's drive; otherwise the drive's root
    // stands in.
    return driveOf(current) == root ? current : root;
}

std::optional<OsError> checkFolder(const std::string &folder)
{
    // Opening the listing shows that the folder exists and may be read; on failure the error is
    // errno's at that moment.
    DIR *listing = ::opendir(folder.c_str());
    if (!listing)
        return lastOsError();
    ::closedir(listing);
    return std::nullopt;
}

bool isFileSystemRoot(const std::string &folder)
{
    struct stat self
    {
    };
    struct stat parent
    {
    };
    // ".." is appended without doubling the slash: "/" becomes "/..", and "/mnt" or "/mnt/"
    // becomes "/mnt/..".
    const std::string up = folder + (folder.ends_with('/') ? ".." : "/..");
    if (::stat(folder.c_str(), &self) != 0 || !S_ISDIR(self.st_mode) || ::stat(up.c_str(), &parent) != 0)
        return false;
    // Another device above it, or no folder above it at all.
    return self.st_dev != parent.st_dev || self.st_ino == parent.st_ino;
}

struct FolderReader::State
{
    DIR *listing = nullptr;
};

FolderReader::FolderReader(const std::string &folder)
    : m_state(std::make_unique<State>())
{
    m_state->listing = ::opendir(folder.c_str());
    if (!m_state->listing)
        m_error = lastOsError();
}

FolderReader::~FolderReader()
{
    if (m_state->listing)
        ::closedir(m_state->listing);
}

// Returns true while more entries may follow, and false once the listing has ended or never
// opened; entries appended in the same call stay in the vector either way.
bool FolderReader::read(std::vector<FolderEntry> &entries, std::size_t count)
{
    DIR *listing = m_state->listing;
    if (!listing)
        return false;
    for (std::size_t done = 0; done < count;) {
        const dirent *entry = ::readdir(listing);
        if (!entry) {
            ::closedir(listing);
            m_state->listing = nullptr;
            return false;
        }
        const std::string_view name = entry->d_name;
        // The dot entries are skipped without counting toward count.
        if (name == "." || name == "..")
            continue;
        EntryKind kind = EntryKind::Other;
        if (entry->d_type == DT_DIR) {
            kind = EntryKind::Folder;
        } else if (entry->d_type == DT_REG) {
            kind = EntryKind::File;
        } else if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            // Only links and file systems that do not tell the type cost a
            // look at the entry itself.
            struct stat info
            {
            };
            // With flag 0, fstatat follows links, so a link to a folder counts as a folder; a link
            // whose target is missing stays Other.
            if (::fstatat(::dirfd(listing), entry->d_name, &info, 0) == 0)
                kind = S_ISDIR(info.st_mode)   ? EntryKind::Folder
                       : S_ISREG(info.st_mode) ? EntryKind::File
                                               : EntryKind::Other;
        }
        // A leading dot marks the entry hidden; the fourth field, which the Windows reader takes
        // from the system attribute, is always false here.
        entries.push_back({std::string(name), kind, name.front() == '.', false});
        ++done;
    }
    return true;
}

} // namespace tintwright::platform
