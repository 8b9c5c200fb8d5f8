// Process start and process end: the two ends of a run.
#pragma once

#include <functional>

namespace tintwright::app {

// Creates and shows the editor window. A QApplication must exist.
void start();

// Ends the process at once: leaves the event loop without running any
// window's close handler and without saving anything.
void endProcess();

// Replaces what endProcess() does, so that tests can observe the end of the
// process without leaving their own event loop. An empty function restores the
// default.
void setEndProcessHook(std::function<void()> hook);

} // namespace tintwright::app
