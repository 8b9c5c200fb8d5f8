/*
 * Starts the copied argdump helper through the platform's process calls and compares what it
 * dumped with the command: its arguments as both the C runtime and CommandLineToArgvW split them,
 * its window show number and its working folder. processChecks copies the helper into a folder
 * with blanks and makes the project folder; archiverChecks starts the helper from that same path
 * without copying it, so it needs processChecks to have run first in the same work folder. Every
 * start goes through dumpTo and then waitForDump on the same file, started.txt.
 */
#include "Checks.h"

#include "platform/Archiver.h"
#include "platform/Process.h"

#include <windows.h>

namespace wine_tests {
namespace {

namespace platform = tintwright::platform;

// Each item is shown and joined with " | ", so empty arguments and blanks stay visible in a
// failure message.
std::string joined(const std::vector<std::string> &items)
{
    std::string text;
    for (const std::string &item : items)
        text += (text.empty() ? "" : " | ") + shown(item);
    return text;
}

} // namespace

void processChecks(Report &report, const WorkFolder &work)
{
    struct Row
    {
        std::string name;
        // With `packager` the project folder, else the arguments themselves.
        std::vector<std::string> arguments;
        bool packager;
        std::string workingFolder;
        platform::WindowShow show;
    };
    const auto minimised = platform::WindowShow::Minimised;
    const auto normal = platform::WindowShow::Normal;
    // The rows take in blanks, quotes inside and around an argument, backslashes before a quote or
    // at the end, an empty argument, a tab, leading and closing blanks, and a non-ASCII name; both
    // parsers must give each argument back unchanged.
    const std::vector<Row> rows{
        {"packager's arguments, project folder with blanks", {"<work>\\My Project/"}, true, "", minimised},
        {"packager's arguments, root folder", {"C:\\/"}, true, "", minimised},
        {"folder with blanks ending in a separator", {"<work>\\My Project\\"}, false, "", normal},
        {"double quotes, alone and after separators",
         {"say \"yes\"", "a\\\"b", "\"C:\\My Project\\\"", "\\\\server\\share\\"},
         false,
         "",
         normal},
        {"empty argument, tab, leading and closing blanks",
         {"", "a\tb", " lead", "close "},
         false,
         "",
         minimised},
        {"name outside the ANSI code page", {"<work>\\Th\xC3\xA9mes \xCE\xA9\\"}, false, "", normal},
        {"own working folder", {"-a"}, false, "<work>\\My Project", normal},
    };

    // The program itself lies in a folder with blanks.
    const std::string helper = work / "Helper Folder\\argdump.exe";
    if (!report.check(copyHelper(helper), "helper copied to " + helper))
        return;
    if (!report.check(makeFolders(work / "My Project"), "project folder made"))
        return;

    for (const Row &row : rows) {
        report.run("start, " + row.name, [&] {
            std::vector<std::string> arguments;
            for (const std::string &argument : row.arguments)
                arguments.push_back(expand(argument, work.path()));
            // An empty working folder lets the child inherit this process's folder, as the last
            // check expects.
            platform::Command command{helper, arguments, expand(row.workingFolder, work.path())};
            if (row.packager)
                command.arguments = platform::winZipCommand(arguments.front(), "c:/theme.txl").arguments;

            const std::string dump = work / "started.txt";
            dumpTo(dump);
            const std::optional<platform::OsError> error = platform::startDetached(command, row.show);
            if (!report.check(!error, "started", error ? error->description : ""))
                return;
            // No dump within 30 seconds means the helper did not run or did not finish writing.
            const std::optional<Dump> seen = waitForDump(dump);
            if (!report.check(seen.has_value(), "the helper ran"))
                return;
            const std::string wanted = "expected " + joined(command.arguments) + ", got ";
            report.check(seen->crt == command.arguments, "arguments as the C runtime reads them",
                         wanted + joined(seen->crt));
            report.check(seen->shell == command.arguments, "arguments as CommandLineToArgvW reads them",
                         wanted + joined(seen->shell));
            // The dumped show value is the wShowWindow number, so the expected value is the number
            // for the row's show state.
            report.equal(seen->show, std::to_string(row.show == minimised ? SW_SHOWMINIMIZED : SW_SHOWNORMAL),
                         "window shown");
            report.equal(seen->folder,
                         command.workingFolder.empty() ? currentFolder() : command.workingFolder,
                         "working folder");
        });
    }
}

void archiverChecks(Report &report, const WorkFolder &work)
{
    report.run("archiver started as before and watched to its end", [&] {
        const std::string helper = work / "Helper Folder\\argdump.exe";
        // The empty third member gives the child this process's working folder.
        const platform::Command command{helper, {"-a", "c:/theme.txl", work / "My Project/"}, {}};
        const std::string dump = work / "started.txt";
        dumpTo(dump);
        platform::WatchedProcess process;
        const std::optional<platform::OsError> error =
            platform::startWatched(command, platform::WindowShow::Minimised, process);
        if (!report.check(!error, "started", error ? error->description : ""))
            return;
        // The handle is kept as long as the watch lasts; the wait below needs it.
        if (!report.check(process.watched() && process.endHandle(), "its process handle is kept"))
            return;
        const std::optional<Dump> seen = waitForDump(dump);
        if (!report.check(seen.has_value(), "the helper ran"))
            return;
        report.check(seen->crt == command.arguments, "arguments", joined(seen->crt));
        report.equal(seen->show, std::to_string(SW_SHOWMINIMIZED), "window shown");
        // Waits up to 10 seconds for the helper to end.
        if (!report.check(WaitForSingleObject(process.endHandle(), 10000) == WAIT_OBJECT_0,
                          "the handle is signalled at its end"))
            return;
        report.equal(process.finish(0).code, 0, "its exit code");
        report.check(!process.watched(), "the watch is over");
    });

    report.run("archiver missing", [&] {
        // The packager command names a program that is expected to be absent; the check is skipped
        // where that program's folder exists.
        const platform::Command command = platform::archiverCommand(work / "My Project/", "c:/theme.txl");
        if (exists("C:\\Program Files\\WinZip")) {
            report.skip("start fails", "this system has a WinZip folder");
            return;
        }
        const std::optional<platform::OsError> error =
            platform::startDetached(command, platform::WindowShow::Minimised);
        if (!report.check(error.has_value(), "start of " + command.program + " fails"))
            return;
        report.check(error->number == ERROR_FILE_NOT_FOUND || error->number == ERROR_PATH_NOT_FOUND,
                     "file or path not found", "got " + std::to_string(error->number));
        const std::string &text = error->description;
        // The description must be the system's message text: not empty, no trailing line break or
        // blank, and not the "Unknown error" fallback.
        report.check(!text.empty() && text.back() != '\n' && text.back() != '\r' && text.back() != ' ' &&
                         !text.starts_with("Unknown error"),
                     "the system's text " + shown(text));
    });
}

} // namespace wine_tests
