// A fresh, empty temporary folder as the process's current folder for the
// life of the object; the previous current folder is restored afterwards.
#pragma once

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

} // namespace tintwright::test
