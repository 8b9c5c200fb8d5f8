// The test program's checks: each prints one line, "ok", "FAIL" or "skip",
// the case and what was checked, and the closing line "N passed, N failed".
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace wine_tests {

class Report
{
public:
    // The case that the following lines belong to.
    void begin(const std::string &caseName) { current = caseName; }

    bool check(bool passed, const std::string &what, const std::string &detail = {});
    bool equal(const std::string &actual, const std::string &expected, const std::string &what);
    bool equal(std::int64_t actual, std::int64_t expected, const std::string &what);
    void skip(const std::string &what, const std::string &why);

    // Runs one case; an exception that escapes it fails the case.
    void run(const std::string &caseName, const std::function<void()> &body);

    // Prints the closing line; the program's exit code.
    int finish() const;

private:
    void line(const char *mark, const std::string &what, const std::string &detail);

    std::string current;
    int passed = 0;
    int failed = 0;
};

// Text as a check line shows it: in double quotes, with control characters
// and bytes outside ASCII written as <CR>, <LF>, <NUL> and <xNN>; of a long
// text only the start, and its length.
std::string shown(const std::string &text);
std::string shown(const std::optional<std::string> &text);

} // namespace wine_tests
