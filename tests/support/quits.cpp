// A Windows program that ends at once: what tests start where any program
// will do (elsewhere they copy true). With "--hold SECONDS" it first attaches
// to the desktop and stays that long, which keeps Wine's desktop process
// running while the tests run: without a user of the desktop, Wine ends that
// process, and the next program to need it waits for it to start again.
#include <cstdlib>
#include <cstring>

#include <windows.h>

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--hold") == 0) {
        GetDesktopWindow();
        Sleep(static_cast<DWORD>(std::atoi(argv[2])) * 1000);
    }
    return 0;
}
