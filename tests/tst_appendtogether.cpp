#include "support/TestFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

using namespace tintwright;

namespace {

constexpr int lineLength = 200;

// Starts the appender: COUNT lines of TAG into PATH, with a file size limit
// when `limit` is positive.
void startAppender(QProcess &process, const QString &path, int count, qint64 length, const QString &tag,
                   qint64 limit = 0)
{
    QStringList arguments{path, QString::number(count), QString::number(length), tag};
    if (limit > 0)
        arguments << QString::number(limit);
    process.start(QStringLiteral(TINTWRIGHT_TEST_APPENDER), arguments);
}

// How many lines the appender said it saved, or -1.
int savedBy(QProcess &process)
{
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return -1;
    const QByteArray said = process.readAllStandardOutput().trimmed();
    return said.startsWith("saved ") ? said.mid(6).toInt() : -1;
}

} // namespace

class TestAppendTogether : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void failingWriterCutsNoOtherText_data();
    void failingWriterCutsNoOtherText();
    void terminationWaitsForTheAppend();

private:
    std::unique_ptr<test::TestFolder> folder;
};

void TestAppendTogether::init()
{
    folder = std::make_unique<test::TestFolder>();
}

void TestAppendTogether::cleanup()
{
    folder.reset();
}

void TestAppendTogether::failingWriterCutsNoOtherText_data()
{
    QTest::addColumn<qint64>("limit"); // the file size limit of writer A; 0 for none

    QTest::newRow("two writers") << qint64(0);
#ifdef Q_OS_UNIX
    // A may write no file beyond 64 KiB: once B has grown it past that,
    // every append of A fails and is rolled back while B goes on.
    QTest::newRow("one of them failing") << qint64(64 * 1024);
#endif
}

void TestAppendTogether::failingWriterCutsNoOtherText()
{
    QFETCH(qint64, limit);
    const QString path = folder->file(QStringLiteral("Theme.txt"));
    const int count = 1500;
    QProcess writerA;
    QProcess writerB;
    startAppender(writerA, path, count, lineLength, QStringLiteral("A"), limit);
    startAppender(writerB, path, count, lineLength, QStringLiteral("B"));
    const int savedA = savedBy(writerA);
    const int savedB = savedBy(writerB);
    QCOMPARE(savedB, count);
    if (limit == 0)
        QCOMPARE(savedA, count);
    else
        QVERIFY2(savedA >= 0 && savedA < count, qPrintable(QString::number(savedA)));

    // Every line whole, and as many of each as were reported saved.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.endsWith("\r\n"));
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    static const QRegularExpression whole(QStringLiteral("^[AB] \\d{5} x+\\r$"));
    int linesA = 0;
    int linesB = 0;
    for (const QByteArray &line : lines) {
        QVERIFY2(line.size() == lineLength + 1 && whole.match(QString::fromLatin1(line)).hasMatch(),
                 line.left(40).constData());
        (line.startsWith('A') ? linesA : linesB) += 1;
    }
    QCOMPARE(linesA, savedA);
    QCOMPARE(linesB, savedB);
}

void TestAppendTogether::terminationWaitsForTheAppend()
{
#ifndef Q_OS_UNIX
    QSKIP("Windows sends a program no termination signal in the middle of a write");
#else
    // One line of 200 MB: long enough to be caught in the middle. A try in
    // which the append was already done when the signal went shows nothing,
    // and is made again.
    const qint64 length = 200 * 1000 * 1000;
    const QString path = folder->file(QStringLiteral("Theme.txt"));
    for (int attempt = 0; attempt < 5; ++attempt) {
        QFile::remove(path);
        QProcess writer;
        startAppender(writer, path, 1, length, QStringLiteral("T"));
        QVERIFY(writer.waitForStarted());
        qint64 seen = 0;
        while (seen == 0 && writer.state() == QProcess::Running)
            seen = QFileInfo(path).size();
        if (writer.state() != QProcess::Running)
            continue;
        QCOMPARE(::kill(pid_t(writer.processId()), SIGTERM), 0);
        QVERIFY(writer.waitForFinished(60000));
        // Ended by the signal, as before, but only once the line was down.
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        QVERIFY(writer.readAllStandardOutput().isEmpty());
        const qint64 size = QFileInfo(path).size();
        if (seen == length + 2)
            continue;
        QCOMPARE(size, length + 2);
        return;
    }
    QSKIP("Each append was done before the signal could be sent");
#endif
}

QTEST_MAIN(TestAppendTogether)
#include "tst_appendtogether.moc"
