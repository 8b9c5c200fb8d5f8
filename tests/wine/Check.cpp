/*
 * Prints one line per check through line, headed by the case that begin or run last set, and keeps
 * the pass and fail counts that finish reports. skip prints a line but changes neither count.
 */
#include "Check.h"

#include <cstdio>
#include <exception>

namespace wine_tests {

bool Report::check(bool ok, const std::string &what, const std::string &detail)
{
    line(ok ? "ok  " : "FAIL", what, ok ? std::string() : detail);
    // The conditional yields one of the two counters, so exactly one is incremented per check.
    ++(ok ? passed : failed);
    return ok;
}

bool Report::equal(const std::string &actual, const std::string &expected, const std::string &what)
{
    return check(actual == expected, what, "expected " + shown(expected) + ", got " + shown(actual));
}

bool Report::equal(std::int64_t actual, std::int64_t expected, const std::string &what)
{
    return check(actual == expected, what,
                 "expected " + std::to_string(expected) + ", got " + std::to_string(actual));
}

void Report::skip(const std::string &what, const std::string &why)
{
    line("skip", what, why);
}

void Report::run(const std::string &caseName, const std::function<void()> &body)
{
    begin(caseName);
    try {
        body();
    } catch (const std::exception &error) {
        // An escaping exception adds one failure to the case; the checks after the throw do not
        // run, but later cases still do.
        check(false, "runs to its end", std::string("exception: ") + error.what());
    } catch (...) {
        check(false, "runs to its end", "unknown exception");
    }
}

int Report::finish() const
{
    std::printf("%d passed, %d failed\n", passed, failed);
    std::fflush(stdout);
    // Exits 0 only with no failures and at least one pass, so a run that only skipped also fails.
    return failed == 0 && passed > 0 ? 0 : 1;
}

void Report::line(const char *mark, const std::string &what, const std::string &detail)
{
    std::string text = std::string(mark) + ' ' + current + ": " + what;
    if (!detail.empty())
        text += " (" + detail + ')';
    std::printf("%s\n", text.c_str());
    // Flushing after each line keeps the results already printed if the process dies in a later
    // check.
    std::fflush(stdout);
}

std::string shown(const std::string &text)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    // Long texts show their start and their length.
    constexpr std::size_t shownBytes = 160;
    std::string result = "\"";
    // Only the first 160 bytes are written out; a byte such as 0xE9 becomes <xE9>, from its high
    // and low hex digits.
    for (const char c : text.substr(0, shownBytes)) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '\r')
            result += "<CR>";
        else if (c == '\n')
            result += "<LF>";
        else if (c == '\0')
            result += "<NUL>";
        else if (code < 0x20 || code >= 0x7F)
            result += std::string("<x") + digits[code / 16] + digits[code % 16] + '>';
        else
            result += c;
    }
    result += '"';
    if (text.size() > shownBytes)
        result += "... (" + std::to_string(text.size()) + " bytes)";
    return result;
}

std::string shown(const std::optional<std::string> &text)
{
    return text ? shown(*text) : "nothing";
}

} // namespace wine_tests
