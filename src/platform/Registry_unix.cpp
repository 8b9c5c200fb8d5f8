/*
 * Keeps a registry in memory for the platform layer. memory::addKey and memory::setValue fill one
 * process-wide Store. openKey hands out numbered handles to keys found there, queryValue reads
 * values through such a handle, and closeKey drops it. Each openKey call is recorded in openings,
 * whether granted or not. Paths and value names match case-folded, with repeated and trailing
 * backslashes ignored. memory::clear resets everything, including the handle counter.
 */
#include "platform/Registry.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

namespace tintwright::platform::registry {
namespace {

// Write rights may be asked for together with read rights; the view flags
// (KEY_WOW64_64KEY, KEY_WOW64_32KEY) are not rights.
constexpr std::uint32_t grantedRights = readAccess | 0x0100 | 0x0200;

// A value's type number and its raw bytes, which queryValue hands back unchanged.
struct Value
{
    std::uint32_t type = 0;
    std::string bytes;
};

// Keys and values by their case-folded root, path and name.
struct Store
{
    // Keyed by root and keyName() path. A key without values still has an entry, and that entry is
    // what lets openKey find it.
    std::map<std::pair<Key, std::string>, std::map<std::string, Value>> keys;
    std::map<Key, std::pair<Key, std::string>> handles;
    // Handles only increase and are never reused until clear() rebuilds the Store.
    Key nextHandle = 0x100;
    std::vector<memory::Opening> openings;
};

Store &store()
{
    static Store registry;
    return registry;
}

std::string folded(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        // Only ASCII A to Z are folded; every other byte is left as it is.
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return text;
}

// "a\\b\\" and "a\b" name the same key.
std::string keyName(const std::string &path)
{
    std::string name;
    for (const char c : folded(path)) {
        // Skips leading and doubled separators. For example, "A\\\\B\\" gives "a", "\", then "b",
        // and the trailing pop leaves "a\b".
        if (c == '\\' && (name.empty() || name.back() == '\\'))
            continue;
        name += c;
    }
    while (!name.empty() && name.back() == '\\')
        name.pop_back();
    return name;
}

} // namespace

long openKey(Key root, const std::string &path, std::uint32_t access, Key &key)
{
    Store &registry = store();
    key = 0;
    // Asking for any bit outside grantedRights is denied.
    const bool granted = (access & ~grantedRights) == 0;
    // Recorded before the check, so denied attempts also show up in openings().
    registry.openings.push_back({root, path, access, granted});
    if (!granted)
        return accessDenied;
    const auto name = std::make_pair(root, keyName(path));
    if (registry.keys.find(name) == registry.keys.end())
        return notFound;
    key = registry.nextHandle++;
    registry.handles[key] = name;
    return success;
}

long queryValue(Key key, const std::string &name, std::uint32_t &type, unsigned char *buffer,
                std::uint32_t &size)
{
    Store &registry = store();
    const auto handle = registry.handles.find(key);
    if (handle == registry.handles.end())
        return invalidHandle;
    const auto &values = registry.keys[handle->second];
    const auto value = values.find(folded(name));
    if (value == values.end())
        return notFound;
    const std::string &bytes = value->second.bytes;
    type = value->second.type;
    // Decided before size is overwritten. On return, size always holds the value's full length.
    const bool fits = bytes.size() <= size;
    size = static_cast<std::uint32_t>(bytes.size());
    // A null buffer only asks for the size. For example, a 10-byte value with size 4 and a real
    // buffer returns moreData and sets size to 10.
    if (!buffer)
        return success;
    if (!fits)
        return moreData;
    if (!bytes.empty())
        std::memcpy(buffer, bytes.data(), bytes.size());
    return success;
}

long closeKey(Key key)
{
    // Closing a handle twice gives invalidHandle the second time.
    return store().handles.erase(key) ? success : invalidHandle;
}

namespace memory {

void clear()
{
    store() = Store{};
}

void addKey(Key root, const std::string &path)
{
    // Every key above it exists too, as in the system's registry.
    const std::string name = keyName(path);
    for (std::size_t end = name.find('\\'); end != std::string::npos; end = name.find('\\', end + 1))
        store().keys[{root, name.substr(0, end)}];
    store().keys[{root, name}];
}

void setValue(Key root, const std::string &path, const std::string &name, std::uint32_t type,
              const std::string &bytes)
{
    addKey(root, path);
    // A value already present under the same folded name is replaced.
    store().keys[{root, keyName(path)}][folded(name)] = Value{type, bytes};
}

std::vector<Opening> openings()
{
    return store().openings;
}

std::size_t openHandleCount()
{
    return store().handles.size();
}

} // namespace memory

} // namespace tintwright::platform::registry
