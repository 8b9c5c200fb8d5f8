// What the checks share: their folder, files read and written with the
// system's wide calls, and the helper program argdump with what it wrote.
// Paths are UTF-8 with "\" as the platform layer takes them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wine_tests {

// A fresh folder under the system's temporary folder, with blanks in its
// name; removed with everything in it when the object goes.
class WorkFolder
{
public:
    WorkFolder();
    ~WorkFolder();
    WorkFolder(const WorkFolder &) = delete;
    WorkFolder &operator=(const WorkFolder &) = delete;

    const std::string &path() const { return folder; }
    // The path of `name` inside the folder.
    std::string operator/(const std::string &name) const { return folder + '\\' + name; }

private:
    std::string folder;
};

// "<work>" in `text` replaced by `folder`.
std::string expand(std::string text, const std::string &folder);

// The folder of this program, where the build puts argdump.exe too.
std::string programFolder();
std::string currentFolder();

bool makeFolders(const std::string &path);
bool isFile(const std::string &path);
bool isFolder(const std::string &path);
bool exists(const std::string &path);
std::optional<std::string> readFile(const std::string &path);
bool writeFile(const std::string &path, const std::string &bytes);
bool removeFile(const std::string &path);

// Copies argdump.exe to `path`, making the folders on the way.
bool copyHelper(const std::string &path);

// How a started argdump found itself.
struct Dump
{
    std::string show; // the wShowWindow number, or "default"
    std::string folder;
    std::vector<std::string> crt;   // arguments as the C runtime splits them
    std::vector<std::string> shell; // arguments as CommandLineToArgvW splits them
};

// Names `file` (and removes any old one) as where the next argdump writes.
void dumpTo(const std::string &file);

// The dump in `file`, once argdump has written it; nothing if none comes
// within a generous bound.
std::optional<Dump> waitForDump(const std::string &file);

} // namespace wine_tests
