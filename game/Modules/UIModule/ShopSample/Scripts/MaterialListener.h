#pragma once

#include "game/Modules/UIModule/ShopSample/Scripts/MaterialForSkin.h"
#include "game/Scripts/Core/Gameplay/Skins/BaseShopPreviewListener.h"

#include "engine/core/Object.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

class TemplateListener;

// Puts a material skin on the model that _templateListener shows: each loaded model's
// ParentSkinnedMeshRendererHandler names the renderer, which then takes the material again.
class MaterialListener : public BaseShopPreviewListener<MaterialForSkin> {
public:
    engine::SkinnedMeshRenderer* meshRenderer() const { return _meshRenderer.Get(); }

protected:
    // Releases the previous selection's material when the category moved to another skin.
    void ReleaseCurrent(MaterialForSkin* skin) override;
    // Sets the skin's material on the known renderer; the load then reports its end.
    void LoadAsset() override;
    void SetSkin(MaterialForSkin* skin) override { _skin = skin; }
    // Follows the models of _templateListener.
    void OnInited() override;
    void OnDisposed() override;

private:
    friend struct MaterialListenerTestAccess;

    void OnModelLoaded(engine::GameObject* model);
    void ApplyMaterial();

    engine::Ref<TemplateListener> _templateListener;

    MaterialForSkin* _skin = nullptr;
    engine::Ref<engine::SkinnedMeshRenderer> _meshRenderer;
    engine::Ref<TemplateListener> _followed;
    engine::SubscriptionToken _modelToken = 0;
};

} // namespace game
