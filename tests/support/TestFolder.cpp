/*
 * Makes a temporary folder the current one for a TestFolder's life. The destructor body restores
 * the previous folder before m_dir is destroyed and removed.
 */
#include "support/TestFolder.h"

#include <QFile>
#include <QTest>

#include <QDir>

namespace tintwright::test {

TestFolder::TestFolder()
    : m_previous(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

TestFolder::~TestFolder()
{
    QDir::setCurrent(m_previous);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // When the open fails, QVERIFY2 returns at once, so nothing is written.
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace tintwright::test
