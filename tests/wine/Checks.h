// The groups of checks that the test program runs, each on its own part of
// the platform layer.
#pragma once

#include "Check.h"
#include "Helper.h"

namespace wine_tests {

void registryLayerChecks(Report &report);
void keyValueChecks(Report &report);
void sysInfoChecks(Report &report, const WorkFolder &work);
void processChecks(Report &report, const WorkFolder &work);
void archiverChecks(Report &report, const WorkFolder &work);
void fileChecks(Report &report, const WorkFolder &work);
void fileKindChecks(Report &report, const WorkFolder &work);
void codePageChecks(Report &report);
void folderChecks(Report &report, const WorkFolder &work);

} // namespace wine_tests
