#include "support/TestFolder.h"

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

} // namespace tintwright::test
