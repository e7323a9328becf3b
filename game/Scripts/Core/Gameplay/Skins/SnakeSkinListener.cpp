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
    if (engine::GameObject* model = _currentModel.Get(); model && _sourceSkin) _sourceSkin->ReleaseInstance(model);
    _currentModel = nullptr;
}

void SnakeSkinListener::LoadAsset() {
    if (!_parent || !_sourceSkin) {
        OnLoadingComplete();
        return;
    }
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
            listener->OnLoadingComplete();
        },
        _parent, _randomPart);
    if (!started) OnLoadingComplete();
}

void SnakeSkinListener::OnLoaded(engine::GameObject* model) {
    model->transform()->SetLocalPosition(engine::Vector3::zero());
    _currentModel = model;
    if (auto* partModel = model->GetComponent<SnakeBodyPartModel>()) partModel->Initialize();
    OnModelLoaded.Invoke(model);
}

} // namespace game
