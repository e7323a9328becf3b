/*
 * Swaps the preview's model: LoadAsset asks the stored skin for an instance, and its callback
 * places and announces the model, while ReleaseCurrent gives the shown one back.
 */
#include "game/Modules/UIModule/ShopSample/Scripts/TemplateListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void TemplateListener::ReleaseCurrent(TemplateSkin*) {
    if (engine::GameObject* model = _currentModel.Get()) TemplateSkin::ReleaseInstance(model);
    _currentModel = nullptr;
}

void TemplateListener::LoadAsset() {
    engine::Transform* parent = _parent.Get();
    if (!parent || !_template) {
        OnLoadingComplete();
        return;
    }
    // The callback runs on a later frame and can outlive this component, so it holds a Ref and
    // checks it before touching a field.
    engine::Ref<TemplateListener> self(this);
    _template->Instantine(
        [self](engine::GameObject* model) {
            TemplateListener* listener = self.Get();
            if (!listener) {
                // The listener went away while the model was being made.
                TemplateSkin::ReleaseInstance(model);
                return;
            }
            if (model) {
                if (engine::Transform* at = listener->_parent.Get()) model->transform()->SetPosition(at->position());
                listener->_currentModel = model;
                listener->OnModelLoaded.Invoke(model);
            }
            // Reached with a null model too, so a failed load still reports its end.
            listener->OnLoadingComplete();
        },
        parent);
}

} // namespace game
