/*
 * Filters a mount table down to the folders a user picks from. It keeps absolute mount points
 * other than "/" that lie outside the system's places and come either from a /dev device other
 * than squashfs or from a shared-folder file system type. The result is sorted, deduplicated and
 * led by "/".
 */
#include "platform/Drives.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tintwright::platform {
namespace {

bool isUnder(std::string_view folder, std::string_view place)
{
    // Whole path components are matched: "/devices" is not under "/dev", while "/dev/shm" is.
    return folder == place ||
           (folder.size() > place.size() && folder.starts_with(place) && folder[place.size()] == '/');
}

bool isSystemPlace(std::string_view folder)
{
    // /run/media is tested first because it lies under /run, which is otherwise left out.
    if (isUnder(folder, "/run/media"))
        return false;
    constexpr std::array<std::string_view, 6> places{"/proc", "/sys", "/dev", "/run", "/boot", "/snap"};
    return std::any_of(places.begin(), places.end(),
                       [folder](std::string_view place) { return isUnder(folder, place); });
}

// File systems that hold shared folders rather than a device of their own.
bool isSharedFolderType(std::string_view type)
{
    constexpr std::array<std::string_view, 10> types{"nfs", "nfs4",  "cifs",     "smb3",       "smbfs",
                                                     "9p",  "drvfs", "virtiofs", "fuse.sshfs", "vboxsf"};
    return std::find(types.begin(), types.end(), type) != types.end();
}

} // namespace

std::vector<std::string> userMountPoints(const std::vector<Mount> &mounts)
{
    std::vector<std::string> points;
    for (const Mount &mount : mounts) {
        if (mount.folder == "/" || mount.folder.empty() || mount.folder.front() != '/' ||
            isSystemPlace(mount.folder))
            continue;
        // squashfs holds packaged software images, not a user's files.
        const bool device = mount.source.starts_with("/dev/") && mount.type != "squashfs";
        if (device || isSharedFolderType(mount.type))
            points.push_back(mount.folder);
    }
    // std::unique drops only adjacent duplicates, such as a folder mounted twice, so the list is
    // sorted first.
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // "/" is skipped in the loop and inserted here after sorting, so it comes first and appears
    // once.
    points.insert(points.begin(), "/");
    return points;
}

} // namespace tintwright::platform
