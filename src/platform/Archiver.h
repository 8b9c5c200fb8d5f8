// The archiver that packs a project folder: WinZip's command-line program on
// Windows, Info-ZIP's zip elsewhere. Plain C++ so that the Windows side
// builds without Qt.
#pragma once

#include "platform/Process.h"

#include <string>

namespace tintwright::platform {

// WinZip at its fixed place, adding `folder` to `archive`:
// C:\Progra~1\WinZip\Winzip32 -a <archive> <folder>. The folder is one
// argument, so a path with blanks is quoted rather than split into words.
Command winZipCommand(const std::string &folder, const std::string &archive);

// zip, run in `folder`, adding the folder's contents recursively at the top
// level of the archive, symbolic links stored as links and every name that
// starts with "." left out, at any depth. An archive named on drive C
// ("c:/theme.txl") is put in `homeFolder`, the counterpart of C's root; other
// names are used as given. The folder never appears among the arguments, so
// no folder name can add options.
Command zipCommand(const std::string &folder, const std::string &archive, const std::string &homeFolder);

// This system's archiver command for adding `folder` to `archive`.
Command archiverCommand(const std::string &folder, const std::string &archive);

// Whether a second "Make Project" waits until the archiver has ended: zip
// packs out of sight, and two would write one archive at once. WinZip is a
// window that may stay open, so there each press starts it again.
bool archiverRunsOneAtATime();

} // namespace tintwright::platform
