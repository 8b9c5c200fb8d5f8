// The registry as the tests fill and watch it. Where the program reads the
// in-memory registry, that one; on Windows the system's own registry, with
// the keys that the tests use removed again by clear() and the program's
// openings and closings of keys recorded as the in-memory registry records
// them.
#pragma once

#include "platform/Registry.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tintwright::test::testRegistry {

// Removes the keys the tests use and forgets every opening and handle.
void clear();

// Stores exactly `bytes` as a value of any type, creating its key when
// missing.
void setValue(platform::registry::Key root, const std::string &path, const std::string &name,
              std::uint32_t type, const std::string &bytes);

// Every opening of a key by the program since the last clear(), oldest first.
std::vector<platform::registry::memory::Opening> openings();

// How many keys the program opened and has not closed.
std::size_t openHandleCount();

} // namespace tintwright::test::testRegistry
