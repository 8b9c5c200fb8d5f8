// Drives and folders as the packager's lists show them: the drives a user
// picks a project folder from, each drive's current folder, and what the
// folder and file lists may read and show. Plain C++ so that the Windows side
// builds without Qt. Paths are UTF-8 with native separators.
#pragma once

#include "platform/OsError.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tintwright::platform {

struct Drive
{
    std::string root; // the drive's root folder: "C:\", "/", "/media/ann/STICK"
    std::string name; // as the drive list shows it: "c:", or the root itself
};

// The drives to choose from, in list order: the drive letters on Windows;
// elsewhere the root and the mounted file systems that hold a user's files.
std::vector<Drive> drives();

// The root of the drive that holds the absolute folder path.
std::string driveOf(const std::string &folder);

// The folder that opens when the drive is chosen: the drive's own current
// folder on Windows; elsewhere the process's current folder when it lies on
// that drive, otherwise the drive's root.
std::string currentFolderOn(const std::string &root);

// Nothing when the folder can be listed now, else the system's error (a
// drive without its medium, a folder removed meanwhile).
std::optional<OsError> checkFolder(const std::string &folder);

// Whether the folder is the root of a file system: "/" or a mount point, a
// drive's root folder or a volume mounted in a folder on Windows.
bool isFileSystemRoot(const std::string &folder);

// What a folder entry is. A symbolic link counts as what it points to; a
// broken one is Other, like devices, pipes and sockets.
enum class EntryKind { Folder, File, Other };

struct FolderEntry
{
    // As the system has it: any bytes but "/" and NUL on Unix, where a name
    // need not be UTF-8; UTF-8 on Windows.
    std::string name;
    EntryKind kind = EntryKind::Other;
    bool hidden = false; // a name that starts with "." on Unix, the hidden mark on Windows
    bool system = false; // the system-file mark of Windows
};

// Reads a folder's entries a number at a time, so that a folder with 100,000
// of them is read in steps between which the window can do its work. "." and
// ".." are left out; the order is the system's.
class FolderReader
{
public:
    explicit FolderReader(const std::string &folder);
    ~FolderReader();
    FolderReader(const FolderReader &) = delete;
    FolderReader &operator=(const FolderReader &) = delete;

    // The system's error when the folder could not be opened.
    const std::optional<OsError> &error() const { return m_error; }

    // Appends up to `count` more entries to `entries`. False once the folder
    // has been read to its end.
    bool read(std::vector<FolderEntry> &entries, std::size_t count);

private:
    struct State;
    std::unique_ptr<State> m_state;
    std::optional<OsError> m_error;
};

// One line of the mount table.
struct Mount
{
    std::string source; // "/dev/sda1", "server:/export", "proc"
    std::string folder; // where it is mounted
    std::string type;   // "ext4", "nfs4", "proc"
};

// The mount points a user would pick a folder from: "/" first, then, sorted
// and once each, the mounts of block devices and shared network or host
// folders, leaving out pseudo file systems, packaged images and the system's
// own places (/proc, /sys, /dev, /run except /run/media, /boot, /snap).
std::vector<std::string> userMountPoints(const std::vector<Mount> &mounts);

} // namespace tintwright::platform
