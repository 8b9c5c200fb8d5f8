#include "Checks.h"

#include "platform/Drives.h"

#include <vector>

namespace wine_tests {
namespace {

namespace platform = tintwright::platform;

} // namespace

void folderChecks(Report &report, const WorkFolder &work)
{
    report.run("file system roots", [&] {
        if (!report.check(makeFolders(work / "Project"), "project folder made"))
            return;
        struct Row
        {
            std::string folder;
            bool root;
        };
        const std::vector<Row> rows{
            {"C:\\", true},         {"c:\\", true},           {"C:/", true},
            {"C:\\windows", false}, {work.path(), false},     {work / "Project", false},
            {work / "Gone", false}, {work / "Gone\\", false},
        };
        for (const Row &row : rows)
            report.check(platform::isFileSystemRoot(row.folder) == row.root, shown(row.folder),
                         row.root ? "expected a root" : "expected no root");
    });
}

} // namespace wine_tests
