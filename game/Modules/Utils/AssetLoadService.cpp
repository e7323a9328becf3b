/*
 * Starts an instantiation in the asset catalogue and leaves the outcome to Complete, which calls
 * onLoaded before logging a failure; releases go straight to the catalogue.
 */
#include "game/Modules/Utils/AssetLoadService.h"

namespace game {

void AssetLoadService::InstantiateAsync(const engine::AssetReference& reference, std::function<void(engine::GameObject*)> onLoaded,
                                        engine::Transform* parent) {
    Complete(engine::AssetCatalogue::InstantiateAsync(reference, parent), std::move(onLoaded));
}

void AssetLoadService::Release(engine::GameObject* instance) { engine::AssetCatalogue::ReleaseInstance(instance); }

} // namespace game
