// How long the colour finder takes to follow a slider: one update of the
// preview and the hex text, and the repaint that it causes. Dragging a thumb
// runs this once per mouse move, so it has to stay well below a frame.

#include "BenchMain.h"
#include "PaintCounter.h"
#include "app/Windows.h"
#include "ui/colourfinder/ColourFinder.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWindow>

#include <benchmark/benchmark.h>

using namespace tintwright;
using ui::ColourFinder;

namespace {

ColourFinder *shownFinder()
{
    // Shown plainly: the offscreen platform cannot raise a window.
    ColourFinder *finder = app::window<ColourFinder>();
    finder->show();
    while (!finder->windowHandle() || !finder->windowHandle()->isExposed())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return finder;
}

// Delivers everything pending, the repaint of the changed controls included.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QPoint thumbCentre(QScrollBar *bar)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()
        ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar)
        .center();
}

void sendMouse(QScrollBar *bar, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(bar->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(bar, &event);
}

// The thumb moved to a new position during a drag: updateColour() runs through
// the slider's scroll notification, then the window repaints.
void updateColourWithRepaint(benchmark::State &state)
{
    ColourFinder *finder = shownFinder();
    auto *counter = new PaintCounter(finder->findChild<QFrame *>(QStringLiteral("Picture1")));
    QScrollBar *slider = finder->findChild<QScrollBar *>(QStringLiteral("SRed"));
    slider->setSliderDown(true);
    int position = 0;
    for (auto _ : state) {
        position = (position + 37) % 256;
        slider->setSliderPosition(position);
        settle();
    }
    slider->setSliderDown(false);
    state.counters["previewPaints"] =
        benchmark::Counter(double(counter->paints), benchmark::Counter::kAvgIterations);
    app::destroyAll();
}
BENCHMARK(updateColourWithRepaint)->Unit(benchmark::kMicrosecond);

// The whole of one drag step as the user makes it: a mouse move on the held
// thumb, the update and the repaint.
void ThumbDragMove(benchmark::State &state)
{
    ColourFinder *finder = shownFinder();
    auto *counter = new PaintCounter(finder->findChild<QFrame *>(QStringLiteral("Picture1")));
    QScrollBar *slider = finder->findChild<QScrollBar *>(QStringLiteral("SGreen"));
    slider->setValue(128);
    settle();
    const QPoint start = thumbCentre(slider);
    sendMouse(slider, QEvent::MouseButtonPress, start, Qt::LeftButton);
    bool right = false;
    for (auto _ : state) {
        right = !right;
        sendMouse(slider, QEvent::MouseMove, start + QPoint(right ? 30 : -30, 0), Qt::LeftButton);
        settle();
    }
    sendMouse(slider, QEvent::MouseButtonRelease, start, Qt::NoButton);
    state.counters["previewPaints"] =
        benchmark::Counter(double(counter->paints), benchmark::Counter::kAvgIterations);
    app::destroyAll();
}
BENCHMARK(ThumbDragMove)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
