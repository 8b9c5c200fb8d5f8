// How long the packager holds up its window when the user opens a folder
// with 100,000 subfolders, or one with 100,000 files: until the open call
// returns, the longest single pass of the event loop while the lists fill
// (reading, sorting, adding rows, layout and painting included), the time
// until both lists are full, and the call that leaves the folder again.
// Besides, the longest gap of the latency probe (LatencyProbe.h) from the
// open until the lists are full and painted, and from leaving the folder
// again until the small one is shown. No gap may exceed a frame, 16 ms.
// Last, "Make Project" into the folder of 100,000 files while it holds no
// Theme.txt yet: the file is looked for in every spelling of its name, then
// written (firstThemeAmidHundredThousandFiles; the first iteration also
// builds the table of letter cases).
//
// Usage: bench_packager [--folder=PATH] [--files-folder=PATH] [benchmark
// flags]. The PATHs are folders that hold the subfolders and the files, made
// once and kept (bench/run.sh packager keeps them in build-bench/); without
// them temporary ones are made and removed, which takes minutes on slow
// disks.

#include "BenchMain.h"
#include "LatencyProbe.h"
#include "app/Windows.h"
#include "io/TextAppend.h"
#include "ui/packager/PackagerWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace tintwright;
using ui::PackagerWindow;

namespace {

constexpr int Entries = 100000;

QString &bigFolder()
{
    static QString folder;
    return folder;
}

QString &filesFolder()
{
    static QString folder;
    return folder;
}

// Makes the subfolders, or empty files, that are missing; quick when they are
// all there.
bool makeEntries(const QString &folder, bool files)
{
    QDir().mkpath(folder);
    const QByteArray base = QFile::encodeName(folder) + (files ? "/file " : "/Folder ");
    for (int index = 0; index < Entries; ++index) {
        QByteArray path = base + QByteArray::number(index).rightJustified(6, '0');
        if (files) {
            path += ".png";
            const int made = ::open(path.constData(), O_WRONLY | O_CREAT, 0644);
            if (made < 0)
                return false;
            ::close(made);
        } else if (::mkdir(path.constData(), 0755) != 0 && errno != EEXIST) {
            return false;
        }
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

// One open of a big folder from a small one, and back: how long each call
// takes, the longest pass of the event loop while the lists fill, and the
// time until they are full. Then the same open under the latency probe.
void openBigFolder(benchmark::State &state, const QString &big)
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
    LatencyProbe probe;
    QObject waitFull;
    double latency = 0;
    double leaveLatency = 0;
    for (auto _ : state) {
        const Clocks start = now(wall);
        packager->setOpenFolder(big);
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

        // The same open as the user feels it: the longest time that the
        // window does not answer, until the lists are full and painted.
        const double gap = probe.longestGapMs(
            [&] {
                packager->setOpenFolder(big);
                QTimer::singleShot(0, &waitFull, [&] {
                    while (packager->listing())
                        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                });
            },
            50);
        latency = std::max(latency, gap);
        // And back, while 100,000 rows go.
        leaveLatency =
            std::max(leaveLatency, probe.longestGapMs([&] { packager->setOpenFolder(small.path()); }, 200));
        settle();
    }
    state.counters["openProbeMs"] = latency;
    state.counters["leaveProbeMs"] = leaveLatency;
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
void openHundredThousandSubfolders(benchmark::State &state)
{
    openBigFolder(state, bigFolder());
}
BENCHMARK(openHundredThousandSubfolders)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void openHundredThousandFiles(benchmark::State &state)
{
    openBigFolder(state, filesFolder());
}
BENCHMARK(openHundredThousandFiles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void firstThemeAmidHundredThousandFiles(benchmark::State &state)
{
    const QString theme = QDir(filesFolder()).filePath(QStringLiteral("Theme.txt"));
    QFile::remove(theme);
    double longest = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const bool failed = io::appendTextLine(theme, QStringLiteral("PRIMARY1_COLOR=#3366CC")).has_value();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1000);
        longest = std::max(longest, ms);
        if (failed || !QFile::remove(theme)) {
            state.SkipWithError("Theme.txt could not be written and removed");
            break;
        }
    }
    state.counters["longestMs"] = longest;
}
BENCHMARK(firstThemeAmidHundredThousandFiles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    // --folder=PATH and --files-folder=PATH are ours; the rest is Google
    // Benchmark's.
    std::optional<QTemporaryDir> made;
    int kept = 1;
    for (int index = 1; index < argc; ++index) {
        if (std::strncmp(argv[index], "--folder=", 9) == 0)
            bigFolder() = QDir(QString::fromLocal8Bit(argv[index] + 9)).absolutePath();
        else if (std::strncmp(argv[index], "--files-folder=", 15) == 0)
            filesFolder() = QDir(QString::fromLocal8Bit(argv[index] + 15)).absolutePath();
        else
            argv[kept++] = argv[index];
    }
    argc = kept;
    if (bigFolder().isEmpty() || filesFolder().isEmpty())
        made.emplace();
    if (bigFolder().isEmpty())
        bigFolder() = made->filePath(QStringLiteral("big"));
    if (filesFolder().isEmpty())
        filesFolder() = made->filePath(QStringLiteral("files"));
    for (const bool files : {false, true}) {
        const QString &folder = files ? filesFolder() : bigFolder();
        if (!makeEntries(folder, files)) {
            std::fprintf(stderr, "cannot make the entries in %s\n", qPrintable(folder));
            return 1;
        }
    }

    return runBenchmarks(argc, argv);
}
