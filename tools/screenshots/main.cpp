// Photographs every window and every message box of the program as the
// window manager shows them, title bars included, into PNG files for the
// README, then the five steps of its quick start. Usage: screenshots
// OUTPUT_FOLDER, on an X server with a window manager running
// (tools/screenshots.sh sets one up).
#include "ExampleThemes.h"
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
#include "ui/themepreview/ThemePreviewWindow.h"
#include "ui/themetext/ThemeTextWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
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

// The X tools, found before the program's PATH is emptied.
struct XTools
{
    QString windowInfo = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
    QString properties = QStandardPaths::findExecutable(QStringLiteral("xprop"));
};

const XTools &xTools()
{
    static const XTools tools;
    return tools;
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The window on the screen as the X server and the window manager have it,
// frame included; Qt learns of the frame only later, if at all. An empty
// rectangle while the window manager has not framed a window it frames.
QRect onScreen(const QWidget *window)
{
    const QString id = QString::number(window->winId());
    const QString info = run(xTools().windowInfo, {QStringLiteral("-id"), id});
    auto value = [&info](const char *label) {
        const QRegularExpression pattern(QLatin1String(label) + QStringLiteral(":\\s+(-?\\d+)"));
        return pattern.match(info).captured(1).toInt();
    };
    QRect client(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                 value("Height"));
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return client;
    const QRegularExpressionMatch extents =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"))
            .match(
                run(xTools().properties, {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")}));
    if (!extents.hasMatch())
        return {};
    return client.adjusted(-extents.captured(1).toInt(), -extents.captured(3).toInt(),
                           extents.captured(2).toInt(), extents.captured(4).toInt());
}

// Waits until the window is on screen, framed, and has kept its place and
// size for a while, so that it is painted, frame included. Returns where it
// is, or an empty rectangle.
QRect settle(QWidget *window)
{
    QElapsedTimer clock;
    clock.start();
    QRect last;
    int unchanged = 0;
    while (clock.elapsed() < 10000 && unchanged < 4) {
        runEventsFor(50);
        const QRect frame =
            window->windowHandle() && window->windowHandle()->isExposed() ? onScreen(window) : QRect();
        unchanged = !frame.isEmpty() && frame == last ? unchanged + 1 : 0;
        last = frame;
    }
    runEventsFor(200);
    return unchanged >= 4 ? last : QRect();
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
        save(window, name);
    }

    // Runs `trigger`, which opens a message box, photographs the box (with
    // the window `behind` it, when given) and answers it with `answer` (or
    // its only button).
    void box(const QString &name, const std::function<void()> &trigger,
             QMessageBox::StandardButton answer = QMessageBox::Ok, QWidget *behind = nullptr)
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
            save(box, name, behind);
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
    void save(QWidget *window, const QString &name, QWidget *behind = nullptr)
    {
        QRect frame = settle(window);
        if (behind && !frame.isEmpty())
            frame |= onScreen(behind);
        if (frame.isEmpty()) {
            QTextStream(stderr) << name << ": the window did not settle on the screen\n";
            m_ok = false;
            return;
        }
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

    if (xTools().windowInfo.isEmpty() || xTools().properties.isEmpty()) {
        QTextStream(stderr) << "screenshots needs xwininfo and xprop (x11-utils)\n";
        return 2;
    }
    // The program writes and reads its files in its current folder, here one
    // of a fixed name so that the pictures come out the same in every run; no
    // archiver is found on an empty PATH, so "Make Project" shows its error.
    QDir scratch(QDir::temp().filePath(QStringLiteral("tintwright-screenshots")));
    scratch.removeRecursively();
    scratch.mkpath(QStringLiteral("."));
    QDir::setCurrent(scratch.path());
    qputenv("PATH", scratch.path().toLocal8Bit());
    app::setEndProcessHook([] {});
    // A text cursor that does not blink is in every picture alike.
    QApplication::setCursorFlashTime(0);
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
    scratch.mkdir(QStringLiteral("splash.gif"));
    take.box(QStringLiteral("box-chooser-error"),
             [page1] { Q_EMIT child<ui::PictureBox>(page1, "Pic3")->clicked(); });
    scratch.rmdir(QStringLiteral("splash.gif"));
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
    scratch.mkdir(QStringLiteral("Theme.txt"));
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
    while (packager->listing())
        QCoreApplication::processEvents();
    take.window(packager, QStringLiteral("packager"));
    take.box(QStringLiteral("box-packager-folder"),
             [packager] { packager->setOpenFolder(QStringLiteral("Missing")); });
    auto *drives = child<QComboBox>(packager, "Drive1");
    drives->addItem(QStringLiteral("Gone"), scratch.filePath(QStringLiteral("Gone")));
    take.box(QStringLiteral("box-packager-drive"),
             [drives] { drives->setCurrentIndex(drives->count() - 1); });
    take.box(QStringLiteral("box-packager-write"), [packager] { packager->makeProject(); });
    scratch.rmdir(QStringLiteral("Theme.txt"));
    take.box(QStringLiteral("box-packager-archiver"), [packager] { packager->makeProject(); });

    // The quick start: from a fresh editor to a saved Theme.txt and its
    // preview, with the values of the README's warm example theme.
    app::destroyAll();
    QFile::remove(QStringLiteral("Theme.txt"));
    app::start();
    editor = app::existing<ui::EditorWindow>();
    take.window(editor, QStringLiteral("quickstart-1-editor"));
    const auto fields = theme::ThemeCatalogue::fieldsInTextOrder();
    const tools::ExampleTheme &ember = tools::exampleThemes[0];
    for (std::size_t i = 0; i < fields.size(); ++i)
        editor->setText(fields[i], QString::fromLatin1(ember.values[i]));
    take.window(editor, QStringLiteral("quickstart-2-typed"));
    editor->pickColour(0);
    auto *finder = app::existing<ui::ColourFinder>();
    child<QScrollBar>(finder, "SRed")->setValue(0x8A);
    child<QScrollBar>(finder, "SGreen")->setValue(0x33);
    child<QScrollBar>(finder, "SBlue")->setValue(0x12);
    take.window(finder, QStringLiteral("quickstart-3-finder"));
    child<QAbstractButton>(finder, "OK")->click();
    finder->hide();
    editor->compileIntoText();
    compile = app::existing<ui::ThemeTextWindow>();
    if (auto *packagerBehind = app::existing<ui::PackagerWindow>())
        packagerBehind->hide();
    compile->compile();
    settle(compile);
    take.box(
        QStringLiteral("quickstart-4-saved"), [compile] { child<QAction>(compile, "FlSave")->trigger(); },
        QMessageBox::Ok, compile);
    child<QAction>(compile, "TPV")->trigger();
    take.window(app::existing<ui::ThemePreviewWindow>(), QStringLiteral("quickstart-5-preview"));

    app::destroyAll();
    QDir::setCurrent(QDir::tempPath());
    scratch.removeRecursively();
    return take.ok() ? 0 : 1;
}
