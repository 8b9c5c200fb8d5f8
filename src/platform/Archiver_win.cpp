/*
 * On Windows the archiver is WinZip, and each press may start another run.
 */
#include "platform/Archiver.h"

namespace tintwright::platform {

Command archiverCommand(const std::string &folder, const std::string &archive)
{
    return winZipCommand(folder, archive);
}

bool archiverRunsOneAtATime()
{
    return false;
}

} // namespace tintwright::platform
