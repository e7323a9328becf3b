/*
 * Stores the lists of type names that boot reads, one for services and one for modules. Search
 * rebuilds a list from BootTypeRegistry: the subclass chooses the entries through Lists, and
 * CreateNewInfo turns each into a stored name pair. Types must be registered before Search runs,
 * or they are left out.
 */
#pragma once

#include "game/Scripts/Infrastructure/BootTypeRegistry.h"
#include "game/Scripts/Infrastructure/SearchableItemInfo.h"

#include "engine/assets/Asset.h"

#include <vector>

namespace game {

class ITypeSearcher {
public:
    virtual ~ITypeSearcher() = default;
    virtual void Search() = 0;
    virtual void Reset() = 0;
};

// A stored list of types that implement one boot interface. At run time only the stored list is
// read; Search refills it from the registered types (a tool's job).
template <typename TEntry>
class TypeSearcher : public engine::Asset, public ITypeSearcher {
public:
    std::vector<TEntry> itemInfos;

    void Deserialize(const engine::AssetReader& reader) override {
        engine::Asset::Deserialize(reader);
        reader.Read("itemInfos", itemInfos);
    }

    void Search() override {
        // Clearing first keeps a repeated search from listing types twice. All is ordered by full
        // name, so the rebuilt list, and with it the install order, is alphabetical.
        itemInfos.clear();
        for (const BootTypeRegistry::Entry& entry : BootTypeRegistry::All()) {
            if (Lists(entry)) itemInfos.push_back(CreateNewInfo(entry));
        }
    }
    void Reset() override { itemInfos.clear(); }

protected:
    virtual bool Lists(const BootTypeRegistry::Entry& entry) const = 0;
    virtual TEntry CreateNewInfo(const BootTypeRegistry::Entry& entry) const {
        TEntry info;
        info.ItemFullName = entry.fullName;
        // Takes what follows the last "::" as the short name: in "game::RoutineRunner" the
        // separator is at 4, so the text from 6 on, "RoutineRunner", is kept. A name without a
        // separator is used whole.
        const std::size_t separator = entry.fullName.rfind("::");
        info.ItemName = separator == std::string::npos ? entry.fullName : entry.fullName.substr(separator + 2);
        return info;
    }
};

// A type that derives from both interfaces appears in both lists.
class ServiceSearcher : public TypeSearcher<ServiceInfo> {
protected:
    bool Lists(const BootTypeRegistry::Entry& entry) const override { return entry.isService; }
};

class ModuleSearcher : public TypeSearcher<ModuleInfo> {
protected:
    bool Lists(const BootTypeRegistry::Entry& entry) const override { return entry.isModule; }
};

} // namespace game
