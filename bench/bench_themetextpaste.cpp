// How long a paste of one very long line into the theme text box C holds the
// window: the paste itself and the repaint that lays the line out, and how
// long a key typed at its end holds it. Qt's word wrapping costs the square of
// a run's length; C lays such lines out wrapping anywhere, and holds them in
// pieces that are laid out one at a time. WordWrapBaseline is a box set up as
// C used to be, for comparison.

#include "BenchMain.h"
#include "LatencyProbe.h"
#include "app/Windows.h"
#include "ui/editor/EditorWindow.h"
#include "ui/themetext/ThemeTextWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace tintwright;
using ui::ThemeTextWindow;

namespace {

// Delivers everything pending, the repaint of the box included.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void waitUntilExposed(QWidget *window)
{
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents();
    settle();
}

// The theme text window, shown, with the built theme text in C.
QPlainTextEdit *compiledTextBox()
{
    app::window<ui::EditorWindow>();
    ThemeTextWindow *compile = app::window<ThemeTextWindow>();
    compile->show();
    waitUntilExposed(compile);
    compile->findChild<QPushButton *>(QStringLiteral("Go"))->click();
    settle();
    return compile->findChild<QPlainTextEdit *>(QStringLiteral("C"));
}

// Pastes one line of `length` characters at the end of the box's text, as
// many times as the benchmark asks, restoring the text before each paste.
// The line has a space after every `word` characters, or none.
void measurePaste(benchmark::State &state, QPlainTextEdit *box, bool empty, qsizetype word = 0)
{
    QString line(qsizetype(state.range(0)), QLatin1Char('7'));
    for (qsizetype space = word; word > 0 && space < line.size(); space += word + 1)
        line[space] = QLatin1Char(' ');
    QApplication::clipboard()->setText(line);
    const QString start = empty ? QString() : box->toPlainText();
    for (auto _ : state) {
        state.PauseTiming();
        box->setPlainText(start);
        box->moveCursor(QTextCursor::End);
        settle();
        state.ResumeTiming();
        box->paste();
        settle();
    }
    // Long lines may be held as several blocks, whose breaks no text holds.
    const auto characters = [](QString text) { return text.remove(QLatin1Char('\n')).size(); };
    if (characters(box->toPlainText()) != characters(start) + line.size())
        state.SkipWithError("the paste did not arrive whole");
    int wrappedLines = 0;
    for (QTextBlock block = box->document()->findBlockByNumber(int(start.count(QLatin1Char('\n'))));
         block.isValid(); block = block.next())
        wrappedLines += block.layout()->lineCount();
    state.counters["wrappedLines"] = double(wrappedLines);
    state.counters["wrapAnywhere"] = box->wordWrapMode() == QTextOption::WrapAnywhere ? 1 : 0;
}

// After "Compile.": the line goes below the theme text.
void PasteLongLine(benchmark::State &state)
{
    measurePaste(state, compiledTextBox(), false);
    app::destroyAll();
}
BENCHMARK(PasteLongLine)
    ->Arg(100'000)
    ->Arg(200'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// Into an emptied C: the line is the box's only block.
void PasteLongLineIntoEmptyBox(benchmark::State &state)
{
    measurePaste(state, compiledTextBox(), true);
    app::destroyAll();
}
BENCHMARK(PasteLongLineIntoEmptyBox)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// The dearest line that C still wraps at word boundaries: words as long as
// the longest it wraps that way (256 characters), one after the other.
void PasteLineOfLongestWrappedWords(benchmark::State &state)
{
    measurePaste(state, compiledTextBox(), false, 256);
    app::destroyAll();
}
BENCHMARK(PasteLineOfLongestWrappedWords)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// The theme text box after "Compile." with a pasted line of `length`
// characters without a space below the theme text, the cursor at its end.
QPlainTextEdit *boxWithLongLine(qsizetype length)
{
    QPlainTextEdit *box = compiledTextBox();
    box->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QString(length, QLatin1Char('7')));
    box->paste();
    settle();
    return box;
}

// One key typed at the end of such a line.
void TypeAtEndOfLongLine(benchmark::State &state)
{
    QPlainTextEdit *box = boxWithLongLine(qsizetype(state.range(0)));
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_8, Qt::NoModifier, QStringLiteral("8"));
        QApplication::sendEvent(box, &press);
        settle();
    }
    app::destroyAll();
}
BENCHMARK(TypeAtEndOfLongLine)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// How long one key typed at the end of such a line holds the window, its
// repaint included: the longest gap of the latency probe (LatencyProbe.h).
// Each iteration is one key; the figure is the largest of them.
void KeyLatencyAtEndOfLongLine(benchmark::State &state)
{
    QPlainTextEdit *box = boxWithLongLine(qsizetype(state.range(0)));
    LatencyProbe probe;
    double longest = 0;
    for (auto _ : state) {
        longest = std::max(longest, probe.longestGapMs(
                                        [box] {
                                            QKeyEvent press(QEvent::KeyPress, Qt::Key_8, Qt::NoModifier,
                                                            QStringLiteral("8"));
                                            QApplication::sendEvent(box, &press);
                                        },
                                        50));
    }
    state.counters["key_ms"] = longest;
    app::destroyAll();
}
BENCHMARK(KeyLatencyAtEndOfLongLine)
    ->Arg(65'536)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// A box as C was before: same size and scroll bars, wrapping at word
// boundaries.
void WordWrapBaseline(benchmark::State &state)
{
    QWidget window;
    window.resize(450, 458);
    auto *box = new QPlainTextEdit(&window);
    box->setGeometry(7, 32, 433, 409);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    window.show();
    waitUntilExposed(&window);
    box->setPlainText(QStringLiteral("theme text\nof a few lines\n"));
    measurePaste(state, box, false);
}
BENCHMARK(WordWrapBaseline)
    ->Arg(100'000)
    ->Arg(200'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
