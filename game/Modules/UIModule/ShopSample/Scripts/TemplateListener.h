#pragma once

#include "game/Modules/UIModule/ShopSample/Scripts/TemplateSkin.h"
#include "game/Scripts/Core/Gameplay/Skins/BaseShopPreviewListener.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/signals/Signal.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

// Shows a template skin as a model made under _parent, at the parent's world position. A load
// reports its end to the preview base once the model is there (or at once without a parent), so
// a later skin is never left waiting.
class TemplateListener : public BaseShopPreviewListener<TemplateSkin> {
public:
    // Raised with each model once it is placed.
    engine::Signal<engine::GameObject*> OnModelLoaded;

    engine::GameObject* currentModel() const { return _currentModel.Get(); }

protected:
    // Releases the shown model.
    void ReleaseCurrent(TemplateSkin* skin) override;
    void LoadAsset() override;
    void SetSkin(TemplateSkin* skin) override { _template = skin; }

    engine::Ref<engine::GameObject> _currentModel;
    TemplateSkin* _template = nullptr;
    engine::Ref<engine::Transform> _parent;

private:
    friend struct TemplateListenerTestAccess;
};

} // namespace game
