#include "platform/Archiver.h"

namespace tintwright::platform {

Command winZipCommand(const std::string &folder, const std::string &archive)
{
    return {"C:\\Progra~1\\WinZip\\Winzip32", {"-a", archive, folder}, {}};
}

Command zipCommand(const std::string &folder, const std::string &archive, const std::string &homeFolder)
{
    std::string target = archive;
    const bool onDriveC = archive.size() >= 3 && (archive[0] == 'c' || archive[0] == 'C') &&
                          archive[1] == ':' && (archive[2] == '/' || archive[2] == '\\');
    if (onDriveC) {
        std::string home = homeFolder;
        while (home.size() > 1 && home.back() == '/')
            home.pop_back();
        target = (home == "/" ? home : home + '/') + archive.substr(3);
    }
    // "." with -r stores "Theme.txt", "images/a.png": the folder's own path
    // stays out of the archive. -q keeps zip's progress off the terminal. -y
    // stores a symbolic link as a link: followed, a link to "." packs the
    // folder into itself level after level. The patterns leave out every name
    // that starts with "." at any depth ("*" matches "/" too), as the file
    // list hides them: .git, .ssh and the like are not the theme's.
    return {"zip", {"-r", "-q", "-y", target, ".", "-x", ".*", "*/.*"}, folder};
}

} // namespace tintwright::platform
