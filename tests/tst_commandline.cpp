#include "app/App.h"
#include "app/CommandLine.h"
#include "app/Windows.h"
#include "io/NativeNames.h"
#include "support/ModalAnswer.h"
#include "support/TestFolder.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

using namespace tintwright;

namespace {

using Arguments = QList<QByteArray>;

std::vector<std::string> commandOf(const Arguments &given)
{
    std::vector<std::string> command{"tintwright"};
    for (const QByteArray &argument : given)
        command.push_back(argument.toStdString());
    return command;
}

// The arguments after the program, back as the bytes they stand for.
Arguments bytesOf(const QStringList &arguments)
{
    Arguments bytes;
    for (qsizetype index = 1; index < arguments.size(); ++index)
        bytes << QByteArray::fromStdString(io::toNativeName(arguments.at(index)));
    return bytes;
}

} // namespace

// Each case makes its own QApplication from the split command line, as
// main() does, so that Qt reads its options for real and takes them out.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void split_data();
    void split();
    void opensThePath_data();
    void opensThePath();
};

void TestCommandLine::split_data()
{
    QTest::addColumn<Arguments>("given"); // after the program
    // After the program, to app::start(): what Qt did not take as its own.
    QTest::addColumn<Arguments>("passed");

    QTest::newRow("one theme file") << Arguments{"Theme.txt"} << Arguments{"Theme.txt"};
    QTest::newRow("nothing") << Arguments{} << Arguments{};
    QTest::newRow("name not UTF-8") << Arguments{"th\xe9me.txt"} << Arguments{"th\xe9me.txt"};
    QTest::newRow("Qt's option") << Arguments{"-reverse"} << Arguments{};
    QTest::newRow("Qt's option, then a file") << Arguments{"-reverse", "Theme.txt"} << Arguments{"Theme.txt"};
    QTest::newRow("path after --") << Arguments{"--", "-reverse"} << Arguments{"-reverse"};
    QTest::newRow("Qt's option before --, a path after")
        << Arguments{"-reverse", "--", "-reverse"} << Arguments{"-reverse"};
    QTest::newRow("file before --, path after")
        << Arguments{"a.txt", "--", "-style", "b.txt"} << Arguments{"a.txt", "-style", "b.txt"};
    QTest::newRow("-- alone") << Arguments{"--"} << Arguments{};
    QTest::newRow("a second -- is a path") << Arguments{"--", "--"} << Arguments{"--"};
    QTest::newRow("not UTF-8 after --")
        << Arguments{"--", "-th\xe9me\xff.txt"} << Arguments{"-th\xe9me\xff.txt"};
    QTest::newRow("empty path after --") << Arguments{"--", ""} << Arguments{""};
}

void TestCommandLine::split()
{
    QFETCH(Arguments, given);
    QFETCH(Arguments, passed);

    app::CommandLine commandLine(commandOf(given));
    QApplication application(commandLine.argc(), commandLine.argv());
    const QStringList arguments = commandLine.arguments();
    QCOMPARE(arguments.value(0), QStringLiteral("tintwright"));
    QCOMPARE(bytesOf(arguments), passed);
}

void TestCommandLine::opensThePath_data()
{
    QTest::addColumn<Arguments>("given"); // after the program
    QTest::addColumn<QByteArray>("file"); // the theme file's name

    QTest::newRow("name not UTF-8") << Arguments{"th\xe9me.txt"} << QByteArray("th\xe9me.txt");
    QTest::newRow("after --, named like Qt's option")
        << Arguments{"--", "-reverse"} << QByteArray("-reverse");
}

void TestCommandLine::opensThePath()
{
#if defined(Q_OS_UNIX)
    QFETCH(Arguments, given);
    QFETCH(QByteArray, file);

    app::CommandLine commandLine(commandOf(given));
    QApplication application(commandLine.argc(), commandLine.argv());
    // The windows go before the application, also when a comparison fails.
    struct WindowsGone
    {
        ~WindowsGone() { app::destroyAll(); }
    } windowsGone;
    test::TestFolder folder;
    QFile theme(QFINDTESTDATA("fixtures/distinct_theme.txt"));
    QVERIFY(theme.open(QIODevice::ReadOnly));
    const QByteArray text = theme.readAll();
    const QByteArray path = QFile::encodeName(folder.path()) + '/' + file;
    FILE *written = std::fopen(path.constData(), "wb");
    QVERIFY(written);
    QCOMPARE(std::fwrite(text.constData(), 1, std::size_t(text.size()), written), std::size_t(text.size()));
    QCOMPARE(std::fclose(written), 0);

    test::ModalAnswer answers;
    app::start(commandLine.arguments());
    // The report opens once the editor is on the screen.
    QTRY_COMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].title, QStringLiteral("Open Theme"));
#else
    QSKIP("names are bytes only on Unix");
#endif
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
