#include "game/Scripts/Configs/SnakeSkinConfig.h"

#include "game/Scripts/Configs/FoodPieceConfig.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeModelFactory.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"

namespace game {

void SnakeSkinTypeConfig::Deserialize(const engine::AssetReader& reader) {
    reader.Read("type", type);
    reader.Read("template", template_);
    reader.Read("hasRandomParts", hasRandomParts);
    reader.Read("randomParts", randomParts);
}

const SnakeSkinTypeConfig* SnakeSkinConfig::GetSkin(SnakeSkinType type) const {
    for (const SnakeSkinTypeConfig& skin : skins) {
        if (skin.type == type) return &skin;
    }
    return nullptr;
}

bool SnakeSkinConfig::Instantiate(SnakeSkinType type, LoadedCallback onLoaded, engine::Transform* parent, bool randomPart) {
    const SnakeSkinTypeConfig* slot = GetSkin(type);
    if (!slot) {
        engine::Log::Error("[SnakeSkinConfig] {0} has no {1} model", name(), EnumName(type));
        return false;
    }
    const engine::AssetReference* reference = &slot->template_;
    if (randomPart && slot->hasRandomParts && !slot->randomParts.empty()) {
        reference = &slot->randomParts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(slot->randomParts.size())))];
    }
    const bool hasParent = parent != nullptr;
    engine::AssetCatalogue::InstantiateAsync(*reference, parent).OnCompleted([onLoaded = std::move(onLoaded), hasParent, parentRef = engine::Ref<engine::Transform>(parent)](const engine::AssetHandle<engine::GameObject>& handle) {
        // A part that went away meanwhile needs no model: not a fault.
        const bool parentGone = hasParent && !parentRef.IsAlive();
        if (handle.Status() != engine::AsyncOperationStatus::Succeeded && !parentGone) {
            engine::Log::Error("[SnakeSkinConfig] The model '{0}' could not be made: {1}", handle.Key(), handle.Error());
        }
        if (onLoaded) onLoaded(handle.Result());
    });
    return true;
}

void SnakeSkinConfig::ReleaseInstance(engine::GameObject* instance) {
    if (instance) engine::AssetCatalogue::ReleaseInstance(instance);
}

void SnakeSkinConfig::Deserialize(const engine::AssetReader& reader) {
    Skin::Deserialize(reader);
    reader.ReadRef("foodPieceConfig", foodPieceConfig);
    reader.Read("skins", skins);
    reader.Read("piecesSpacing", piecesSpacing);
    if (skins.empty()) reader.Fail("skins", "is empty: a snake skin needs at least one part slot");
    if (!(piecesSpacing > 0.0f)) reader.Fail("piecesSpacing", "must be above 0");
    for (const SnakeSkinTypeConfig& slot : skins) {
        if (!slot.template_.IsSet()) {
            reader.Fail("skins", "has a slot without a template model");
            break;
        }
        // The generated models become prefabs the catalogue can instantiate.
        SnakeModelFactory::EnsurePrefab(slot.template_.key);
        for (const engine::AssetReference& variant : slot.randomParts) SnakeModelFactory::EnsurePrefab(variant.key);
    }
}

} // namespace game
