/*
 * Checks the platform layer's file calls against table rows: appendToFile, replaceFile, fileLength
 * and readWholeFile. Each row gets a fresh folder under the work folder, and prepare puts nothing,
 * a file with given bytes or a folder at the target. Then the call's error number and the target's
 * state afterwards are compared with the row. Rows whose write must stop part way need the size
 * limit from the environment and are skipped without it; with it, their bytes are padded by that
 * many more bytes so the write has to cross it.
 */
#include "Checks.h"

#include "platform/TextFile.h"
#include "platform/WideText_win.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <windows.h>

namespace wine_tests {
namespace {

namespace platform = tintwright::platform;
namespace fs = std::filesystem;

// The most bytes a file of this process may hold, when run.sh set a limit
// (RLIMIT_FSIZE under Wine): a write across it stops part way.
std::optional<std::size_t> fileSizeLimit()
{
    char text[32];
    // The call returns 0 when the variable is unset and the needed size when the value does not
    // fit the buffer, so both give no limit.
    const DWORD length = GetEnvironmentVariableA("TINTWRIGHT_FILE_SIZE_LIMIT", text, sizeof text);
    if (length == 0 || length >= sizeof text)
        return std::nullopt;
    const unsigned long long limit = std::strtoull(text, nullptr, 10);
    // A value that does not parse as a number, or 0, also counts as no limit.
    return limit ? std::optional<std::size_t>(limit) : std::nullopt;
}

enum class Before { Nothing, File, Folder };

// What a row's target is afterwards: its bytes, "<folder>", or nothing.
std::optional<std::string> state(const std::string &path)
{
    if (isFolder(path))
        return "<folder>";
    return readFile(path);
}

std::string names(const std::string &folder)
{
    std::string text;
    std::error_code error;
    // A folder that cannot be opened, or an error while stepping, ends the list with what was read
    // so far; names are joined by single spaces.
    for (fs::directory_iterator entry(fs::path(platform::widen(folder)), error);
         !error && entry != fs::directory_iterator(); entry.increment(error))
        text += (text.empty() ? "" : " ") + platform::narrow(entry->path().filename().wstring());
    return text;
}

// Each row's own folder, "<work>\files 01" and on.
std::string rowFolder(const WorkFolder &work, const std::string &group, int row)
{
    // Adding 100 and dropping the first digit pads to two digits: row 1 gives "append 01", row 12
    // gives "append 12".
    return work / (group + ' ' + std::to_string(100 + row).substr(1));
}

struct Row
{
    std::string name;
    std::string target; // in the row's folder
    Before before;
    std::string content; // of the file there before
    std::string bytes;
    bool pastLimit; // bytes that run past the file size limit follow `bytes`
    int error;      // 0 for success, -1 for any failure
    std::optional<std::string> after;
};

// Sets up a row's folder and target; false when that fails.
bool prepare(Report &report, const std::string &folder, const Row &row, const std::string &path)
{
    // Each && skips the target's setup once the folder could not be made.
    bool ready = makeFolders(folder);
    if (row.before == Before::File)
        ready = ready && writeFile(path, row.content);
    else if (row.before == Before::Folder)
        ready = ready && makeFolders(path);
    // Returns the check's result, so a failed setup ends the row after one FAIL line.
    return report.check(ready, "prepared");
}

void checkError(Report &report, const std::optional<platform::OsError> &error, int expected)
{
    // No error counts as number 0, which a row expecting success compares against.
    const int number = error ? error->number : 0;
    // -1 accepts any nonzero number, for rows where only a failure matters.
    if (expected == -1)
        report.check(number != 0, "fails", "it succeeded");
    else
        report.equal(number, expected, "error number");
    if (error)
        report.check(!error->description.empty(), "the system's text " + shown(error->description));
}

} // namespace

void fileChecks(Report &report, const WorkFolder &work)
{
    const std::optional<std::size_t> limit = fileSizeLimit();
    // Holds CR LF, a lone LF, LF CR, a tab and a byte above 0x7F, so any newline or character
    // translation in a write shows up as different bytes.
    const std::string text = "line one\r\nline\ttwo\n\rend \xE9\r\n";

    const std::vector<Row> appends{
        {"new file holds the bytes as given", "Theme.txt", Before::Nothing, "", text, false, 0, text},
        {"existing file grows at its end", "Theme.txt", Before::File, "old\r\n", "new\r\n", false, 0,
         "old\r\nnew\r\n"},
        {"missing folder", "Missing Folder\\Theme.txt", Before::Nothing, "", text, false,
         ERROR_PATH_NOT_FOUND, std::nullopt},
        {"folder where the file should be", "Theme.txt", Before::Folder, "", text, false, ERROR_ACCESS_DENIED,
         "<folder>"},
        {"write stops part way: existing file keeps its bytes", "Theme.txt", Before::File, "old\r\n", text,
         true, -1, "old\r\n"},
        {"write stops part way: new file removed", "Theme.txt", Before::Nothing, "", text, true, -1,
         std::nullopt},
    };
    // The lambdas capture number by reference and increment it, so each row of a group gets the
    // next folder, starting at 01; it is reset before each group.
    int number = 0;
    for (const Row &row : appends) {
        report.run("append, " + row.name, [&] {
            const std::string folder = rowFolder(work, "append", ++number);
            const std::string path = folder + '\\' + row.target;
            // Skipping before prepare leaves no folder behind for a row that cannot run.
            if (row.pastLimit && !limit) {
                report.skip("rolled back", "no file size limit set (TINTWRIGHT_FILE_SIZE_LIMIT)");
                return;
            }
            if (!prepare(report, folder, row, path))
                return;
            // With a limit of 1000 the 27 text bytes become 1027, so the write crosses the limit
            // whatever its size.
            const std::string bytes = row.pastLimit ? row.bytes + std::string(*limit, 'x') : row.bytes;
            checkError(report, platform::appendToFile(path, bytes), row.error);
            report.check(state(path) == row.after, "afterwards",
                         "expected " + shown(row.after) + ", got " + shown(state(path)));
        });
    }

    const std::vector<Row> replaces{
        {"new file holds the bytes as given", "splash.gif", Before::Nothing, "", text, false, 0, text},
        {"longer file replaced whole", "splash.gif", Before::File, text + text, "GIF", false, 0, "GIF"},
        {"missing folder", "Missing Folder\\splash.gif", Before::Nothing, "", text, false,
         ERROR_PATH_NOT_FOUND, std::nullopt},
        {"folder where the file should be", "splash.gif", Before::Folder, "", text, false, -1, "<folder>"},
        {"write stops part way: old file untouched", "splash.gif", Before::File, "old", text, true, -1,
         "old"},
    };
    number = 0;
    for (const Row &row : replaces) {
        report.run("replace, " + row.name, [&] {
            const std::string folder = rowFolder(work, "replace", ++number);
            const std::string path = folder + '\\' + row.target;
            if (row.pastLimit && !limit) {
                report.skip("old file kept", "no file size limit set (TINTWRIGHT_FILE_SIZE_LIMIT)");
                return;
            }
            if (!prepare(report, folder, row, path))
                return;
            const std::string bytes = row.pastLimit ? row.bytes + std::string(*limit, 'x') : row.bytes;
            checkError(report, platform::replaceFile(path, bytes), row.error);
            report.check(state(path) == row.after, "afterwards",
                         "expected " + shown(row.after) + ", got " + shown(state(path)));
            // The target's own name is the one entry allowed, when it sits directly in the row
            // folder and exists afterwards; for the missing-folder row the row folder must stay
            // empty.
            const std::string left =
                row.target.find('\\') == std::string::npos && exists(path) ? row.target : "";
            report.equal(names(folder), left, "no other file left in the folder");
        });
    }

    struct LengthRow
    {
        std::string name;
        std::string target;
        Before before;
        std::string content;
        std::int64_t length; // -1: none, with `error`
        int error;
    };
    const std::vector<LengthRow> lengths{
        {"file with CR LF lines", "Theme.txt", Before::File, text, std::int64_t(text.size()), 0},
        {"empty file", "Theme.txt", Before::File, "", 0, 0},
        {"missing file", "Theme.txt", Before::Nothing, "", -1, ERROR_FILE_NOT_FOUND},
        {"missing folder", "Missing Folder\\Theme.txt", Before::Nothing, "", -1, ERROR_PATH_NOT_FOUND},
        {"folder", "Theme.txt", Before::Folder, "", -1, ERROR_ACCESS_DENIED},
    };
    number = 0;
    for (const LengthRow &row : lengths) {
        report.run("file length, " + row.name, [&] {
            const std::string folder = rowFolder(work, "length", ++number);
            const std::string path = folder + '\\' + row.target;
            // prepare reads only the before state, target and content, so the other Row fields are
            // unused there.
            if (!prepare(report, folder, {row.name, row.target, row.before, row.content, "", false, 0, {}},
                         path))
                return;
            platform::OsError error;
            const std::optional<std::int64_t> length = platform::fileLength(path, &error);
            report.equal(length.value_or(-1), row.length, "length");
            // The error number is compared only when no length came back.
            if (!length)
                report.equal(error.number, row.error, "error number");
        });
    }

    using Outcome = platform::FileContent::Outcome;
    struct ReadRow
    {
        std::string name;
        std::string target; // in the row's folder, or a device's own name
        Before before;
        std::string content;
        // The most bytes readWholeFile may return; a larger file gives TooLarge.
        std::int64_t maxBytes;
        Outcome outcome;
        int error;           // when Failed
        std::int64_t length; // when TooLarge
    };
    // The limit rows use the text's own size: the 27 bytes read with a limit of 27, and are
    // TooLarge with 26, reporting length 27.
    const auto size = std::int64_t(text.size());
    const std::vector<ReadRow> reads{
        {"file with CR LF lines and 8-bit bytes", "Theme.txt", Before::File, text, 1000, Outcome::Read, 0, 0},
        {"empty file", "Theme.txt", Before::File, "", 1000, Outcome::Read, 0, 0},
        {"file at the limit", "Theme.txt", Before::File, text, size, Outcome::Read, 0, 0},
        {"file over the limit", "Theme.txt", Before::File, text, size - 1, Outcome::TooLarge, 0, size},
        {"missing file", "Theme.txt", Before::Nothing, "", 1000, Outcome::Failed, ERROR_FILE_NOT_FOUND, 0},
        {"missing folder", "Missing Folder\\Theme.txt", Before::Nothing, "", 1000, Outcome::Failed,
         ERROR_PATH_NOT_FOUND, 0},
        {"folder", "Theme.txt", Before::Folder, "", 1000, Outcome::Folder, 0, 0},
        {"device", "\\\\.\\NUL", Before::Nothing, "", 1000, Outcome::NotAFile, 0, 0},
    };
    const auto outcomeName = [](Outcome outcome) {
        // Indexed by the enumerator's value, so these captions must stay in Outcome's order;
        // comparing captions makes a FAIL line readable.
        const char *names[] = {"read", "failed", "folder", "not a file", "too large"};
        return std::string(names[int(outcome)]);
    };
    number = 0;
    for (const ReadRow &row : reads) {
        report.run("read whole file, " + row.name, [&] {
            const std::string folder = rowFolder(work, "read", ++number);
            // A device name such as \\.\NUL is used as given, with no row folder and no setup.
            const bool device = row.target.starts_with("\\\\");
            const std::string path = device ? row.target : folder + '\\' + row.target;
            if (!device && !prepare(report, folder,
                                    {row.name, row.target, row.before, row.content, "", false, 0, {}}, path))
                return;
            const platform::FileContent content = platform::readWholeFile(path, row.maxBytes);
            report.equal(outcomeName(content.outcome), outcomeName(row.outcome), "outcome");
            // Comparing through shown puts escaped bytes in a FAIL line; shown keeps only 160
            // bytes, enough for these texts.
            if (row.outcome == Outcome::Read)
                report.equal(shown(content.bytes), shown(row.content), "bytes");
            // Error number and length are compared only for the outcome that fills them.
            if (row.outcome == Outcome::Failed)
                report.equal(content.error.number, row.error, "error number");
            if (row.outcome == Outcome::TooLarge)
                report.equal(content.length, row.length, "length");
        });
    }
}

} // namespace wine_tests
