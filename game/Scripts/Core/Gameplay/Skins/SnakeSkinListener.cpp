/*
 * Swaps the model of one body part when its skin changes. The base class calls ReleaseCurrent,
 * SetSkin and LoadAsset in that order; LoadAsset asks the skin for an instance, and the callback
 * hands it to OnLoaded. While the listener lives, each load has to end in OnLoadingComplete, or
 * the base class would go on queuing skins without loading them.
 */
#include "game/Scripts/Core/Gameplay/Skins/SnakeSkinListener.h"

#include "game/Scripts/Core/Gameplay/Skins/SnakeBodyPartModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void SnakeSkinListener::OverrideSkinType(SnakeSkinType type) {
    _overrideSkinType = true;
    _overrideSkinTypeValue = type;
}

void SnakeSkinListener::ReleaseCurrent(SnakeSkinConfig*) {
    // _sourceSkin still names the skin that made this model, because the base class releases
    // before it calls SetSkin.
    if (engine::GameObject* model = _currentModel.Get(); model && _sourceSkin) _sourceSkin->ReleaseInstance(model);
    _currentModel = nullptr;
}

bool SnakeSkinListener::KeepsCurrent(SnakeSkinConfig* skin) const {
    const engine::GameObject* model = _currentModel.Get();
    if (!model || model->IsDestroying() || skin != _sourceSkin || _loadedSkinType != EffectiveSkinType()) return false;
    // A variant is drawn afresh every time, and a variant shown is never kept for the plain model.
    return !_loadedAVariant && !DrawsAVariant(skin);
}

bool SnakeSkinListener::DrawsAVariant(const SnakeSkinConfig* skin) const {
    const SnakeSkinTypeConfig* slot = skin ? skin->GetSkin(EffectiveSkinType()) : nullptr;
    return _randomPart && slot && slot->hasRandomParts && !slot->randomParts.empty();
}

void SnakeSkinListener::LoadAsset() {
    if (!_parent || !_sourceSkin) {
        OnLoadingComplete();
        return;
    }
    // Recorded before Instantiate, since a spare can run the callback at once and an OnModelLoaded
    // handler may ask WouldKeep.
    _loadedSkinType = EffectiveSkinType();
    _loadedAVariant = DrawsAVariant(_sourceSkin);
    // The load can outlast the listener and the parent. These references let the callback notice
    // that, and source lets it return the model to the skin that made it.
    const engine::Ref<SnakeSkinListener> self(this);
    const engine::Ref<engine::Transform> parent(_parent);
    SnakeSkinConfig* source = _sourceSkin;
    const bool started = _sourceSkin->Instantiate(
        EffectiveSkinType(),
        [self, parent, source](engine::GameObject* model) {
            SnakeSkinListener* listener = self.Get();
            if (!listener) {
                if (model) source->ReleaseInstance(model);
                return;
            }
            if (!parent.IsAlive() || parent.Get()->gameObject()->IsDestroying()) {
                if (model) source->ReleaseInstance(model);
            } else if (model) {
                listener->OnLoaded(model);
            }
            // Coming after OnLoaded, this makes a skin asked for by an OnModelLoaded handler wait
            // until the announcement is over.
            listener->OnLoadingComplete();
        },
        _parent, _randomPart);
    if (!started) OnLoadingComplete();
}

void SnakeSkinListener::OnLoaded(engine::GameObject* model) {
    model->transform()->SetLocalPosition(engine::Vector3::zero());
    _currentModel = model;
    // Runs before the event, so that handlers find the stages collected and the model reset to
    // stage 0.
    if (auto* partModel = model->GetComponent<SnakeBodyPartModel>()) partModel->Initialize();
    OnModelLoaded.Invoke(model);
}

} // namespace game
