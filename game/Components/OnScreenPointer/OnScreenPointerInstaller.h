#pragma once

#include "engine/assets/Asset.h"
#include "engine/di/Installer.h"

namespace game {

class TargetGetter;

// An installer kept as an asset: binds IGetTarget to its target getter (one instance), injects
// the getter (its Construct) when the container resolves its non-lazy bindings, and lets it
// forget the scene's snakes when the container is disposed.
//   {"$type": "OnScreenPointerInstaller", "targetGetter": {"$ref": "Gameplay/OnScreenPointer/TargetGetter"}}
class OnScreenPointerInstaller : public engine::Asset, public engine::Installer {
public:
    TargetGetter* targetGetter = nullptr;

    // Logs an error and binds nothing without a target getter.
    void InstallBindings(engine::DiContainer& container) override;
    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
