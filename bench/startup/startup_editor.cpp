// Starts and ends the program as main() does, ending after the editor's first
// paint. With --all it then opens every other window once before it ends. Under
// callgrind (bench/run.sh callgrind) it dumps the counts after each part.
#include "FirstPaint.h"
#include "app/App.h"
#include "app/Windows.h"
#include "ui/about/AboutWindow.h"
#include "ui/colourfinder/ColourFinder.h"
#include "ui/editor/EditorWindow.h"
#include "ui/packager/PackagerWindow.h"
#include "ui/startup/PicturePageOne.h"
#include "ui/startup/PicturePageTwo.h"
#include "ui/startup/SplashPreview.h"
#include "ui/themetext/ThemeTextWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define PART_DONE(name) CALLGRIND_DUMP_STATS_AT(name)
#else
#define PART_DONE(name)
#endif

using namespace tintwright;

namespace {

// Ends `loop` once each window of the given classes has been painted for
// the first time, wherever in the application that happens: a window may be
// painted within show() or only once the window system has answered.
class PaintWatch : public QObject
{
public:
    PaintWatch(QList<const QMetaObject *> windows, QEventLoop *loop)
        : m_unpainted(std::move(windows))
        , m_loop(loop)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool allPainted() const { return m_unpainted.isEmpty(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            m_unpainted.removeOne(static_cast<QWidget *>(watched)->window()->metaObject()) && allPainted())
            m_loop->quit(); // after this paint has been flushed to the screen
        return false;
    }

private:
    QList<const QMetaObject *> m_unpainted;
    QEventLoop *m_loop;
};

// Opens a window and runs the event loop until it and the windows that come
// with it are painted: the time a user waits for them.
template <class Window>
void open(QElapsedTimer &timer, QStringList &parts, const char *name,
          QList<const QMetaObject *> alsoShown = {})
{
    const qint64 before = timer.nsecsElapsed();
    QEventLoop loop;
    PaintWatch watch(QList<const QMetaObject *>{&Window::staticMetaObject} + alsoShown, &loop);
    app::show<Window>();
    if (!watch.allPainted()) {
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    PART_DONE(name);
    if (!watch.allPainted())
        QTextStream(stderr) << name << " was not painted within 5 s\n";
    parts << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg((timer.nsecsElapsed() - before) / 1000);
}

void openEveryWindow()
{
    QElapsedTimer timer;
    timer.start();
    QStringList parts;
    open<ui::ColourFinder>(timer, parts, "colour finder");
    // Its load step brings up the packager.
    open<ui::ThemeTextWindow>(timer, parts, "theme text + packager", {&ui::PackagerWindow::staticMetaObject});
    open<ui::PicturePageOne>(timer, parts, "chooser page 1");
    open<ui::PicturePageTwo>(timer, parts, "chooser page 2");
    open<ui::SplashPreview>(timer, parts, "splash preview");
    open<ui::AboutWindow>(timer, parts, "about");
    QTextStream(stderr) << "all windows: " << timer.nsecsElapsed() / 1000 << " us ("
                        << parts.join(QLatin1String(", ")) << ")\n";
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const bool all = QCoreApplication::arguments().contains(QStringLiteral("--all"));
    app::start();
    FirstPaint done(app::existing<ui::EditorWindow>(), [all] {
        PART_DONE("editor up to its first paint");
        if (all)
            openEveryWindow();
        QCoreApplication::exit(0);
    });
    return app::finish(QApplication::exec());
}
