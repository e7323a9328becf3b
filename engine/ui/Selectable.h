#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class Graphic;

// A control the pointer and the remote can reach. Its state (normal, highlighted under the
// pointer, pressed, selected, disabled) tints its target graphic. It is interactable only while its
// own flag and every canvas group above allow it. Navigation finds the neighbour in a direction by
// geometry: among the other interactable selectables it takes the one whose centre lies most
// nearly ahead of this one's edge and closest (score = dot / distance²); Horizontal and Vertical
// modes restrict the directions, Explicit names them, None takes no part; they share a root canvas.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    enum class Transition { None, ColorTint };

    struct ColorBlock {
        Color normalColor = Color::white();
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
        Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1.0f;
    };

    struct Navigation {
        enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
        Mode mode = Mode::Automatic;
        Ref<Selectable> selectOnUp;
        Ref<Selectable> selectOnDown;
        Ref<Selectable> selectOnLeft;
        Ref<Selectable> selectOnRight;
    };

    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Own flag and every canvas group above allow interaction, and it is active and enabled.
    bool IsInteractable() const;
    Graphic* targetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    Transition transition() const { return _transition; }
    void SetTransition(Transition transition);
    const ColorBlock& colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    const Navigation& navigation() const { return _navigation; }
    void SetNavigation(const Navigation& navigation) { _navigation = navigation; }
    SelectionState currentSelectionState() const;

    // Makes this the event system's selected object.
    void Select();
    // The neighbour in a world direction, or null.
    Selectable* FindSelectable(Vector3 direction) const;
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    // Every enabled selectable, in the order they were enabled.
    static const std::vector<Selectable*>& AllSelectables();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;
    void OnMove(AxisEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Applies the look of the current state.
    void UpdateSelectionState();
    virtual void DoStateTransition(SelectionState state);

private:
    void Navigate(Selectable* target, AxisEventData& data);

    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    Navigation _navigation;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
};

} // namespace engine
