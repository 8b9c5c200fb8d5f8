// Appends numbered lines to one file through the program's own appender, as
// an instance of the program saving themes does, and says how many were
// saved. Two of them at once show whether appends keep out of each other's
// way; one killed in the middle shows what a signal leaves behind.
//
//   appender PATH COUNT LENGTH TAG [FILE_SIZE_LIMIT]
//
// Each line is TAG, a space, its number in five digits, a space and as many
// x as make it LENGTH bytes, then CR LF. With a limit (not on Windows), the
// process may write no file beyond that many bytes, so that its appends fail
// once the file has grown past it.
#include "platform/TextFile.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#ifndef _WIN32
#include <sys/resource.h>
#endif

int main(int argc, char *argv[])
{
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: appender PATH COUNT LENGTH TAG [FILE_SIZE_LIMIT]\n");
        return 2;
    }
    using namespace tintwright::platform;
    letOversizeWritesFail();
    letTerminationWaitForWrites();
    const std::string path = argv[1];
    const long count = std::atol(argv[2]);
    const std::size_t length = static_cast<std::size_t>(std::atol(argv[3]));
    const std::string tag = argv[4];
#ifndef _WIN32
    if (argc == 6) {
        const rlim_t limit = static_cast<rlim_t>(std::atoll(argv[5]));
        const rlimit fileSize{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
            return 3;
    }
#endif
    long saved = 0;
    for (long i = 0; i < count; ++i) {
        char number[32];
        std::snprintf(number, sizeof number, " %05ld ", i);
        std::string line = tag + number;
        if (line.size() < length)
            line.append(length - line.size(), 'x');
        line += "\r\n";
        if (!appendToFile(path, line))
            ++saved;
    }
    std::printf("saved %ld\n", saved);
    return 0;
}
