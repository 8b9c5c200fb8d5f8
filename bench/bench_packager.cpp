// How long the packager holds up its window when the user opens a folder
// with 100,000 subfolders: until the open call returns, the longest single
// pass of the event loop while the lists fill (reading, sorting, adding
// rows, layout and painting included), the time until both lists are full,
// and the call that leaves the folder again. The window must never be held
// up for more than about 100 ms at once.
//
// Usage: bench_packager [--folder=PATH] [benchmark flags]. PATH is a folder
// that holds the subfolders, made once and kept (bench/run.sh packager keeps one
// in build-bench/); without it a temporary one is made and removed, which
// takes minutes on slow disks.

#include "BenchMain.h"
#include "app/Windows.h"
#include "ui/packager/PackagerWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <optional>
#include <sys/stat.h>

using namespace tintwright;
using ui::PackagerWindow;

namespace {

constexpr int Subfolders = 100000;

QString &bigFolder()
{
    static QString folder;
    return folder;
}

// Makes the subfolders that are missing; quick when they are all there.
bool makeSubfolders(const QString &folder)
{
    QDir().mkpath(folder);
    const QByteArray base = QFile::encodeName(folder) + "/Folder ";
    for (int index = 0; index < Subfolders; ++index) {
        const QByteArray path = base + QByteArray::number(index).rightJustified(6, '0');
        if (::mkdir(path.constData(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

void settle()
{
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();
}

// Wall time, which the user waits, and this thread's processor time, which
// shows the program's own share on a busy machine; in milliseconds.
struct Clocks
{
    double wall = 0;
    double cpu = 0;
};

Clocks now(const QElapsedTimer &wall)
{
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    return {double(wall.nsecsElapsed()) / 1e6, double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6};
}

void keepLongest(Clocks &longest, const Clocks &from, const Clocks &to)
{
    longest.wall = std::max(longest.wall, to.wall - from.wall);
    longest.cpu = std::max(longest.cpu, to.cpu - from.cpu);
}

// One open of the big folder from a small one, and back: how long each call
// takes, the longest pass of the event loop while the lists fill, and the
// time until they are full.
void openHundredThousandSubfolders(benchmark::State &state)
{
    QTemporaryDir small;
    QDir::setCurrent(small.path());
    PackagerWindow *packager = app::show<PackagerWindow>();
    while (!packager->windowHandle() || !packager->windowHandle()->isExposed())
        QCoreApplication::processEvents();
    settle();

    QElapsedTimer wall;
    wall.start();
    Clocks open;
    Clocks leave;
    Clocks pass;
    double filled = 0;
    int passes = 0;
    for (auto _ : state) {
        const Clocks start = now(wall);
        packager->setOpenFolder(bigFolder());
        Clocks last = now(wall);
        keepLongest(open, start, last);
        QTimer heartbeat;
        heartbeat.setInterval(0);
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            const Clocks at = now(wall);
            keepLongest(pass, last, at);
            last = at;
            ++passes;
        });
        heartbeat.start();
        while (packager->listing())
            QCoreApplication::processEvents();
        const double full = now(wall).wall - start.wall;
        // The layout and painting of what came last.
        settle();
        heartbeat.stop();
        state.SetIterationTime(full / 1000);
        filled = std::max(filled, full);

        // Back to the small folder: 100,000 entries go at once.
        const Clocks before = now(wall);
        packager->setOpenFolder(small.path());
        keepLongest(leave, before, now(wall));
        settle();
    }
    state.counters["openMs"] = open.wall;
    state.counters["openCpuMs"] = open.cpu;
    state.counters["longestPassMs"] = pass.wall;
    state.counters["longestPassCpuMs"] = pass.cpu;
    state.counters["leaveMs"] = leave.wall;
    state.counters["leaveCpuMs"] = leave.cpu;
    state.counters["filledMs"] = filled;
    state.counters["passes"] = benchmark::Counter(double(passes), benchmark::Counter::kAvgIterations);
    app::destroyAll();
}
BENCHMARK(openHundredThousandSubfolders)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    // --folder=PATH is ours; the rest is Google Benchmark's.
    std::optional<QTemporaryDir> made;
    int kept = 1;
    for (int index = 1; index < argc; ++index) {
        if (std::strncmp(argv[index], "--folder=", 9) == 0)
            bigFolder() = QDir(QString::fromLocal8Bit(argv[index] + 9)).absolutePath();
        else
            argv[kept++] = argv[index];
    }
    argc = kept;
    if (bigFolder().isEmpty()) {
        made.emplace();
        bigFolder() = made->filePath(QStringLiteral("big"));
    }
    if (!makeSubfolders(bigFolder())) {
        std::fprintf(stderr, "cannot make the subfolders in %s\n", qPrintable(bigFolder()));
        return 1;
    }

    return runBenchmarks(argc, argv);
}
