#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// A full-screen view that swallows input while a store purchase opens. One live instance at a time,
// made on demand from the subscription settings' "InputBlockLoading" template (a plain full-screen
// blocker when the settings name none); it survives scene loads.
class InputBlockView : public engine::Component {
public:
    static constexpr int SORTING_ORDER = 32000;

    // The live instance, making one when there is none (none made yet, or the last one hidden or
    // destroyed). Null only when the template names a prefab without an InputBlockView.
    static InputBlockView* Instance();
    // Replaces the remembered instance (null forgets it).
    static void SetInstance(InputBlockView* view);
    // True while a live instance exists and its object is active.
    static bool IsShown();

    // Activates the view's object.
    void Show();
    // Forgets the instance and destroys its object (at the end of the frame).
    void Hide();

protected:
    bool WantsUpdate() const override { return false; }

private:
    static engine::Ref<InputBlockView>& Held();
    static InputBlockView* Create();
};

} // namespace game
