#pragma once

#include "engine/assets/AssetReader.h"

#include <string>

namespace game {

// One entry of a boot type list: the type's short name and its full name, by which it is found.
struct SearchableItemInfo {
    std::string ItemName;
    std::string ItemFullName;

    void Deserialize(const engine::AssetReader& reader) {
        reader.Read("ItemName", ItemName);
        reader.Read("ItemFullName", ItemFullName);
    }
    // The text form of an entry is its short name.
    const std::string& ToString() const { return ItemName; }
    bool operator==(const SearchableItemInfo& other) const { return ItemFullName == other.ItemFullName; }
};

struct ServiceInfo : SearchableItemInfo {};
struct ModuleInfo : SearchableItemInfo {};

} // namespace game
