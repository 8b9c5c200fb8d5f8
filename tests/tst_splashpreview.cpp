/*
 * Tests the startup-picture preview window opened from the theme text window. It covers the
 * window's design layout, how it resizes to the picture in splash.gif in the test folder, reuse of
 * one window across openings, the error box for files it will not read, and deletion by its close
 * button. Each test gets a fresh TestFolder in init, and cleanup destroys every app window before
 * removing that folder, so each test starts with no preview. Expected pictures are built by
 * pattern and written as BMP bytes, so shown pixels can be compared exactly. ModalAnswer collects
 * in `boxes` the message boxes raised while it lives.
 */
#include "app/Windows.h"
#include "platform/OsError.h"
#include "platform/TextFile.h"
#include "support/Controls.h"
#include "support/FileFaults.h"
#include "support/ModalAnswer.h"
#include "support/TestFolder.h"
#include "ui/startup/SplashPreview.h"
#include "ui/themetext/ThemeTextWindow.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <memory>
#include <optional>

using namespace tintwright;
using test::contentOf;
using test::control;
using test::pickButtonName;
using test::writeFile;
using ui::SplashPreview;

namespace {

// A picture whose every pixel tells where it belongs.
QImage pattern(QSize size)
{
    // Format_RGB32 is also the format shownPicture converts to, so both sides of a comparison
    // share one pixel layout.
    QImage image(size, QImage::Format_RGB32);
    // Red and green carry x and y modulo 256, and blue carries which 256-pixel block they fall in,
    // so pixels differ for sides up to 1024. For example, pixel (300, 10) becomes (44, 10, 64),
    // while (44, 10) stays (44, 10, 0).
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 64 + (y / 256) * 16));
    return image;
}

// Encodes the image as BMP file bytes in memory, ready to be written under any file name.
QByteArray bitmap(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Opens the preview the way its menu item does.
SplashPreview *openPreview()
{
    // Goes through the theme text window's action, then looks the preview up, so the test gets the
    // window that action made or reused.
    app::window<ui::ThemeTextWindow>()->previewStartupPicture();
    return app::existing<SplashPreview>();
}

// Counts top-level previews, which catches a second window that a single look-up would not reveal.
int previewWindows()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<SplashPreview *>(widget) != nullptr;
    return count;
}

// Reads the picture held by the label named E as RGB32, the format pattern builds, so it compares
// directly with the source image.
QImage shownPicture(const SplashPreview *preview)
{
    return control<QLabel>(preview, QStringLiteral("E"))
        ->pixmap()
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestSplashPreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void windowShape();
    void sizesToPicture_data();
    void sizesToPicture();
    void reopeningReusesWindow();
    void unreadableFileReported_data();
    void unreadableFileReported();
    void closeButtonDestroys();

private:
    // Made by init and dropped by cleanup, so each test writes splash.gif into its own empty
    // folder.
    std::unique_ptr<test::TestFolder> folder;
};

void TestSplashPreview::init()
{
    folder = std::make_unique<test::TestFolder>();
}

void TestSplashPreview::cleanup()
{
    // Windows go first, so nothing still holds a file from the folder when it is removed.
    app::destroyAll();
    folder.reset();
}

void TestSplashPreview::windowShape()
{
    // Shown directly rather than through openPreview, so no file is read and the window keeps its
    // design layout.
    auto *preview = app::show<SplashPreview>();
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    QCOMPARE(preview->objectName(), QStringLiteral("PPD"));
    QCOMPARE(preview->windowTitle(), QStringLiteral("Form1"));
    // Frameless: no border, title bar or close box; a tool window: no
    // taskbar entry.
    QVERIFY(preview->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(preview->windowType(), Qt::Tool);
    // Deleted when closed, which closeButtonDestroys relies on.
    QVERIFY(preview->testAttribute(Qt::WA_DeleteOnClose));
    // The design size, which an opening that fails on a new window leaves in place.
    QCOMPARE(preview->size(), QSize(312, 206));

    // Before any picture, the label keeps its design rectangle, smaller than the window, and it
    // does not stretch a picture later put in it.
    QCOMPARE(control<QLabel>(preview, QStringLiteral("E"))->geometry(), QRect(0, 0, 193, 121));
    QVERIFY(control<QLabel>(preview, QStringLiteral("E"))->pixmap().isNull());
    QVERIFY(!control<QLabel>(preview, QStringLiteral("E"))->hasScaledContents());
    QCOMPARE(control<QPushButton>(preview, QStringLiteral("Command1"))->text(), QStringLiteral("X"));
    QCOMPARE(control<QPushButton>(preview, QStringLiteral("Command1"))->geometry(), QRect(8, 8, 17, 17));
    QCOMPARE(control<QPushButton>(preview, QStringLiteral("Command1"))->palette().color(QPalette::Button),
             QColor(224, 224, 224));
    // Point (16, 16) lies inside the 17 by 17 button at (8, 8), so there the button sits above the
    // label.
    QCOMPARE(preview->childAt(16, 16), control<QPushButton>(preview, QStringLiteral("Command1")));
}

void TestSplashPreview::sizesToPicture_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<qint64>("length"); // the file padded with zeros to this length; 0: as is

    // One size is odd in width and the other in both directions, so a swapped or rounded size
    // fails the comparison.
    const QImage wide = pattern(QSize(375, 300));
    const QImage tall = pattern(QSize(373, 301));
    // The name ends in .gif but the file holds a bitmap: the content decides how the file is read.
    QTest::newRow("bitmap 375 x 300") << "splash.gif" << bitmap(wide) << wide << qint64(0);
    QTest::newRow("bitmap 373 x 301, name in other letter case")
        << "SPLASH.GIF" << bitmap(tall) << tall << qint64(0);
    // A real GIF from the resources, decoded by QImage to give the expected picture.
    QTest::newRow("GIF picture under that name")
        << "Splash.gif" << contentOf(":/assets/pic1.gif") << QImage(":/assets/pic1.gif") << qint64(0);
    // 64 << 20 is 67108864 bytes. The bitmap stays at the start and zeros fill the rest, so the
    // largest file that is read still shows its picture.
    QTest::newRow("bitmap in a file of 64 MiB, the most that is read")
        << "splash.gif" << bitmap(wide) << wide << (qint64(64) << 20);
}

void TestSplashPreview::sizesToPicture()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QImage, picture);
    QFETCH(qint64, length);

    writeFile(folder->file(fileName), content);
    // QFile::resize appends zero bytes after the bitmap.
    if (length)
        QVERIFY(QFile::resize(folder->file(fileName), length));
    // Created before opening, so any message box the opening raises is recorded; none should be.
    test::ModalAnswer answers;
    SplashPreview *preview = openPreview();
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    QCOMPARE(answers.boxes.size(), 0);

    // The window and its label take the picture's exact size, with the label at the origin.
    QCOMPARE(preview->size(), picture.size());
    QCOMPARE(control<QLabel>(preview, QStringLiteral("E"))->geometry(), QRect(QPoint(0, 0), picture.size()));
    QCOMPARE(shownPicture(preview), picture.convertToFormat(QImage::Format_RGB32));
    // The close button stays over the picture's top left corner.
    QCOMPARE(preview->childAt(16, 16), control<QPushButton>(preview, QStringLiteral("Command1")));
}

void TestSplashPreview::reopeningReusesWindow()
{
    const QString path = folder->file(QStringLiteral("splash.gif"));
    writeFile(path, bitmap(pattern(QSize(375, 300))));
    SplashPreview *preview = openPreview();
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    // Moved after exposure, so the reopening must keep this position rather than place the window
    // anew.
    preview->move(40, 50);

    // A later choice shows when the preview is opened again, in the same
    // window, with its top left corner where it was.
    const QImage later = pattern(QSize(120, 90)).mirrored(true, false);
    // Overwrites the same file with a mirrored 120 by 90 picture, smaller and different in every
    // row, so a stale picture cannot pass.
    writeFile(path, bitmap(later));
    QCOMPARE(openPreview(), preview);
    QCOMPARE(previewWindows(), 1);
    QCOMPARE(preview->size(), later.size());
    QCOMPARE(preview->pos(), QPoint(40, 50));
    QCOMPARE(shownPicture(preview), later);
}

void TestSplashPreview::unreadableFileReported_data()
{
    // fault names how splash.gif is spoiled, alreadyOpen says whether a picture is shown first,
    // and reason is text the box must contain; an empty reason matches any text.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("alreadyOpen");
    QTest::addColumn<QString>("reason");

    // The system's own words for a missing file.
#if defined(Q_OS_WIN)
    const QString missing = QString::fromStdString(platform::osErrorText(2)); // ERROR_FILE_NOT_FOUND
#else
    const QString missing = QStringLiteral("No such file or directory");
#endif
    QTest::newRow("missing, new window") << "missing" << false << missing;
    QTest::newRow("missing, window showing a picture") << "missing" << true << missing;
    QTest::newRow("empty, new window") << "empty" << false << "empty";
    // With an empty reason, only the presence of some reason line is checked below.
    QTest::newRow("not a picture, window showing a picture") << "garbage" << true << "";
    QTest::newRow("bitmap header cut short, new window") << "truncated" << false << "";
    QTest::newRow("folder of that name, new window") << "folder" << false << "";
    // The description the platform gives for anything that is not a regular file, shared by the
    // pipe and device rows.
    const QString notRegular = QString::fromStdString(platform::notRegularFileError().description);
    // Read, a pipe waits for a writer for good, a device or a huge file
    // fills the memory: none is read.
    QTest::newRow("pipe, new window") << "pipe" << false << notRegular;
    QTest::newRow("link to a device, window showing a picture") << "device" << true << notRegular;
    QTest::newRow("one byte over 64 MiB, new window") << "huge" << false << "64 MiB";
}

void TestSplashPreview::unreadableFileReported()
{
    QFETCH(QString, fault);
    QFETCH(bool, alreadyOpen);
    QFETCH(QString, reason);

    const QString path = folder->file(QStringLiteral("splash.gif"));
    // 150 by 100 differs from the design size of 312 by 206, so a kept picture can be told apart
    // from a reset window.
    const QImage earlier = pattern(QSize(150, 100));
    if (alreadyOpen) {
        writeFile(path, bitmap(earlier));
        QVERIFY(openPreview());
        // The file is removed once its picture shows, leaving the path free for the fault set up
        // below; the missing rows write nothing more.
        QVERIFY(QFile::remove(path));
    }
#if defined(Q_OS_UNIX)
    // Held until the test returns, so the pipe stays at the path while the preview tries to read
    // it.
    std::optional<test::NamedPipe> pipe;
    if (fault == QLatin1String("pipe")) {
        pipe.emplace(path, false);
        QVERIFY(pipe->ready(false));
    }
#else
    if (fault == QLatin1String("pipe") || fault == QLatin1String("device"))
        QSKIP("needs named pipes and devices");
#endif
    if (fault == QLatin1String("empty"))
        writeFile(path, QByteArray());
    else if (fault == QLatin1String("garbage"))
        writeFile(path, QByteArray("GIF89a") + QByteArray(500, '\x5a'));
    else if (fault == QLatin1String("truncated"))
        writeFile(path, bitmap(pattern(QSize(375, 300))).left(20));
    else if (fault == QLatin1String("folder"))
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("splash.gif")));
    else if (fault == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (fault == QLatin1String("huge")) {
        // A picture at its start, so that only the size can be the reason.
        writeFile(path, bitmap(pattern(QSize(375, 300))));
        // One byte past the 64 MiB that sizesToPicture shows is still read.
        QVERIFY(QFile::resize(path, (qint64(64) << 20) + 1));
    }

    test::ModalAnswer answers;
    SplashPreview *preview = openPreview();
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    // Exactly one box: the failure is reported once.
    QCOMPARE(answers.boxes.size(), 1);
    const test::SeenBox &box = answers.boxes[0];
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QVERIFY2(box.text.contains(QStringLiteral("splash.gif")), qPrintable(box.text));
    QVERIFY2(box.text.contains(reason), qPrintable(box.text));
    // A reason follows the first line.
    QVERIFY2(box.text.section(QStringLiteral("\r\n"), 1).trimmed().size() > 0, qPrintable(box.text));

    // The window stays as it was: the earlier picture, or the design size
    // with nothing in it.
    if (alreadyOpen) {
        // A window already showing a picture keeps that picture and its size.
        QCOMPARE(preview->size(), earlier.size());
        QCOMPARE(shownPicture(preview), earlier);
    } else {
        // A new window that read nothing keeps its design sizes and an empty label.
        QCOMPARE(preview->size(), QSize(312, 206));
        QCOMPARE(control<QLabel>(preview, QStringLiteral("E"))->size(), QSize(193, 121));
        QVERIFY(control<QLabel>(preview, QStringLiteral("E"))->pixmap().isNull());
    }
}

void TestSplashPreview::closeButtonDestroys()
{
    const QString path = folder->file(QStringLiteral("splash.gif"));
    writeFile(path, bitmap(pattern(QSize(375, 300))));
    // QPointer turns null once the window is deleted, so the deletion can be checked without
    // touching freed memory.
    QPointer<SplashPreview> first = openPreview();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    QTest::mouseClick(control<QPushButton>(first, QStringLiteral("Command1")), Qt::LeftButton);
    // Closing a WA_DeleteOnClose window only schedules its deletion; delivering the posted
    // deferred deletes here carries it out before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(!app::existing<SplashPreview>());

    // The next opening starts from the design size: with the file gone, that
    // is what stays on screen.
    QVERIFY(QFile::remove(path));
    test::ModalAnswer answers;
    SplashPreview *again = openPreview();
    QVERIFY(again);
    QCOMPARE(answers.boxes.size(), 1);
    // The new window does not inherit the earlier picture's 375 by 300 size.
    QCOMPARE(again->size(), QSize(312, 206));
    QVERIFY(control<QLabel>(again, QStringLiteral("E"))->pixmap().isNull());
}

QTEST_MAIN(TestSplashPreview)
#include "tst_splashpreview.moc"
