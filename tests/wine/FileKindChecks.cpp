// What the file layer does with what stands under a name: a read-only
// file, a device or a pipe, a file larger than a reader takes, and a file
// written in place.
#include "Checks.h"

#include "platform/TextFile.h"
#include "platform/WideText_win.h"

#include <cstdlib>
#include <functional>

#include <windows.h>

namespace wine_tests {
namespace {

namespace platform = tintwright::platform;

// Same as in FileChecks: the limit run.sh set, if any.
std::optional<std::size_t> fileSizeLimit()
{
    char text[32];
    const DWORD length = GetEnvironmentVariableA("TINTWRIGHT_FILE_SIZE_LIMIT", text, sizeof text);
    if (length == 0 || length >= sizeof text)
        return std::nullopt;
    const unsigned long long limit = std::strtoull(text, nullptr, 10);
    return limit ? std::optional<std::size_t>(limit) : std::nullopt;
}

bool setReadOnly(const std::string &path, bool readOnly)
{
    return SetFileAttributesW(platform::widen(path).c_str(),
                              readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL) != 0;
}

bool isReadOnly(const std::string &path)
{
    const DWORD attributes = GetFileAttributesW(platform::widen(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

// The file's identity on its volume: the same after a write in place, a new
// one after a replacement.
std::optional<std::uint64_t> fileIdentity(const std::string &path)
{
    const HANDLE file = CreateFileW(platform::widen(path).c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool ok = GetFileInformationByHandle(file, &information);
    CloseHandle(file);
    if (!ok)
        return std::nullopt;
    return (std::uint64_t(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
}

std::string entries(const std::string &folder)
{
    std::string text;
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(platform::widen(folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return text;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            text += (text.empty() ? "" : " ") + platform::narrow(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return text;
}

// A pipe of our own that a writer's open reaches at once, and what arrived.
class Pipe
{
public:
    explicit Pipe(const std::string &name)
        : path("\\\\.\\pipe\\" + name)
    {
        server = CreateNamedPipeW(platform::widen(path).c_str(), PIPE_ACCESS_DUPLEX,
                                  PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_NOWAIT, PIPE_UNLIMITED_INSTANCES,
                                  65536, 65536, 0, nullptr);
    }
    ~Pipe()
    {
        if (server != INVALID_HANDLE_VALUE)
            CloseHandle(server);
    }
    Pipe(const Pipe &) = delete;
    Pipe &operator=(const Pipe &) = delete;

    bool ready() const { return server != INVALID_HANDLE_VALUE; }
    DWORD waiting() const
    {
        DWORD available = 0;
        PeekNamedPipe(server, nullptr, 0, nullptr, &available, nullptr);
        return available;
    }

    const std::string path;

private:
    HANDLE server = INVALID_HANDLE_VALUE;
};

void checkError(Report &report, const std::optional<platform::OsError> &error, int expected)
{
    const int number = error ? error->number : 0;
    if (expected == -1)
        report.check(number != 0, "fails", "it succeeded");
    else
        report.equal(number, expected, "error number");
}

} // namespace

void fileKindChecks(Report &report, const WorkFolder &work)
{
    const std::optional<std::size_t> limit = fileSizeLimit();
    const std::string text = "new picture bytes \xE9\r\n";
    const std::string old = std::string(4000, 'o') + "end";
    const int notRegular = platform::notRegularFileError().number;

    struct InPlace
    {
        std::string name;
        bool present;
        bool readOnly;
        std::string bytes;
        bool pastLimit; // bytes that run past the file size limit follow `bytes`
        int error;
        std::optional<std::string> after;
    };
    const std::vector<InPlace> inPlace{
        {"longer bytes", true, false, old + old, false, 0, old + old},
        {"shorter bytes, the rest cut", true, false, text, false, 0, text},
        {"write stops part way: old bytes back", true, false, text, true, -1, old},
        {"read-only file refused", true, true, text, false, ERROR_ACCESS_DENIED, old},
        {"missing file", false, false, text, false, ERROR_FILE_NOT_FOUND, std::nullopt},
    };
    int number = 0;
    for (const InPlace &row : inPlace) {
        report.run("overwrite in place, " + row.name, [&] {
            const std::string folder = work / ("in place " + std::to_string(++number));
            const std::string path = folder + "\\splash.gif";
            if (row.pastLimit && !limit) {
                report.skip("old bytes back", "no file size limit set (TINTWRIGHT_FILE_SIZE_LIMIT)");
                return;
            }
            bool ready = makeFolders(folder);
            if (row.present)
                ready = ready && writeFile(path, old) && (!row.readOnly || setReadOnly(path, true));
            if (!report.check(ready, "prepared"))
                return;
            const auto identity = fileIdentity(path);
            const std::string bytes = row.pastLimit ? row.bytes + std::string(*limit, 'x') : row.bytes;
            checkError(report, platform::overwriteFile(path, bytes), row.error);
            report.check(readFile(path) == row.after, "afterwards", "got " + shown(readFile(path)));
            if (row.present) {
                report.check(fileIdentity(path) == identity, "the same file, not a new one");
                report.check(isReadOnly(path) == row.readOnly, "read-only as before");
                setReadOnly(path, false);
            }
            report.equal(entries(folder), row.present ? "splash.gif" : "", "nothing else in the folder");
        });
    }

    report.run("replace, read-only file refused", [&] {
        const std::string folder = work / "replace read-only";
        const std::string path = folder + "\\splash.gif";
        if (!report.check(makeFolders(folder) && writeFile(path, old) && setReadOnly(path, true), "prepared"))
            return;
        checkError(report, platform::replaceFile(path, text), ERROR_ACCESS_DENIED);
        report.check(readFile(path) == old, "old bytes kept");
        report.check(isReadOnly(path), "still read-only");
        setReadOnly(path, false);
        report.equal(entries(folder), "splash.gif", "nothing else in the folder");
    });

    // Each operation on a device and on a pipe: refused, nothing sent.
    const std::vector<
        std::pair<std::string, std::function<std::optional<platform::OsError>(const std::string &)>>>
        operations{
            {"append", [&](const std::string &path) { return platform::appendToFile(path, text); }},
            {"replace", [&](const std::string &path) { return platform::replaceFile(path, text); }},
            {"overwrite", [&](const std::string &path) { return platform::overwriteFile(path, text); }},
            {"read",
             [&](const std::string &path) {
                 platform::OsError error;
                 const auto content = platform::readRegularFile(path, 1 << 20, &error);
                 return content ? std::nullopt : std::optional<platform::OsError>(error);
             }},
        };
    number = 0;
    for (const auto &[operation, call] : operations) {
        report.run(operation + ", the NUL device refused",
                   [&] { checkError(report, call("\\\\.\\NUL"), notRegular); });
        report.run(operation + ", a pipe refused", [&] {
            const Pipe pipe("tintwright-checks-" + std::to_string(++number));
            if (!report.check(pipe.ready(), "pipe made"))
                return;
            checkError(report, call(pipe.path), notRegular);
            report.equal(pipe.waiting(), 0, "no bytes sent into the pipe");
        });
    }

    struct Read
    {
        std::string name;
        std::string content;
        std::int64_t most;
        int error;
    };
    const std::vector<Read> reads{
        {"file read whole", old, std::int64_t(old.size()) + 1, 0},
        {"file of exactly the most bytes", old, std::int64_t(old.size()), 0},
        {"one byte over the most refused", old, std::int64_t(old.size()) - 1,
         platform::fileTooLargeError().number},
        {"empty file", "", 0, 0},
    };
    number = 0;
    for (const Read &row : reads) {
        report.run("read a regular file, " + row.name, [&] {
            const std::string path = work / ("read " + std::to_string(++number) + ".gif");
            if (!report.check(writeFile(path, row.content), "prepared"))
                return;
            platform::OsError error;
            const std::optional<std::string> content = platform::readRegularFile(path, row.most, &error);
            report.equal(content ? 0 : error.number, row.error, "error number");
            if (row.error == 0)
                report.check(content == row.content, "content", "got " + shown(content));
        });
    }
    report.run("read a regular file, folder refused", [&] {
        platform::OsError error;
        report.check(!platform::readRegularFile(work.path(), 1 << 20, &error), "refused");
        report.equal(error.number, ERROR_ACCESS_DENIED, "error number");
    });
}

} // namespace wine_tests
