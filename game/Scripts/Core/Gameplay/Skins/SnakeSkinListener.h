#pragma once

#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Gameplay/Skins/BaseShopPreviewListener.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeEvent.h"

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

// Loads one model slot of a body part (head, body, tail or two heads) from the snake's skin: the
// previous model is released (kept by the skin as a spare) and the new one shown under `_parent`
// (at once when the skin has a spare of it, else made asynchronously), set up
// (SnakeBodyPartModel::Initialize) and announced by OnModelLoaded.
class SnakeSkinListener : public BaseShopPreviewListener<SnakeSkinConfig> {
public:
    // The loaded model object, set up.
    SnakeEvent<engine::GameObject*> OnModelLoaded;

    SnakeSkinType _skinType = SnakeSkinType::Body;
    engine::Transform* _parent = nullptr;

    // Load one of the slot's random variants (when the skin has some).
    void SetRandomPart(bool randomPart) { _randomPart = randomPart; }
    bool RandomPart() const { return _randomPart; }
    // Loads this slot type instead of `_skinType` from now on.
    void OverrideSkinType(SnakeSkinType type);

    engine::GameObject* CurrentModel() const { return _currentModel.Get(); }
    SnakeSkinConfig* SourceSkin() const { return _sourceSkin; }
    SnakeSkinType EffectiveSkinType() const { return _overrideSkinType ? _overrideSkinTypeValue : _skinType; }
    // True when asking for `skin` now would keep the model already shown: the same skin and slot
    // type, the model still there, and no random variant to draw afresh.
    bool WouldKeep(SnakeSkinConfig* skin) const { return skin && skin == CurrentSkin() && KeepsCurrent(skin); }
    // Lets go of the shown model, so that the next skin asked for is loaded anew.
    void ReleaseModel() { ReleaseCurrent(CurrentSkin()); }

protected:
    void ReleaseCurrent(SnakeSkinConfig* skin) override;
    void LoadAsset() override;
    void SetSkin(SnakeSkinConfig* skin) override { _sourceSkin = skin; }
    bool KeepsCurrent(SnakeSkinConfig* skin) const override;

private:
    void OnLoaded(engine::GameObject* model);
    // True when loading `skin` now draws one of its slot's random variants.
    bool DrawsAVariant(const SnakeSkinConfig* skin) const;

    engine::Ref<engine::GameObject> _currentModel;
    SnakeSkinConfig* _sourceSkin = nullptr;
    SnakeSkinType _loadedSkinType = SnakeSkinType::Unknown;
    bool _loadedAVariant = false;
    bool _randomPart = false;
    bool _overrideSkinType = false;
    SnakeSkinType _overrideSkinTypeValue = SnakeSkinType::Unknown;
};

} // namespace game
