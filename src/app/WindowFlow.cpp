// Which window opens which, and what each hands to another. Every window is
// made here, the first time it is needed: its requests are connected to the
// windows they open, and the theme model is given to those that show it.
// Windows know nothing of one another.
#include "app/App.h"
#include "app/Windows.h"
#include "ui/about/AboutWindow.h"
#include "ui/colourfinder/ColourFinder.h"
#include "ui/editor/EditorWindow.h"
#include "ui/packager/PackagerWindow.h"
#include "ui/startup/PicturePageOne.h"
#include "ui/startup/PicturePageTwo.h"
#include "ui/startup/SplashPreview.h"
#include "ui/themepreview/ThemePreviewWindow.h"
#include "ui/themetext/ThemeTextWindow.h"

#include <QCoreApplication>
#include <QPointer>

namespace tintwright::app {
namespace {

using namespace ui;

// Kept as the instance of its class before anything it opens is made.
template <class T> T *kept(T *window)
{
    keepWindow(window);
    return window;
}

void enableStartupPicturePreview()
{
    window<ThemeTextWindow>()->enableStartupPicturePreview();
}

// The editor: the start-up window, from whose menu and pick buttons the
// colour finder, the theme text, the chooser, the preview and About open.
QWidget *makeEditor()
{
    auto *editor = kept(new EditorWindow(themeModel()));
    QObject::connect(editor, &EditorWindow::colourFinderRequested, editor, [] { show<ColourFinder>(); });
    QObject::connect(editor, &EditorWindow::compileRequested, editor, [editor] {
        show<ThemeTextWindow>();
        editor->hide();
        if (ColourFinder *finder = existing<ColourFinder>())
            finder->hide();
    });
    QObject::connect(editor, &EditorWindow::startupPictureRequested, editor, [] { show<PicturePageOne>(); });
    QObject::connect(editor, &EditorWindow::aboutRequested, editor, [] { show<AboutWindow>(); });
    QObject::connect(editor, &EditorWindow::themePreviewRequested, editor,
                     [] { show<ThemePreviewWindow>(); });
    QObject::connect(editor, &EditorWindow::quitConfirmed, editor, &endProcess);
    return editor;
}

// The colour finder's "Okay" goes to the editor's last pick button.
QWidget *makeColourFinder()
{
    auto *finder = kept(new ColourFinder);
    QObject::connect(finder, &ColourFinder::colourAccepted, finder,
                     [](const QString &text) { window<EditorWindow>()->acceptColour(text); });
    return finder;
}

// The theme text window brings the packager up with it: its load step, once
// per run.
QWidget *makeThemeText()
{
    auto *themeText = kept(new ThemeTextWindow(themeModel()));
    QObject::connect(themeText, &ThemeTextWindow::startupPicturePreviewRequested, themeText,
                     [themeText] { show<SplashPreview>()->loadSplash(themeText); });
    QObject::connect(themeText, &ThemeTextWindow::themePreviewRequested, themeText,
                     [] { show<ThemePreviewWindow>(); });
    QObject::connect(themeText, &ThemeTextWindow::endRequested, themeText, &endProcess);
    show<PackagerWindow>();
    return themeText;
}

// The packager writes the theme text as the theme text window holds it.
QWidget *makePackager()
{
    return kept(new PackagerWindow([] { return window<ThemeTextWindow>()->themeText(); }));
}

// A chosen startup picture enables the theme text window's preview of it.
QWidget *makePictureChooserOne()
{
    auto *page = kept(new PicturePageOne);
    QObject::connect(page, &PicturePageOne::secondPageRequested, page, [] { show<PicturePageTwo>(); });
    QObject::connect(page, &PicturePageOne::pictureSaved, page, &enableStartupPicturePreview);
    return page;
}

QWidget *makePictureChooserTwo()
{
    auto *page = kept(new PicturePageTwo);
    QObject::connect(page, &PicturePageTwo::firstPageRequested, page, [] { show<PicturePageOne>(); });
    QObject::connect(page, &PicturePageTwo::pictureSaved, page, &enableStartupPicturePreview);
    return page;
}

QWidget *makeSplashPreview()
{
    return kept(new SplashPreview);
}

QWidget *makeThemePreview()
{
    return kept(new ThemePreviewWindow(themeModel()));
}

QWidget *makeAbout()
{
    return kept(new AboutWindow);
}

struct Maker
{
    const QMetaObject *type;
    QWidget *(*make)();
};

const Maker makers[] = {
    {&EditorWindow::staticMetaObject, &makeEditor},
    {&ColourFinder::staticMetaObject, &makeColourFinder},
    {&ThemeTextWindow::staticMetaObject, &makeThemeText},
    {&PackagerWindow::staticMetaObject, &makePackager},
    {&PicturePageOne::staticMetaObject, &makePictureChooserOne},
    {&PicturePageTwo::staticMetaObject, &makePictureChooserTwo},
    {&SplashPreview::staticMetaObject, &makeSplashPreview},
    {&ThemePreviewWindow::staticMetaObject, &makeThemePreview},
    {&AboutWindow::staticMetaObject, &makeAbout},
};

QPointer<theme::ThemeModel> &theme()
{
    static QPointer<theme::ThemeModel> model;
    return model;
}

} // namespace

namespace detail {

QWidget *create(const QMetaObject &type)
{
    for (const Maker &maker : makers)
        if (maker.type == &type)
            return maker.make();
    qFatal("No window is made for class %s", type.className());
}

} // namespace detail

theme::ThemeModel &themeModel()
{
    // The application owns it, so that it outlives every window.
    if (!theme())
        theme() = new theme::ThemeModel(QCoreApplication::instance());
    return *theme();
}

void destroyAll()
{
    ui::destroyAll();
    delete theme().data();
}

} // namespace tintwright::app
