// The Windows side of the platform layer on the system's own registry,
// process start and files (Wine's, in the build's own prefix). One line per
// check, then "N passed, N failed"; the exit code is 0 only when every check
// passed.
#include "Checks.h"

#include <cstdio>

int main()
{
    using namespace wine_tests;
    Report report;
    {
        const WorkFolder work;
        report.begin("setup");
        if (report.check(isFolder(work.path()), "work folder " + work.path())) {
            registryLayerChecks(report);
            keyValueChecks(report);
            sysInfoChecks(report, work);
            processChecks(report, work);
            archiverChecks(report, work);
            fileChecks(report, work);
            fileKindChecks(report, work);
            codePageChecks(report);
            folderChecks(report, work);
        }
    }
    return report.finish();
}
