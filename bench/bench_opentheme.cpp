// How long opening a theme file takes: one saved theme of 68 lines, and a
// file of 10 MB into which theme after theme was appended (the last is the
// one read). Measured as the reading alone, as the whole opening short of the
// message box (file read, theme read, report worded, fields filled), and as
// the editor's own routine with its message box, answered at once.

#include "BenchMain.h"
#include "app/Windows.h"
#include "io/FileEncoding.h"
#include "io/FileReader.h"
#include "theme/ThemeText.h"
#include "theme/ThemeTextReader.h"
#include "ui/editor/EditorWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace tintwright;
namespace Catalogue = theme::ThemeCatalogue;

namespace {

constexpr qsizetype tenMegabytes = 10'000'000;

// One saved theme as "Create Theme" writes it, its values numbered by `n`.
QByteArray savedTheme(int n)
{
    theme::ThemeValues values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = QStringLiteral("%1%2").arg(i < Catalogue::colourCount ? "3A7F" : "Verdana ").arg(n % 100);
    const auto bytes = io::encodeFileText(theme::assembleThemeText(QStringLiteral("1.0"), values));
    return std::get<QByteArray>(bytes) + "\r\n";
}

// Themes appended until the file holds at least `size` bytes.
QByteArray appendedThemes(qsizetype size)
{
    QByteArray bytes;
    bytes.reserve(size + 4096);
    for (int n = 0; bytes.size() < size; ++n)
        bytes += savedTheme(n);
    return bytes;
}

// The two files of each case, one after the other, so that every opening
// changes the fields.
struct Files
{
    QTemporaryDir folder;
    QString small[2];
    QString large[2];
};

Files &files()
{
    static Files made = [] {
        Files f;
        const auto write = [&f](const QString &name, const QByteArray &bytes) {
            const QString path = f.folder.filePath(name);
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return path;
        };
        f.small[0] = write(QStringLiteral("small0.txt"), savedTheme(1));
        f.small[1] = write(QStringLiteral("small1.txt"), savedTheme(2));
        f.large[0] = write(QStringLiteral("large0.txt"), appendedThemes(tenMegabytes));
        f.large[1] = write(QStringLiteral("large1.txt"), appendedThemes(tenMegabytes) + savedTheme(7));
        return f;
    }();
    return made;
}

const QString *paths(benchmark::State &state)
{
    return state.range(0) == 0 ? files().small : files().large;
}

void labelCase(benchmark::State &state, qint64 bytes)
{
    state.SetLabel(state.range(0) == 0 ? "68-line theme" : "10 MB of appended themes");
    state.SetBytesProcessed(bytes * state.iterations());
}

void ReadThemeText(benchmark::State &state)
{
    const QByteArray bytes = state.range(0) == 0 ? savedTheme(1) : appendedThemes(tenMegabytes);
    int values = 0;
    for (auto _ : state) {
        const theme::ThemeReading reading = theme::readThemeText(bytes);
        values = reading.valueCount();
        benchmark::DoNotOptimize(values);
    }
    state.counters["values"] = values;
    labelCase(state, bytes.size());
}
BENCHMARK(ReadThemeText)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What the editor's opening does up to its message box.
void OpenWithoutMessage(benchmark::State &state)
{
    const QString *path = paths(state);
    ui::EditorWindow *editor = app::show<ui::EditorWindow>();
    const auto fields = Catalogue::fieldsInTextOrder();
    qint64 bytes = 0;
    int turn = 0;
    for (auto _ : state) {
        const QString &file = path[turn++ % 2];
        const auto read = theme::readThemeFile(file);
        bytes = QFileInfo(file).size();
        const theme::ThemeReading &reading = std::get<theme::ThemeReading>(read);
        const theme::ReadingReport report = theme::describeReading(reading, QStringLiteral("Theme.txt"));
        benchmark::DoNotOptimize(report.text.size() + report.details.size());
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (reading.values[i])
                editor->setText(fields[i], *reading.values[i]);
    }
    labelCase(state, bytes);
    app::destroyAll();
}
BENCHMARK(OpenWithoutMessage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The editor's own routine, its message box shown and answered at once.
void OpenTheme(benchmark::State &state)
{
    const QString *path = paths(state);
    ui::EditorWindow *editor = app::show<ui::EditorWindow>();
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    answer.start();
    int turn = 0;
    for (auto _ : state)
        editor->openTheme(path[turn++ % 2]);
    labelCase(state, QFile(path[0]).size());
    app::destroyAll();
}
BENCHMARK(OpenTheme)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A Theme.txt of years of saving, 1 GB of appended themes, read for its last
// theme while the file is in the page cache (the first iteration puts it
// there). Memory stays at the last theme's size.
void ReadLongUsedFile(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Theme.txt"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the file");
            return;
        }
        const QByteArray block = appendedThemes(tenMegabytes);
        for (qint64 written = 0; written < state.range(0); written += block.size())
            file.write(block);
    }
    theme::readThemeFile(path);
    int themes = 0;
    for (auto _ : state) {
        const auto read = theme::readThemeFile(path);
        themes = std::get<theme::ThemeReading>(read).themeCount;
        benchmark::DoNotOptimize(themes);
    }
    state.counters["themes"] = themes;
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
}
BENCHMARK(ReadLongUsedFile)->Arg(1'000'000'000)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
