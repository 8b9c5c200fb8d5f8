// How long the theme preview takes to follow an edit: one repaint of the
// whole sample, and the whole path from a changed editor value to the
// repainted preview. Typing runs the latter once per key, so both have to
// stay well under a frame (goal: under 4 ms).
//
// Each benchmark runs with the editor's initial values, where all 29 colours
// are hatched (argument 0), and with a complete theme (argument 1). CPU time
// is the whole process's: Qt fills large areas on helper threads.

#include "BenchMain.h"
#include "PaintCounter.h"
#include "app/Windows.h"
#include "theme/ThemeCatalogue.h"
#include "ui/editor/EditorWindow.h"
#include "ui/themepreview/ThemePreviewWindow.h"
#include "ui/themepreview/ThemeSample.h"

#include <QApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

using namespace tintwright;
namespace Catalogue = theme::ThemeCatalogue;

namespace {

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The editor, with a complete theme when `complete`, and the preview shown
// at its preferred size.
ui::ThemePreviewWindow *shownPreview(bool complete)
{
    auto *editor = app::window<ui::EditorWindow>();
    if (complete) {
        const char *const colours[] = {"7A2E0E", "D9782D", "F6C28B", "5C4033", "A88B77", "EFE3D3",
                                       "FCEBD6", "F6D3A8", "EFB97E", "E59A5A", "D07838", "B0582A",
                                       "8E4324", "6E321C", "F2E6C8", "C9B38A", "9A8466", "5E4E3C",
                                       "E8C9A0", "FFFAF2", "F7EBDA", "A01818", "FFF0DC", "D9A066",
                                       "D8C2A8", "FBF1E4", "F1E0CA", "7B3FA0", "1F6F3F"};
        const char *const fonts[] = {"DejaVu Sans", "1", "9",  "DejaVu Serif", "1", "10",
                                     "DejaVu Sans", "0", "9",  "verdana",      "0", "10",
                                     "georgia",     "1", "12", "Nimbus Sans",  "0", "9"};
        const auto fields = Catalogue::fieldsInTextOrder();
        for (std::size_t i = 0; i < fields.size(); ++i)
            editor->setText(fields[i], QString::fromLatin1(i < 29 ? colours[i] : fonts[i - 29]));
    }
    // Shown plainly: the offscreen platform cannot raise a window.
    auto *preview = app::window<ui::ThemePreviewWindow>();
    preview->show();
    while (!preview->windowHandle() || !preview->windowHandle()->isExposed())
        QCoreApplication::processEvents();
    settle();
    return preview;
}

// One synchronous repaint of the whole sample, as the window system would
// ask for after an edit.
void RepaintWholeSample(benchmark::State &state)
{
    ui::ThemePreviewWindow *preview = shownPreview(state.range(0) != 0);
    ui::ThemeSample *sample = preview->sample();
    auto *counter = new PaintCounter(sample);
    for (auto _ : state)
        sample->repaint();
    state.counters["paints"] =
        benchmark::Counter(double(counter->paints), benchmark::Counter::kAvgIterations);
    state.counters["width"] = sample->width();
    state.counters["height"] = sample->height();
    app::destroyAll();
}
BENCHMARK(RepaintWholeSample)
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// The same painting into an image, without the window system: what
// "Save Picture..." writes.
void PaintIntoImage(benchmark::State &state)
{
    ui::ThemePreviewWindow *preview = shownPreview(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(preview->sample()->picture());
    app::destroyAll();
}
BENCHMARK(PaintIntoImage)
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// A colour typed into the editor, the preview reading the 47 values one turn
// later (fonts looked up again) and repainting.
void EditToRepaint(benchmark::State &state)
{
    ui::ThemePreviewWindow *preview = shownPreview(state.range(0) != 0);
    auto *counter = new PaintCounter(preview->sample());
    auto *editor = app::window<ui::EditorWindow>();
    const theme::ThemeField &titleBar = *Catalogue::colourFieldByIndex(2);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        editor->setText(titleBar, flip ? QStringLiteral("20A040") : QStringLiteral("F6C28B"));
        settle();
    }
    state.counters["paints"] =
        benchmark::Counter(double(counter->paints), benchmark::Counter::kAvgIterations);
    app::destroyAll();
}
BENCHMARK(EditToRepaint)
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
