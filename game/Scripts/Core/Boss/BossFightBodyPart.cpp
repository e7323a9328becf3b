/*
 * Connects one boss-duel body part to its skin. Initialize stores the part's settings, subscribes
 * to the skin listener and then asks it for the skin; when the model arrives, the stored stage
 * index decides which evolution visual is shown.
 */
#include "game/Scripts/Core/Boss/BossFightBodyPart.h"

#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeSkinListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace game {

void BossFightBodyPart::Initialize(SnakeSkinConfig* skinConfig, BossFightSnake* owner, bool randomPart, int evolutionIndex) {
    _owner = owner;
    _skinConfig = skinConfig;
    _evolutionIndex = evolutionIndex;
    _randomPart = randomPart;
    // Without a listener the part still keeps its owner, skin and stage, but no model is
    // requested.
    if (!skinListener) return;
    // Drops the subscription of an earlier call, which would otherwise handle each model twice.
    StopListening();
    // Subscribed before the skin is requested, because a skin can hand over a spare model at once.
    _modelLoadedToken = skinListener->OnModelLoaded.Subscribe([this](engine::GameObject* model) { OnModelLoaded(model); });
    skinListener->SetRandomPart(randomPart);
    skinListener->ManuallySetSkin(skinConfig);
}

void BossFightBodyPart::OnModelLoaded(engine::GameObject* model) {
    if (!model) return;
    auto* partModel = model->GetComponent<SnakeBodyPartModel>();
    // Replaces the previous model's stages, leaving none if this model has no SnakeBodyPartModel.
    _evolutionRenderers = partModel ? partModel->EvolutionRenderers() : std::vector<EvolutionRenderer>{};
    if (_evolutionRenderers.empty() || _evolutionIndex < 0 || _evolutionIndex >= static_cast<int>(_evolutionRenderers.size())) return;
    // All stages go off first, so the result does not depend on which were on: with three stages
    // and index 1, only the second ends up visible.
    for (const EvolutionRenderer& stage : _evolutionRenderers) {
        if (engine::GameObject* visual = stage.visualObject.Get()) visual->SetActive(false);
    }
    if (engine::GameObject* shown = _evolutionRenderers[static_cast<std::size_t>(_evolutionIndex)].visualObject.Get()) shown->SetActive(true);
}

void BossFightBodyPart::SetEaten() {
    _eaten = true;
    if (boxCollider) boxCollider->SetEnabled(false);
}

engine::Transform* BossFightBodyPart::Center() const { return center ? center : transform(); }

float BossFightBodyPart::Length() const {
    if (!boxCollider) return 0.0f;
    // A box 2 long on a part scaled by 1.5 gives 3. Scales of parent objects are not counted.
    return boxCollider->size().z * transform()->localScale().z;
}

void BossFightBodyPart::StopListening() {
    // Token 0 stands for "not subscribed", so calling this twice is harmless.
    if (skinListener && _modelLoadedToken != 0) skinListener->OnModelLoaded.Unsubscribe(_modelLoadedToken);
    _modelLoadedToken = 0;
}

} // namespace game
