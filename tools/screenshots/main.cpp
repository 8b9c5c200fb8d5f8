// Photographs every window and every message box of the program as the
// window manager shows them, title bars included, into PNG files for the
// README. Usage: screenshots OUTPUT_FOLDER, on an X server with a window
// manager running (tools/screenshots.sh sets one up).
#include "app/App.h"
#include "app/Windows.h"
#include "ui/about/AboutWindow.h"
#include "ui/colourfinder/ColourFinder.h"
#include "ui/editor/EditorWindow.h"
#include "ui/packager/PackagerWindow.h"
#include "ui/startup/PictureBox.h"
#include "ui/startup/PicturePageOne.h"
#include "ui/startup/PicturePageTwo.h"
#include "ui/startup/SplashPreview.h"
#include "ui/themetext/ThemeTextWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

#include <functional>

using namespace tintwright;

namespace {

void runEventsFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Waits until the window is on screen, framed by the window manager, and
// painted, frame included.
void settle(QWidget *window)
{
    const bool framed = !(window->windowFlags() & Qt::FramelessWindowHint);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const QWindow *handle = window->windowHandle();
        if (handle && handle->isExposed() && (!framed || window->frameGeometry() != window->geometry()))
            break;
    }
    runEventsFor(400);
}

class Photographer
{
public:
    explicit Photographer(const QDir &folder)
        : m_folder(folder)
    {}

    bool ok() const { return m_ok; }

    // The window as the screen shows it: frame, title bar and content.
    void window(QWidget *window, const QString &name)
    {
        window->raise();
        window->activateWindow();
        settle(window);
        save(window, name);
    }

    // Runs `trigger`, which opens a message box, photographs the box and
    // answers it with `answer` (or its only button).
    void box(const QString &name, const std::function<void()> &trigger,
             QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        bool seen = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            poll.stop();
            seen = true;
            settle(box);
            save(box, name);
            QAbstractButton *button = box->button(answer);
            (button ? button : box->buttons().value(0))->click();
        });
        poll.start();
        trigger();
        if (!seen) {
            QTextStream(stderr) << "no message box for " << name << '\n';
            m_ok = false;
        }
    }

private:
    void save(QWidget *window, const QString &name)
    {
        const QRect frame = window->frameGeometry();
        const QPixmap shot =
            window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        const QString path = m_folder.filePath(name + QStringLiteral(".png"));
        if (shot.isNull() || !shot.save(path)) {
            QTextStream(stderr) << "cannot write " << path << '\n';
            m_ok = false;
            return;
        }
        QTextStream(stdout) << path << '\n';
    }

    QDir m_folder;
    bool m_ok = true;
};

template <class T = QWidget> T *child(const QObject *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: screenshots OUTPUT_FOLDER\n";
        return 2;
    }
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QTextStream(stderr) << "screenshots needs an X server with a window manager "
                               "(tools/screenshots.sh starts one)\n";
        return 2;
    }
    QDir output(QDir(arguments.at(1)).absolutePath());
    output.mkpath(QStringLiteral("."));

    // The program writes and reads its files in its current folder; no
    // archiver is found on an empty PATH, so "Make Project" shows its error.
    QTemporaryDir scratch;
    QDir::setCurrent(scratch.path());
    qputenv("PATH", scratch.path().toLocal8Bit());
    app::setEndProcessHook([] {});
    Photographer take(output);

    app::start();
    auto *editor = app::existing<ui::EditorWindow>();
    take.window(editor, QStringLiteral("editor"));
    take.box(
        QStringLiteral("box-quit"), [editor] { editor->close(); }, QMessageBox::No);

    auto *about = app::show<ui::AboutWindow>();
    take.window(about, QStringLiteral("about"));
    take.box(QStringLiteral("box-about-sysinfo"),
             [about] { child<QAbstractButton>(about, "cmdSysInfo")->click(); });
    about->close();

    take.window(app::show<ui::ColourFinder>(), QStringLiteral("colourfinder"));

    auto *page1 = app::show<ui::PicturePageOne>();
    take.window(page1, QStringLiteral("chooser1"));
    // A folder where splash.gif would go: the picture cannot be written.
    QDir(scratch.path()).mkdir(QStringLiteral("splash.gif"));
    take.box(QStringLiteral("box-chooser-error"),
             [page1] { Q_EMIT child<ui::PictureBox>(page1, "Pic3")->clicked(); });
    QDir(scratch.path()).rmdir(QStringLiteral("splash.gif"));
    take.window(app::show<ui::PicturePageTwo>(), QStringLiteral("chooser2"));
    page1 = app::show<ui::PicturePageOne>();
    settle(page1);
    take.box(QStringLiteral("box-chooser-saved"),
             [page1] { Q_EMIT child<ui::PictureBox>(page1, "Pic3")->clicked(); });

    editor = app::show<ui::EditorWindow>();
    settle(editor);
    editor->compileIntoText();
    auto *compile = app::existing<ui::ThemeTextWindow>();
    take.window(compile, QStringLiteral("themetext-start"));
    compile->compile();
    take.window(compile, QStringLiteral("themetext"));
    take.box(QStringLiteral("box-file-saved"), [compile] { child<QAction>(compile, "FlSave")->trigger(); });
    // A folder named Theme.txt: the text cannot be appended.
    QDir(scratch.path()).mkdir(QStringLiteral("Theme.txt"));
    take.box(QStringLiteral("box-save-error"), [compile] { child<QAction>(compile, "FlSave")->trigger(); });

    auto *preview = app::show<ui::SplashPreview>();
    preview->loadSplash();
    take.window(preview, QStringLiteral("preview"));
    preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QFile::remove(QStringLiteral("splash.gif"));
    take.box(QStringLiteral("box-preview-error"), [compile] { child<QAction>(compile, "SPP")->trigger(); });
    if (auto *failed = app::existing<ui::SplashPreview>())
        failed->close();

    auto *packager = app::show<ui::PackagerWindow>();
    take.window(packager, QStringLiteral("packager"));
    take.box(QStringLiteral("box-packager-folder"),
             [packager] { packager->setOpenFolder(QStringLiteral("Missing")); });
    auto *drives = child<QComboBox>(packager, "Drive1");
    drives->addItem(QStringLiteral("Gone"), scratch.filePath(QStringLiteral("Gone")));
    take.box(QStringLiteral("box-packager-drive"),
             [drives] { drives->setCurrentIndex(drives->count() - 1); });
    take.box(QStringLiteral("box-packager-write"), [packager] { packager->makeProject(); });
    QDir(scratch.path()).rmdir(QStringLiteral("Theme.txt"));
    take.box(QStringLiteral("box-packager-archiver"), [packager] { packager->makeProject(); });

    app::destroyAll();
    return take.ok() ? 0 : 1;
}
