/*
 * Finds, builds and tears down the single input-blocking view. Instance() builds it on demand,
 * from the configured template or from code, and remembers it in Held(); Show() activates it, and
 * Hide() forgets and destroys it, so the next Instance() call builds a fresh one.
 */
#include "game/WexoToolKit/Runtime/Core/Purchases/InputBlockView.h"

#include "game/Components/UI/ScreenTheme.h"
#include "game/Modules/UIModule/Scripts/Popups/ModalInput.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/UiBuilder.h"

namespace game {

engine::Ref<InputBlockView>& InputBlockView::Held() {
    static engine::Ref<InputBlockView> held;
    return held;
}

InputBlockView* InputBlockView::Instance() {
    engine::Ref<InputBlockView>& held = Held();
    // Also covers a view destroyed elsewhere. A failed Create() leaves the reference empty, so the
    // next call tries again.
    if (!held.IsAlive()) held = Create();
    return held.Get();
}

void InputBlockView::SetInstance(InputBlockView* view) { Held() = view; }

bool InputBlockView::IsShown() {
    // Reads Held() rather than Instance(), which would build a view just to answer.
    InputBlockView* view = Held().Get();
    return view && view->gameObject()->activeInHierarchy();
}

InputBlockView* InputBlockView::Create() {
    const engine::PrefabReference& view = SDKSettings::Instance().subscriptionSettings().InputBlockLoading;
    engine::GameObject* made = nullptr;
    InputBlockView* blocker = nullptr;
    if (view.IsSet()) {
        made = engine::Prefab::Instantiate(view.name);
        blocker = made ? made->GetComponent<InputBlockView>() : nullptr;
        // Without the component nothing here could hide the template's object later, so it is
        // destroyed at once.
        if (!blocker) {
            engine::Log::Error("[InputBlockView] The template {} has no InputBlockView; input is not blocked", view.name);
            if (made) engine::GameObject::Destroy(made);
            return nullptr;
        }
    } else {
        engine::UiBuilder root = engine::UiBuilder::MakeCanvas("InputBlockLoading", ScreenTheme::PORTRAIT_REFERENCE_RESOLUTION, SORTING_ORDER);
        root.Panel("Blocker", nullptr, engine::Color(0.0f, 0.0f, 0.0f, 0.35f)).Stretch().RaycastTarget(true);
        // The keyboard and the remote are held too: Enter must not press what lies under the block.
        root.Add<ModalInput>();
        made = root.object();
        blocker = made->AddComponent<InputBlockView>();
    }
    engine::GameObject::DontDestroyOnLoad(made);
    return blocker;
}

void InputBlockView::Show() { gameObject()->SetActive(true); }

void InputBlockView::Hide() {
    // Destruction waits for the end of the frame; forgetting the view now keeps a purchase in the
    // same frame from reusing it.
    if (Held().Get() == this) Held() = nullptr;
    engine::GameObject::Destroy(gameObject());
}

} // namespace game
