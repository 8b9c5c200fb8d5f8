// A fresh, empty temporary folder as the process's current folder for the
// life of the object; the previous current folder is restored afterwards.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace tintwright::test {

class TestFolder
{
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder &) = delete;
    TestFolder &operator=(const TestFolder &) = delete;

    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

// The whole content of a file, or "<unreadable>" when it cannot be read, so
// that a comparison names the failure rather than passing on two empties.
QByteArray contentOf(const QString &path);

// Writes a test's own file, replacing it; a failure fails the running test.
void writeFile(const QString &path, const QByteArray &bytes);

} // namespace tintwright::test
