/*
 * Drives the two startup chooser pages through app::show, app::window and app::existing and
 * through simulated clicks. The tests check each page's shape, the grid of picture boxes, what a
 * click on a box writes to splash.gif in the test folder, and which other windows a choice brings
 * up. init makes a fresh TestFolder for every test function and data row. cleanup destroys every
 * window made through app, then the folder, so no window or file carries over between tests. A
 * test::ModalAnswer held across a click records each message box, and the checks read back its
 * title, text, icon and buttons. The data rows name a page by "P1" or "P2", and the helpers map
 * these to the two page classes.
 */
#include "app/Windows.h"
#include "platform/OsError.h"
#include "platform/SystemColours.h"
#include "platform/TextFile.h"
#include "support/Controls.h"
#include "support/FileFaults.h"
#include "support/ModalAnswer.h"
#include "support/TestFolder.h"
#include "ui/common/WindowStyle.h"
#include "ui/editor/EditorWindow.h"
#include "ui/packager/PackagerWindow.h"
#include "ui/startup/PicturePageOne.h"
#include "ui/startup/PicturePageTwo.h"
#include "ui/themetext/ThemeTextWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cerrno>
#include <memory>
#include <optional>

using namespace tintwright;
using test::contentOf;
using test::control;
using test::pickButtonName;
using test::writeFile;
using ui::PictureBox;
using ui::PicturePageOne;
using ui::PicturePageTwo;

namespace {

// The exact message expected after a successful save; a changed wording must be updated here for
// both tests that use it.
const QString savedText = QStringLiteral("Image Saved as splash.gif in the same folder as this program.");

// "P1" gives PicturePageOne and any other string gives PicturePageTwo. The casts give both
// branches of the conditional one type. If the window is never exposed this returns null, which
// the callers' QVERIFY(window) catches.
QWidget *showPage(const QString &page)
{
    QWidget *shown = page == QLatin1String("P1") ? static_cast<QWidget *>(app::show<PicturePageOne>())
                                                 : static_cast<QWidget *>(app::show<PicturePageTwo>());
    return QTest::qWaitForWindowExposed(shown) ? shown : nullptr;
}

// Same page mapping as showPage, but it never creates a page, so it can prove that a closed page
// is gone from the registry.
QWidget *existingPage(const QString &page)
{
    return page == QLatin1String("P1") ? static_cast<QWidget *>(app::existing<PicturePageOne>())
                                       : static_cast<QWidget *>(app::existing<PicturePageTwo>());
}

// A null page yields null, so a failed showPage surfaces as a failed QVERIFY on the box. Only
// direct children are searched, and the names are case-sensitive ("Pic1" but "pic5").
PictureBox *box(QWidget *page, const QString &name)
{
    return page ? page->findChild<PictureBox *>(name, Qt::FindDirectChildrenOnly) : nullptr;
}

// Runs the deferred deletes of windows closed for good.
void settleDeletes()
{
    // Windows with WA_DeleteOnClose are deleted through deleteLater, which waits for the event
    // loop. Sending the posted DeferredDelete events now lets a QPointer turn null inside the test
    // without spinning a loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Records the order in which windows are hidden and shown.
class ShowHideLog : public QObject
{
public:
    // One entry per Show or Hide event, such as "hide P1", in the order the events arrive.
    QStringList entries;

protected:
    // Returning false only observes, so the watched window still handles its Show and Hide events
    // normally.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            entries << (event->type() == QEvent::Show ? QStringLiteral("show ") : QStringLiteral("hide ")) +
                           watched->objectName();
        return false;
    }
};

} // namespace

class TestChooser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void pageShape_data();
    void pageShape();
    void boxShape_data();
    void boxShape();
    void boxesLaidOut();
    void choiceWritesShownPicture_data();
    void choiceWritesShownPicture();
    void sameChoiceTwiceWritesTwice();
    void existingFileReplaced_data();
    void existingFileReplaced();
    void failedWriteReported_data();
    void failedWriteReported();
    void existingEntryRespected_data();
    void existingEntryRespected();
    void navigationHidesBeforeShowing();
    void closeBoxDestroysPage_data();
    void closeBoxDestroysPage();
    void editorMenuShowsFirstPage();
    void firstChoiceBringsUpPackagerOnce();

private:
    // Replaced in init for every test run. cleanup resets it only after app::destroyAll, so
    // windows go before their folder does.
    std::unique_ptr<test::TestFolder> folder;
};

void TestChooser::initTestCase()
{
    // As the program sets it up at start: the icon, the focus mark.
    ui::setUpApplicationLook();
}

// QtTest calls init before each data row as well, so every row gets an empty folder.
void TestChooser::init()
{
    folder = std::make_unique<test::TestFolder>();
}

void TestChooser::cleanup()
{
    // Windows are destroyed before the folder is dropped; the reverse order would remove the
    // folder while windows still exist.
    app::destroyAll();
    folder.reset();
}

void TestChooser::pageShape_data()
{
    // client is the expected window size, background the colour sampled near the top right corner,
    // and button the text of Command1.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QString>("button");

    QTest::newRow("P1") << "P1" << QSize(780, 666) << QColor(224, 224, 224) << "Next Page.";
    // The second page's ground follows the platform's window border colour, so its expected value
    // is read at run time.
    QTest::newRow("P2") << "P2" << QSize(398, 660) << platform::windowBorderGreyColour() << "Back";
}

void TestChooser::pageShape()
{
    QFETCH(QString, page);
    QFETCH(QSize, client);
    QFETCH(QColor, background);
    QFETCH(QString, button);

    QWidget *window = showPage(page);
    QVERIFY(window);
    QCOMPARE(window->objectName(), page);
    QCOMPARE(window->windowTitle(), QStringLiteral("Startup Chooser."));
    QCOMPARE(window->size(), client);
    // Unequal minimum and maximum sizes mean the page can be resized, which matches the maximize
    // button checked next.
    QVERIFY(window->minimumSize() != window->maximumSize());
    QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(!(window->windowFlags() & Qt::FramelessWindowHint));
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    // Comparing cache keys requires the very icon object from ui::programIcon, not merely an icon
    // with equal pixels.
    QCOMPARE(window->windowIcon().cacheKey(), ui::programIcon().cacheKey());
    // The grabbed window is sampled at (width - 2, 2), for example (778, 2) on the first page.
    QCOMPARE(window->grab().toImage().pixelColor(client.width() - 2, 2), background);

    auto *command = window->findChild<ui::CommandButton *>(QStringLiteral("Command1"));
    QVERIFY(command);
    QCOMPARE(command->text(), button);
    QCOMPARE(command->palette().color(QPalette::Button), QColor(192, 255, 255));
    QVERIFY(window->rect().contains(command->geometry()));

    auto *label = window->findChild<QLabel *>(QStringLiteral("Label1"));
    // Only the first page has the hint label, and it must sit wholly left of the button without
    // overlapping it.
    if (page == QLatin1String("P1")) {
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Click on the Image to choose it."));
        QVERIFY(label->geometry().right() < command->geometry().left());
        QVERIFY(!label->geometry().intersects(command->geometry()));
    } else {
        QVERIFY(!label);
    }
}

void TestChooser::boxShape_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("picture");
    // picture is not used by boxShape. choiceWritesShownPicture reuses these rows and compares the
    // written file against that resource.
    QTest::addColumn<QSize>("inner");

    // inner is the drawing area inside the frame; Pic3 and Pic4 are 375 by 300, the others 373 by
    // 301.
    QTest::newRow("Pic1") << "P1"
                          << "Pic1"
                          << ":/assets/pic1.gif" << QSize(373, 301);
    QTest::newRow("Pic2") << "P1"
                          << "Pic2"
                          << ":/assets/pic2.gif" << QSize(373, 301);
    QTest::newRow("Pic3") << "P1"
                          << "Pic3"
                          << ":/assets/pic3.gif" << QSize(375, 300);
    QTest::newRow("Pic4") << "P1"
                          << "Pic4"
                          << ":/assets/pic4.gif" << QSize(375, 300);
    QTest::newRow("pic5") << "P2"
                          << "pic5"
                          << ":/assets/pic5.gif" << QSize(373, 301);
    QTest::newRow("pic6") << "P2"
                          << "pic6"
                          << ":/assets/pic6.gif" << QSize(373, 301);
}

void TestChooser::boxShape()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(QSize, inner);

    QWidget *window = showPage(page);
    PictureBox *picture = box(window, name);
    QVERIFY(picture);
    QVERIFY(picture->isVisible());
    // innerSize excludes the sunken frame, whose width must be non-zero.
    QCOMPARE(picture->innerSize(), inner);
    QCOMPARE(picture->frameShadow(), QFrame::Sunken);
    QVERIFY(picture->frameWidth() > 0);
    QVERIFY(window->rect().contains(picture->geometry()));

    // The pointer over the box is the program's icon.
    QCOMPARE(picture->cursor().shape(), Qt::BitmapCursor);
    // The cursor pixmap must match the program icon rendered at 32 by 32.
    QCOMPARE(picture->cursor().pixmap().toImage(), ui::programIcon().pixmap(32, 32).toImage());
}

void TestChooser::boxesLaidOut()
{
    // Both pages are shown together so that their layouts can be measured in one test.
    QWidget *first = showPage(QStringLiteral("P1"));
    QWidget *second = showPage(QStringLiteral("P2"));
    const QRect pic1 = box(first, QStringLiteral("Pic1"))->geometry();
    const QRect pic2 = box(first, QStringLiteral("Pic2"))->geometry();
    const QRect pic3 = box(first, QStringLiteral("Pic3"))->geometry();
    const QRect pic4 = box(first, QStringLiteral("Pic4"))->geometry();
    const QRect button = first->findChild<QWidget *>(QStringLiteral("Command1"))->geometry();

    // A grid: 1 upper left, 3 upper right, 2 lower left, 4 lower right, all
    // below the top strip and none over another.
    for (const QRect &upper : {pic1, pic3}) {
        // Each upper box starts below the bottom of Command1, which keeps the button strip above
        // the grid.
        QVERIFY(upper.top() > button.bottom());
        // Strict comparisons mean boxes that touch by a shared edge pixel also fail.
        for (const QRect &lower : {pic2, pic4})
            QVERIFY(upper.bottom() < lower.top());
    }
    for (const QRect &left : {pic1, pic2})
        for (const QRect &right : {pic3, pic4})
            QVERIFY(left.right() < right.left());

    const QRect pic5 = box(second, QStringLiteral("pic5"))->geometry();
    const QRect pic6 = box(second, QStringLiteral("pic6"))->geometry();
    const QRect back = second->findChild<QWidget *>(QStringLiteral("Command1"))->geometry();
    // The second page is one column: the back button, then pic5, then pic6, top to bottom.
    QVERIFY(back.bottom() < pic5.top());
    QVERIFY(pic5.bottom() < pic6.top());
}

void TestChooser::choiceWritesShownPicture_data()
{
    // Reuses the six box rows so that each box gets a save check, this time with its picture
    // column.
    boxShape_data();
}

void TestChooser::choiceWritesShownPicture()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(QString, picture);
    QFETCH(QSize, inner);

    QWidget *window = showPage(page);
    PictureBox *chosen = box(window, name);
    QVERIFY(chosen);
    // Grabbed before the click, because a choice hides the page; RGB32 makes the later comparison
    // independent of pixel format.
    const QImage shown = chosen->grab(chosen->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    {
        // The braces limit the recorder to the click and its message box.
        test::ModalAnswer answers;
        QTest::mouseClick(chosen, Qt::LeftButton);
        QCOMPARE(answers.boxes.size(), 1);
        QCOMPARE(answers.boxes[0].title, QStringLiteral("Saved"));
        QCOMPARE(answers.boxes[0].text, savedText);
        QCOMPARE(answers.boxes[0].icon, QMessageBox::NoIcon);
        QCOMPARE(answers.boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // A successful save hides the page, and a ThemeTextWindow must then exist with its SPP action
    // enabled.
    QVERIFY(!window->isVisible());
    QVERIFY(app::existing<ui::ThemeTextWindow>());
    QVERIFY(control<QAction>(app::existing<ui::ThemeTextWindow>(), QStringLiteral("SPP"))->isEnabled());

    // A Windows bitmap by content, 24 bits per pixel, whatever the name says.
    const QByteArray bytes = contentOf(folder->file(QStringLiteral("splash.gif")));
    // 54 bytes is the 14-byte BMP file header plus the 40-byte info header, so any pixel data
    // follows it.
    QVERIFY(bytes.size() > 54);
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    // Offset 28 (14 + 14) holds the info header's bits-per-pixel field, and offset 2 holds the
    // total file size, which must equal the length actually written.
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 28), quint16(24));
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 2), quint32(bytes.size()));
    QImageReader reader(folder->file(QStringLiteral("splash.gif")));
    // Deciding by content ignores the .gif suffix, so the reader must report "bmp".
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), QByteArray("bmp"));
    const QImage written = reader.read().convertToFormat(QImage::Format_RGB32);
    // The file takes the box's inner size, not the picture's, so a picture smaller than the box
    // leaves a margin.
    QCOMPARE(written.size(), inner);

    // The picture from the top left, the rest in the box's ground, and that
    // is exactly what the box shows.
    const QImage original = QImage(picture).convertToFormat(QImage::Format_RGB32);
    const QRgb ground = chosen->backgroundColour().rgb();
    for (int y = 0; y < inner.height(); ++y) {
        for (int x = 0; x < inner.width(); ++x) {
            // Inside the source picture's rectangle the pixel must equal the picture; any pixel
            // beyond it must be the box's background colour.
            const QRgb expected = original.rect().contains(x, y) ? original.pixel(x, y) : ground;
            // Fails at the first differing pixel and names its coordinates, rather than reporting
            // only that two whole images differ.
            if (written.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs").arg(x).arg(y)));
        }
    }
    // Finally the file must equal, pixel for pixel, what the box showed before the click.
    QCOMPARE(written, shown);
}

void TestChooser::sameChoiceTwiceWritesTwice()
{
    const QString path = folder->file(QStringLiteral("splash.gif"));
    // One recorder spans both clicks, so its boxes accumulate and the second message is at index
    // 1.
    test::ModalAnswer answers;
    QTest::mouseClick(box(showPage(QStringLiteral("P1")), QStringLiteral("Pic3")), Qt::LeftButton);
    const QByteArray first = contentOf(path);
    QVERIFY(!first.isEmpty());
    // Deleting the file makes the second click write it afresh rather than find it already
    // present.
    QVERIFY(QFile::remove(path));

    // showPage is called again because the first choice hid the page.
    QTest::mouseClick(box(showPage(QStringLiteral("P1")), QStringLiteral("Pic3")), Qt::LeftButton);
    QCOMPARE(contentOf(path), first);
    QCOMPARE(answers.boxes.size(), 2);
    QCOMPARE(answers.boxes[1].text, savedText);
}

void TestChooser::existingFileReplaced_data()
{
    QTest::addColumn<QString>("existing");

    QTest::newRow("same name") << "splash.gif";
    // On a file system that tells letter case apart these are two different names. The listing
    // check below still expects only the pre-existing name, so the save has to reuse that entry
    // rather than add splash.gif beside it.
    QTest::newRow("name in other letter case") << "SPLASH.GIF";
}

void TestChooser::existingFileReplaced()
{
    QFETCH(QString, existing);

    // Longer than the bitmap, so that a leftover tail would show.
    writeFile(folder->file(existing), QByteArray(1 << 20, 'x'));
    QWidget *window = showPage(QStringLiteral("P1"));
    test::ModalAnswer answers;
    QTest::mouseClick(box(window, QStringLiteral("Pic4")), Qt::LeftButton);
    QCOMPARE(answers.boxes.size(), 1);

    // Hidden entries are listed too, so a leftover temporary file would also fail this check.
    QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{existing});
    const QByteArray bytes = contentOf(folder->file(existing));
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    // The size field must equal the file length, which fails if any of the old 'x' bytes remain
    // after the bitmap.
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 2), quint32(bytes.size()));
    QCOMPARE(QImage::fromData(bytes).size(), QSize(375, 300));
}

void TestChooser::failedWriteReported_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    // compileOpen says whether the ThemeTextWindow exists before the click; it selects the checks
    // made before and after it.
    QTest::addColumn<bool>("compileOpen");

    QTest::newRow("first page, theme text window not yet made") << "P1"
                                                                << "Pic2" << false;
    QTest::newRow("second page, theme text window made") << "P2"
                                                         << "pic5" << true;
}

void TestChooser::failedWriteReported()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(bool, compileOpen);

    // A folder where the file should go: fails for root as well.
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("splash.gif")));
    if (compileOpen)
        QVERIFY(!control<QAction>(app::window<ui::ThemeTextWindow>(), QStringLiteral("SPP"))->isEnabled());
    QWidget *window = showPage(page);
    {
        test::ModalAnswer answers;
        QTest::mouseClick(box(window, name), Qt::LeftButton);
        QCOMPARE(answers.boxes.size(), 1);
        QCOMPARE(answers.boxes[0].title, QStringLiteral("Error"));
        QCOMPARE(answers.boxes[0].icon, QMessageBox::Critical);
        QVERIFY2(answers.boxes[0].text.contains(QStringLiteral("splash.gif")),
                 qPrintable(answers.boxes[0].text));
#if defined(Q_OS_WIN)
        const int error = 5; // ERROR_ACCESS_DENIED: a folder cannot be opened as a file
#else
        const int error = EISDIR;
#endif
        // The message must contain both the file name and the platform's text for the expected
        // error code.
        const QString reason = QString::fromStdString(platform::osErrorText(error));
        QVERIFY2(answers.boxes[0].text.contains(reason), qPrintable(answers.boxes[0].text));
    }
    // A failed save still hides the page.
    QVERIFY(!window->isVisible());
    // A failed save never enables SPP. Without an earlier window, no ThemeTextWindow is made at
    // all.
    if (compileOpen)
        QVERIFY(!control<QAction>(app::existing<ui::ThemeTextWindow>(), QStringLiteral("SPP"))->isEnabled());
    else
        QVERIFY(!app::existing<ui::ThemeTextWindow>());
    // Nothing left behind beside the folder.
    QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("splash.gif")});
}

void TestChooser::existingEntryRespected_data()
{
    QTest::addColumn<QString>("target"); // what stands under splash.gif
    QTest::addColumn<bool>("folderReadOnly");
    // The limit is applied only around the click, so a write that passes it stops part way.
    QTest::addColumn<int>("limit");      // the file size limit in bytes; 0: none
    QTest::addColumn<QString>("reason"); // empty: saved

    // Computed once for the three rows that expect permission to be denied.
    const QString denied = QString::fromStdString(platform::osErrorText(EACCES));
    const QString notRegular = QString::fromStdString(platform::notRegularFileError().description);
    // Judged by the write bits, for root as well.
    QTest::newRow("file without write bits") << "read-only file" << false << 0 << denied;
    QTest::newRow("file without write bits in a folder without") << "read-only file" << true << 0 << denied;
    QTest::newRow("no file, folder without write bits") << "nothing" << true << 0 << denied;
    QTest::newRow("writable file, folder without write bits: written in place") << "file" << true << 0 << "";
    // 64 * 1024 gives a 65,536-byte limit, so the in-place write stops before the whole bitmap is
    // out, and the old bytes must be back afterwards.
    QTest::newRow("written in place, stops part way: old bytes back")
        << "file" << true << 64 * 1024 << QString::fromStdString(platform::osErrorText(EFBIG));
    QTest::newRow("pipe") << "pipe" << false << 0 << notRegular;
    // Both the pipe and a link to a device are expected to be refused with the not-a-regular-file
    // description.
    QTest::newRow("link to a device") << "link to /dev/null" << false << 0 << notRegular;
    // In place only through the name itself: the file the link points to,
    // outside the folder, keeps its bytes.
    QTest::newRow("link to a file elsewhere, folder without write bits")
        << "link to a file elsewhere" << true << 0
        << QString::fromStdString(platform::symbolicLinkError().description);
}

void TestChooser::existingEntryRespected()
{
#if defined(Q_OS_UNIX)
    // Unix only, since it needs mode bits, links and named pipes; on other systems the whole test
    // skips.
    QFETCH(QString, target);
    QFETCH(bool, folderReadOnly);
    QFETCH(int, limit);
    QFETCH(QString, reason);

    const QString path = folder->file(QStringLiteral("splash.gif"));
    // Longer than the part a stopped write covers, shorter than the picture.
    const QByteArray old = QByteArray(40000, 'o') + "end";
    // Held in optionals so that a row builds only the pipe or mode change it needs, and each lasts
    // through the click.
    std::optional<test::NamedPipe> pipe;
    std::optional<test::ModeChange> fileMode;
    // A folder outside the test folder, so a link can point at a file that the save must not
    // touch.
    QTemporaryDir elsewhere;
    const QString linked = elsewhere.filePath(QStringLiteral("picture.bmp"));
    if (target == QLatin1String("link to a file elsewhere")) {
        writeFile(linked, old);
        QVERIFY(QFile::link(linked, path));
    } else if (target.endsWith(QLatin1String("file"))) {
        writeFile(path, old);
        if (target == QLatin1String("read-only file"))
            fileMode.emplace(path, 0444);
    } else if (target == QLatin1String("pipe")) {
        pipe.emplace(path, true);
        QVERIFY(pipe->ready(true));
    } else if (target == QLatin1String("link to /dev/null")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    }
    std::optional<test::ModeChange> folderMode;
    // The folder loses its write bits only after the entries are made, since the writes above
    // would fail in a folder without them.
    if (folderReadOnly)
        folderMode.emplace(folder->path(), 0555);
    // active() confirms that each mode change actually took effect, so the rows test what they
    // claim to.
    QVERIFY(!fileMode || fileMode->active());
    QVERIFY(!folderMode || folderMode->active());
    const auto listing = [this] {
        return QDir(folder->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    // The listing and the description of splash.gif are taken before the click, to be compared
    // after it.
    const QStringList entries = listing();
    const QString entry = test::describeEntry(path);

    QWidget *window = showPage(QStringLiteral("P1"));
    test::ModalAnswer answers;
    {
        // The limit object lives only inside these braces, so the file reads after the click run
        // without it.
        std::optional<test::FileSizeLimit> lowered;
        // A limit of 0 means the row applies no limit.
        if (limit)
            QVERIFY(lowered.emplace(rlim_t(limit)).active());
        QTest::mouseClick(box(window, QStringLiteral("Pic4")), Qt::LeftButton);
    }
    QCOMPARE(answers.boxes.size(), 1);
    // An empty reason means a successful save, read back as a 375 by 300 image (the size of Pic4).
    if (reason.isEmpty()) {
        QCOMPARE(answers.boxes[0].title, QStringLiteral("Saved"));
        QCOMPARE(QImage::fromData(contentOf(path)).size(), QSize(375, 300));
    } else {
        QCOMPARE(answers.boxes[0].title, QStringLiteral("Error"));
        QVERIFY2(answers.boxes[0].text.contains(reason), qPrintable(answers.boxes[0].text));
        // For rows with a regular file, a refused or stopped write must leave the old 40,003 bytes
        // exactly.
        if (target.endsWith(QLatin1String("file")))
            QCOMPARE(contentOf(path), old);
    }
    if (pipe)
        QCOMPARE(pipe->written(), QByteArray());
    // linked exists only in the link row; the file it points to must keep its old bytes.
    if (QFile::exists(linked))
        QCOMPARE(contentOf(linked), old);
    // The same entry, of the same kind and mode, and nothing beside it.
    QCOMPARE(test::describeEntry(path), entry);
    QCOMPARE(listing(), entries);
#else
    QSKIP("needs write bits and named pipes");
#endif
}

void TestChooser::navigationHidesBeforeShowing()
{
    auto *first = app::show<PicturePageOne>();
    // The filters are installed after the first page is shown, so its first Show is not logged.
    QVERIFY(QTest::qWaitForWindowExposed(first));
    // app::window supplies the second page before any click, so later lookups can check that the
    // same object is reused.
    auto *second = app::window<PicturePageTwo>();
    ShowHideLog log;
    first->installEventFilter(&log);
    second->installEventFilter(&log);

    // Command1 on the first page moves forward; on the second page it goes back.
    QTest::mouseClick(control<QPushButton>(first, QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(app::existing<PicturePageTwo>(), second);
    QVERIFY(second->isVisible());
    QVERIFY(!first->isVisible());

    QTest::mouseClick(control<QPushButton>(second, QStringLiteral("Command1")), Qt::LeftButton);
    // The same first page comes back; the second is kept, hidden.
    QCOMPARE(app::existing<PicturePageOne>(), first);
    QCOMPARE(app::existing<PicturePageTwo>(), second);
    QVERIFY(first->isVisible());
    QVERIFY(!second->isVisible());
    // Each step hides the current page before showing the other one.
    QCOMPARE(log.entries, (QStringList{"hide P1", "show P2", "hide P2", "show P1"}));
}

void TestChooser::closeBoxDestroysPage_data()
{
    QTest::addColumn<QString>("page");

    QTest::newRow("P1") << "P1";
    QTest::newRow("P2") << "P2";
}

void TestChooser::closeBoxDestroysPage()
{
    QFETCH(QString, page);

    // A QPointer turns null when the window is deleted, which makes the destruction visible.
    QPointer<QWidget> window = showPage(page);
    QVERIFY(window);
    // close() returning true means the close was accepted; deletion itself waits for
    // settleDeletes.
    QVERIFY(window->close());
    settleDeletes();
    QVERIFY(!window);
    // The registry must drop the page too, not only the widget be deleted.
    QVERIFY(!existingPage(page));

    // After destruction, showing the page again builds a new visible window.
    QWidget *again = showPage(page);
    QVERIFY(again);
    QVERIFY(again->isVisible());
}

void TestChooser::editorMenuShowsFirstPage()
{
    auto *editor = app::show<ui::EditorWindow>();
    // CSP is the editor's menu action that shows the first chooser page.
    control<QAction>(editor, QStringLiteral("CSP"))->trigger();
    auto *first = app::existing<PicturePageOne>();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    // The page must not be modal, so the editor stays usable while it is open.
    QVERIFY(!first->isModal());

    // With the second page on screen, the menu brings up the first as well.
    first->showSecondPage();
    control<QAction>(editor, QStringLiteral("CSP"))->trigger();
    QVERIFY(first->isVisible());
    QVERIFY(app::existing<PicturePageTwo>()->isVisible());

    // After a choice on the second page, the menu shows the first page only.
    first->hide();
    {
        test::ModalAnswer answers;
        QTest::mouseClick(control<ui::PictureBox>(app::existing<PicturePageTwo>(), QStringLiteral("pic6")),
                          Qt::LeftButton);
        // The choice on pic6 hides the second page, so the next CSP shows the first page alone.
        QCOMPARE(answers.boxes.size(), 1);
    }
    control<QAction>(editor, QStringLiteral("CSP"))->trigger();
    QVERIFY(first->isVisible());
    QVERIFY(!app::existing<PicturePageTwo>()->isVisible());
}

void TestChooser::firstChoiceBringsUpPackagerOnce()
{
    // Both windows must be absent at the start, so the checks below see what the first choice
    // creates.
    QVERIFY(!app::existing<ui::ThemeTextWindow>());
    QVERIFY(!app::existing<ui::PackagerWindow>());
    test::ModalAnswer answers;
    QTest::mouseClick(showPage(QStringLiteral("P1"))->findChild<PictureBox *>("Pic1"), Qt::LeftButton);

    ui::ThemeTextWindow *compile = app::existing<ui::ThemeTextWindow>();
    QVERIFY(compile);
    // The first choice creates the ThemeTextWindow hidden and shows the PackagerWindow.
    QVERIFY(!compile->isVisible());
    QPointer<ui::PackagerWindow> packager = app::existing<ui::PackagerWindow>();
    QVERIFY(packager);
    QVERIFY(packager->isVisible());

    // Closed by the user, the packager stays closed through later choices.
    packager->close();
    // Runs the packager's pending deletion before the second choice.
    settleDeletes();
    QTest::mouseClick(showPage(QStringLiteral("P2"))->findChild<PictureBox *>("pic5"), Qt::LeftButton);
    // One recorder spans both clicks, so it holds two messages.
    QCOMPARE(answers.boxes.size(), 2);
    // The second choice reuses the same ThemeTextWindow and leaves it hidden with SPP enabled.
    QCOMPARE(app::existing<ui::ThemeTextWindow>(), compile);
    QVERIFY(!compile->isVisible());
    QVERIFY(control<QAction>(compile, QStringLiteral("SPP"))->isEnabled());
    // Passes if the packager is gone, or if it exists but is hidden.
    QVERIFY(!app::existing<ui::PackagerWindow>() || !app::existing<ui::PackagerWindow>()->isVisible());
}

QTEST_MAIN(TestChooser)
#include "tst_chooser.moc"
