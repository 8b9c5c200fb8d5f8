/*
 * Passes each test registry call straight to the program's in-memory registry, so on Unix the
 * tests fill and watch the same store the program reads.
 */
#include "support/TestRegistry.h"

namespace tintwright::test::testRegistry {

namespace memory = platform::registry::memory;

void clear()
{
    memory::clear();
}

void setValue(platform::registry::Key root, const std::string &path, const std::string &name,
              std::uint32_t type, const std::string &bytes)
{
    memory::setValue(root, path, name, type, bytes);
}

std::vector<memory::Opening> openings()
{
    return memory::openings();
}

std::size_t openHandleCount()
{
    return memory::openHandleCount();
}

} // namespace tintwright::test::testRegistry
