/*
 * Supplies the Unix archiver: zip, with archive names on drive C placed in the user's home folder,
 * and one run at a time.
 */
#include "platform/Archiver.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace tintwright::platform {
namespace {

std::string homeFolder()
{
    // An unset or empty HOME falls back to the password database, then to "/".
    if (const char *home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd *entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return "/";
}

} // namespace

Command archiverCommand(const std::string &folder, const std::string &archive)
{
    return zipCommand(folder, archive, homeFolder());
}

bool archiverRunsOneAtATime()
{
    return true;
}

} // namespace tintwright::platform
