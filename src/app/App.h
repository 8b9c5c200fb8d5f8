// Process start and process end: the two ends of a run.
#pragma once

#include <QStringList>

#include <functional>

namespace tintwright::app {

// Creates and shows the editor window, and opens the theme file that the
// command line names once the editor is on the screen, so that the report
// opens centred over it. `arguments` are the program's as CommandLine gives
// them: the program itself, then at most one theme file. A QApplication must
// exist.
void start(const QStringList &arguments = {});

// Ends the process at once: leaves the event loop without running any
// window's close handler and without saving anything.
void endProcess();

// The end of main(), once the event loop has returned `status`: ends the
// process at once, leaving the windows and all they hold to the system,
// which takes them back faster than deleting them one by one
// (bench/README.md). Returns `status` instead, for the usual orderly end,
// while the program holds the clipboard (a clipboard manager takes its
// contents over only as the application object goes) and under a leak
// checker.
int finish(int status);

// Replaces what endProcess() does, so that tests can observe the end of the
// process without leaving their own event loop. An empty function restores the
// default.
void setEndProcessHook(std::function<void()> hook);

} // namespace tintwright::app
