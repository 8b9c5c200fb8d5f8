/*
 * Checks the platform's test for file system roots and its FolderReader: listing a folder a few
 * entries per call, with folder, hidden and system marks, and the empty and missing cases. Each
 * entry is turned into one word by described, and the words are sorted and joined, so the order
 * the system lists them in does not matter.
 */
#include "Checks.h"

#include "platform/Drives.h"
#include "platform/WideText_win.h"

#include <algorithm>
#include <vector>

#include <windows.h>

namespace wine_tests {
namespace {

namespace platform = tintwright::platform;

// An entry as one word: its name, then "/" for a folder, "!" for another
// kind, "h" when hidden, "s" when a system file.
std::string described(const platform::FolderEntry &entry)
{
    // For example, a hidden system file desktop.ini gives "desktop.inihs", and a plain folder
    // Images gives "Images/"; a regular file gets no kind mark.
    std::string text = entry.name;
    if (entry.kind == platform::EntryKind::Folder)
        text += '/';
    else if (entry.kind == platform::EntryKind::Other)
        text += '!';
    if (entry.hidden)
        text += 'h';
    if (entry.system)
        text += 's';
    return text;
}

// The attributes given replace all the file's attributes rather than adding to them.
bool mark(const std::string &path, DWORD attributes)
{
    return SetFileAttributesW(platform::widen(path).c_str(), attributes) != 0;
}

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
        // Only a drive root counts, whatever the case of its letter and with either slash; a
        // folder on the drive, the work folder and a missing folder, with or without a closing
        // separator, do not.
        const std::vector<Row> rows{
            {"C:\\", true},         {"c:\\", true},           {"C:/", true},
            {"C:\\windows", false}, {work.path(), false},     {work / "Project", false},
            {work / "Gone", false}, {work / "Gone\\", false},
        };
        for (const Row &row : rows)
            report.check(platform::isFileSystemRoot(row.folder) == row.root, shown(row.folder),
                         row.root ? "expected a root" : "expected no root");
    });

    report.run("folder entries, a few at a time", [&] {
        const std::string folder = work / "Listed";
        // Two folders, one with a non-ASCII UTF-8 name, and three files, two of them then marked;
        // the chain stops at the first step that fails.
        const bool made = makeFolders(folder + "\\Images") &&
                          makeFolders(folder + "\\Th\xC3\xA9mes \xCE\xA9") &&
                          writeFile(folder + "\\splash.gif", "GIF") &&
                          writeFile(folder + "\\desktop.ini", "") && writeFile(folder + "\\secret.txt", "") &&
                          mark(folder + "\\desktop.ini", FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN) &&
                          mark(folder + "\\secret.txt", FILE_ATTRIBUTE_HIDDEN);
        if (!report.check(made, "folder made"))
            return;
        platform::FolderReader reader(folder);
        report.check(!reader.error(), "opened", reader.error() ? reader.error()->description : "");
        std::vector<platform::FolderEntry> entries;
        // The cap of 100 calls keeps a reader that never reports its end from hanging the check.
        int reads = 0;
        // Each call adds up to two entries to the same vector, which ends up holding all five; so
        // at least two calls must return true before one returns false.
        while (reader.read(entries, 2) && reads < 100)
            ++reads;
        report.check(reads >= 2, "read in steps of two", std::to_string(reads) + " steps");
        std::vector<std::string> found;
        for (const platform::FolderEntry &entry : entries)
            found.push_back(described(entry));
        std::sort(found.begin(), found.end());
        std::string all;
        for (const std::string &each : found)
            all += (all.empty() ? "" : " ") + each;
        // The marks tell what is hidden. (Wine also marks names that start
        // with a dot, which Windows does not; no such name here.)
        report.equal(all, "Images/ Th\xC3\xA9mes \xCE\xA9/ desktop.inihs secret.txth splash.gif", "entries");
        // Once the end is reached, a further read still returns false.
        report.check(!reader.read(entries, 2), "nothing more once read to its end");
    });

    report.run("folder entries, empty and missing folders", [&] {
        if (!report.check(makeFolders(work / "Empty"), "folder made"))
            return;
        std::vector<platform::FolderEntry> entries;
        platform::FolderReader empty(work / "Empty");
        report.check(!empty.error(), "empty folder opened");
        // The empty folder must give no entries at all: the reader does not pass on "." and "..".
        report.check(!empty.read(entries, 10) && entries.empty(), "no entries, not even . and ..");
        platform::FolderReader missing(work / "Missing");
        report.check(missing.error().has_value(), "missing folder reports its error");
        // Either number is accepted for a folder that is not there.
        if (missing.error())
            report.check(missing.error()->number == ERROR_FILE_NOT_FOUND ||
                             missing.error()->number == ERROR_PATH_NOT_FOUND,
                         "file or path not found", std::to_string(missing.error()->number));
        // A reader whose open failed yields nothing.
        report.check(!missing.read(entries, 10) && entries.empty(), "no entries");
    });
}

} // namespace wine_tests
