/*
 * Builds one row per listed upgrade and removes the earlier rows first, so repeated calls do not
 * pile them up. Construct has to supply the container beforehand; without it the old rows still
 * go, but no new ones come. The group holds references that turn null when a row is destroyed
 * elsewhere, and checks them before each use.
 */
#include "game/Components/SimpleUpgrades/UpgradesGroup.h"

#include "game/Components/SimpleUpgrades/UpgradeItem.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

namespace game {

void UpgradesGroup::SpawnUpgradeItems() {
    ClearUpgradeItems();
    if (!_diContainer) {
        engine::Log::Error("[UpgradesGroup] Not injected; no upgrade rows are made");
        return;
    }
    for (UpgradeVariable* upgrade : upgrades) {
        engine::GameObject* row = _diContainer->InstantiatePrefab(upgradeItemTemplate, upgradesContainer.Get());
        UpgradeItem* item = row ? row->GetComponent<UpgradeItem>() : nullptr;
        if (!item) {
            engine::Log::Error("[UpgradesGroup] The row template \"{}\" holds no UpgradeItem", upgradeItemTemplate);
            // The instance was already made under the container, so it is removed again; the
            // remaining upgrades still get their rows.
            if (row) engine::GameObject::Destroy(row);
            continue;
        }
        item->Initialize(upgrade);
        _spawnedUpgradeItems.emplace_back(item);
    }
}

void UpgradesGroup::ClearUpgradeItems() {
    for (const auto& item : _spawnedUpgradeItems) {
        if (UpgradeItem* alive = item.Get()) engine::GameObject::Destroy(alive->gameObject());
    }
    _spawnedUpgradeItems.clear();
}

std::vector<UpgradeItem*> UpgradesGroup::SpawnedUpgradeItems() const {
    std::vector<UpgradeItem*> alive;
    for (const auto& item : _spawnedUpgradeItems) {
        if (UpgradeItem* row = item.Get()) alive.push_back(row);
    }
    return alive;
}

} // namespace game
