// A very long value in a one-line box: how long the window stays frozen
// while it is pasted, while the cursor blinks over it, for a key typed at its
// end, for Home and a key typed at its start, and for one repaint of the box.
// Measured with the event-loop latency probe (LatencyProbe.h) in the editor's
// first colour box, a font name box and an editable size list, and in the
// colour finder's hex box, on the platform given (offscreen by default;
// QT_QPA_PLATFORM=xcb under a virtual X server for the real thing).

#include "BenchMain.h"
#include "LatencyProbe.h"
#include "app/Windows.h"
#include "theme/ThemeCatalogue.h"
#include "ui/colourfinder/ColourFinder.h"
#include "ui/editor/EditorWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

using namespace tintwright;

namespace {

enum Box { ColourBox, FontNameBox, SizeList, FinderText, boxCount };

const char *const boxLabels[boxCount] = {"editor PC1", "editor CTFN", "editor CTFSize list", "finder Text1"};

// The control that takes the keys (a list forwards them to its text box) and
// the text box that shows the value.
struct Target
{
    QWidget *keys = nullptr;
    QLineEdit *box = nullptr;
};

Target targetOf(int which)
{
    ui::EditorWindow *editor = app::show<ui::EditorWindow>();
    const auto controlNamed = [editor](const char *name) {
        for (const theme::ThemeField &field : theme::ThemeCatalogue::fieldsInTextOrder())
            if (qstrcmp(field.controlName, name) == 0)
                return editor->control(field);
        return static_cast<QWidget *>(nullptr);
    };
    switch (which) {
    case ColourBox:
        return {editor->colourBox(0), editor->colourBox(0)};
    case FontNameBox: {
        auto *box = static_cast<QLineEdit *>(controlNamed("CTFN"));
        return {box, box};
    }
    case SizeList: {
        auto *list = static_cast<QComboBox *>(controlNamed("CTFSize"));
        return {list, list->lineEdit()};
    }
    default:
        break;
    }
    auto *text = app::show<ui::ColourFinder>()->findChild<QLineEdit *>(QStringLiteral("Text1"));
    return {text, text};
}

void press(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text = QString())
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &up);
}

// Arguments: the box (Box) and the value's length in characters.
void LongValue(benchmark::State &state)
{
    const Target target = targetOf(int(state.range(0)));
    target.keys->activateWindow();
    target.keys->setFocus();
    const QString value(qsizetype(state.range(1)), QLatin1Char('7'));
    LatencyProbe probe;
    double paste = 0, blink = 0, keyEnd = 0, home = 0, keyStart = 0, repaint = 0;
    for (auto _ : state) {
        target.box->clear();
        QGuiApplication::clipboard()->setText(value);
        paste = probe.longestGapMs([&] { press(target.keys, Qt::Key_V, Qt::ControlModifier); }, 50);
        // Two seconds of a blinking cursor and nothing else.
        blink = probe.longestGapMs([] {}, 2000);
        keyEnd = probe.longestGapMs(
            [&] { press(target.keys, Qt::Key_8, Qt::NoModifier, QStringLiteral("8")); }, 50);
        home = probe.longestGapMs([&] { press(target.keys, Qt::Key_Home, Qt::NoModifier); }, 50);
        keyStart = probe.longestGapMs(
            [&] { press(target.keys, Qt::Key_9, Qt::NoModifier, QStringLiteral("9")); }, 50);
        repaint = probe.longestGapMs([&] { target.box->repaint(); }, 50);
    }
    state.counters["paste_ms"] = paste;
    state.counters["blink_ms"] = blink;
    state.counters["key_end_ms"] = keyEnd;
    state.counters["home_ms"] = home;
    state.counters["key_start_ms"] = keyStart;
    state.counters["repaint_ms"] = repaint;
    state.SetLabel(boxLabels[state.range(0)]);
    app::destroyAll();
}
BENCHMARK(LongValue)
    // Six characters, a colour's length, give the machine's own floor: the
    // longest gaps it shows whatever the box holds.
    ->ArgsProduct({{ColourBox, FontNameBox, SizeList, FinderText}, {6, 65536, 1'000'000, 10'000'000}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
