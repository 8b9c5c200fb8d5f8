// A very long value in a one-line box: how long the window stays frozen
// while it is pasted, while the cursor blinks over it, and for a key typed at
// its end. Measured with the event-loop latency probe (LatencyProbe.h) in the
// editor's first colour box and in the colour finder's hex box, on the
// platform given (offscreen by default; QT_QPA_PLATFORM=xcb under a virtual X
// server for the real thing).

#include "BenchMain.h"
#include "LatencyProbe.h"
#include "app/Windows.h"
#include "theme/ThemeCatalogue.h"
#include "ui/colourfinder/ColourFinder.h"
#include "ui/editor/EditorWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

using namespace tintwright;

namespace {

QLineEdit *boxOf(int which)
{
    if (which == 0)
        return app::show<ui::EditorWindow>()->colourBox(0);
    app::show<ui::EditorWindow>();
    return app::show<ui::ColourFinder>()->findChild<QLineEdit *>(QStringLiteral("Text1"));
}

void press(QLineEdit *box, int key, Qt::KeyboardModifiers modifiers, const QString &text = QString())
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(box, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(box, &up);
}

// Arguments: the box (0 the editor's PC1, 1 the finder's Text1) and the
// value's length in characters.
void LongValue(benchmark::State &state)
{
    QLineEdit *box = boxOf(int(state.range(0)));
    box->activateWindow();
    box->setFocus();
    const QString value(qsizetype(state.range(1)), QLatin1Char('7'));
    LatencyProbe probe;
    double paste = 0, blink = 0, key = 0;
    for (auto _ : state) {
        box->clear();
        QGuiApplication::clipboard()->setText(value);
        paste = probe.longestGapMs([box] { press(box, Qt::Key_V, Qt::ControlModifier); }, 50);
        // Two seconds of a blinking cursor and nothing else.
        blink = probe.longestGapMs([] {}, 2000);
        key = probe.longestGapMs([box] { press(box, Qt::Key_8, Qt::NoModifier, QStringLiteral("8")); }, 50);
    }
    state.counters["paste_ms"] = paste;
    state.counters["blink_ms"] = blink;
    state.counters["key_ms"] = key;
    state.SetLabel(state.range(0) == 0 ? "editor PC1" : "finder Text1");
    app::destroyAll();
}
BENCHMARK(LongValue)
    ->ArgsProduct({{0, 1}, {65536, 1'000'000, 10'000'000}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
