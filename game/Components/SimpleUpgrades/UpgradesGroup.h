#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
} // namespace engine

namespace game {

class UpgradeItem;
class UpgradeVariable;

// The lobby's list of upgrade rows, made afresh each time the lobby screen starts showing: one row
// per listed upgrade, in order, from the row template (a registered prefab holding an UpgradeItem)
// under the container, injected through the scene's container.
class UpgradesGroup : public engine::Component {
public:
    ENGINE_INJECT_CONSTRUCT(engine::Component)

    std::vector<UpgradeVariable*> upgrades;
    std::string upgradeItemTemplate;
    engine::Ref<engine::Transform> upgradesContainer;

    void Construct(engine::DiContainer* container) { _diContainer = container; }
    // Clears the rows and spawns them again.
    void Initialize() { SpawnUpgradeItems(); }
    void SpawnUpgradeItems();
    // Destroys every row made so far.
    void ClearUpgradeItems();
    // The rows made by the last Initialize that are still alive.
    std::vector<UpgradeItem*> SpawnedUpgradeItems() const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    std::vector<engine::Ref<UpgradeItem>> _spawnedUpgradeItems;
    engine::DiContainer* _diContainer = nullptr;
};

} // namespace game
