/*
 * Keeps the registered boot types in one map keyed by full name; Find points into that map, while
 * All hands out copies.
 */
#include "game/Scripts/Infrastructure/BootTypeRegistry.h"

namespace game {

const BootTypeRegistry::Entry* BootTypeRegistry::Find(const std::string& fullName) {
    auto it = Entries().find(fullName);
    return it == Entries().end() ? nullptr : &it->second;
}

std::vector<BootTypeRegistry::Entry> BootTypeRegistry::All() {
    std::vector<Entry> all;
    for (const auto& [name, entry] : Entries()) all.push_back(entry);
    return all;
}

// The map is built on first use, so a registration made during static initialisation already finds
// it constructed.
std::map<std::string, BootTypeRegistry::Entry>& BootTypeRegistry::Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
}

} // namespace game
