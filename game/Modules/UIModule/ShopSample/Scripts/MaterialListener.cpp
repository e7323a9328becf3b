/*
 * Puts the selected material on the renderer of the model being shown. Two paths lead to
 * ApplyMaterial: a loaded model, which replaces the renderer, and LoadAsset, which uses the stored
 * skin. Whichever comes first, the material is requested once both renderer and skin are known.
 */
#include "game/Modules/UIModule/ShopSample/Scripts/MaterialListener.h"

#include "game/Modules/UIModule/Scripts/Shop/ParentSkinnedMeshRendererHandler.h"
#include "game/Modules/UIModule/ShopSample/Scripts/TemplateListener.h"

#include "engine/core/GameObject.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace game {

void MaterialListener::OnInited() {
    // Ends an earlier subscription first, so a repeated call does not leave two handlers behind.
    OnDisposed();
    if (TemplateListener* listener = _templateListener.Get()) {
        _followed = listener;
        _modelToken = listener->OnModelLoaded.Subscribe([this](engine::GameObject* model) { OnModelLoaded(model); });
    }
}

void MaterialListener::OnDisposed() {
    if (TemplateListener* listener = _followed.Get(); listener && _modelToken) listener->OnModelLoaded.Unsubscribe(_modelToken);
    _modelToken = 0;
    _followed = nullptr;
}

void MaterialListener::OnModelLoaded(engine::GameObject* model) {
    ParentSkinnedMeshRendererHandler* handler = model ? model->GetComponent<ParentSkinnedMeshRendererHandler>() : nullptr;
    // A model without the handler clears the renderer, so the material is not put on the previous
    // model.
    _meshRenderer = handler ? handler->Mesh.Get() : nullptr;
    ApplyMaterial();
}

void MaterialListener::ReleaseCurrent(MaterialForSkin* skin) {
    _skin = skin;
    Skin* previous = _categoriesInstance ? _categoriesInstance->PreviousValue() : nullptr;
    // Choosing the same skin again keeps its material loaded.
    if (!previous || Skin::Same(previous, skin)) return;
    if (auto* material = dynamic_cast<MaterialForSkin*>(previous)) material->Release();
}

void MaterialListener::LoadAsset() {
    ApplyMaterial();
    // Reported without waiting for the material, and also when no renderer is known yet.
    OnLoadingComplete();
}

void MaterialListener::ApplyMaterial() {
    if (!_meshRenderer.Get() || !_skin) return;
    // The callback may run after the model has changed, so it keeps its own Ref to the renderer
    // this request was for and does nothing if that is gone.
    engine::Ref<engine::SkinnedMeshRenderer> renderer = _meshRenderer;
    _skin->GetSkinMaterialAsync([renderer](engine::MaterialAsset* material) {
        if (engine::SkinnedMeshRenderer* target = renderer.Get(); target && material) target->SetMaterial(material->material());
    });
}

} // namespace game
