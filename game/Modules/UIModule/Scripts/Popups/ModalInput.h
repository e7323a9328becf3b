#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>

namespace engine {
class GameObject;
}

namespace game {

// Keeps the keyboard's and the remote's input on the topmost modal layer that is up (a pop-up, an
// offer, the loading screen, an ad): while it is, the event system's selection never stays on a
// control under it. The selection moves to the layer's first usable control, or to nothing while
// it has none, so Enter cannot press a button hidden behind the layer; when the layer goes down
// the selection it found comes back (when that control is still there). Pointer input is the
// layer's own business (its full-screen raycast target). Layers stack by their canvas's sorting
// order; the highest one that is up rules, and a selection on a canvas drawn above it (a dialog
// of the store) stands. The check runs after every update of a frame, before the next frame's
// input is read.
class ModalInput : public engine::Component {
public:
    // Whether the layer is up; unset: while the component is enabled and its object active.
    std::function<bool()> isUp;
    // The control the layer selects when it takes the selection (its main answer); unset or not
    // usable: its first usable control.
    engine::Ref<engine::GameObject> preferred;

    // The topmost layer that is up, or null.
    static ModalInput* Top();
    bool IsUp() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    int SortingOrder() const;
    void TakeSelection();
    void GiveSelectionBack();

    bool _holding = false;
    engine::Ref<engine::GameObject> _selectedBefore;
    engine::Ref<engine::GameObject> _firstSelectedBefore;
};

} // namespace game
