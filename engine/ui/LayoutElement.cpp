/*
 * Stores layout overrides and asks for a rebuild whenever one changes or the component is switched
 * on or off.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Equal values return early, so only a real change marks the layout.
#define ENGINE_UI_SETTER(Name, field) \
    void LayoutElement::Set##Name(decltype(field) value) { \
        if (value == field) return; \
        field = value; \
        SetDirty(); \
    }
ENGINE_UI_SETTER(IgnoreLayout, _ignoreLayout)
ENGINE_UI_SETTER(MinWidth, _minWidth)
ENGINE_UI_SETTER(MinHeight, _minHeight)
ENGINE_UI_SETTER(PreferredWidth, _preferredWidth)
ENGINE_UI_SETTER(PreferredHeight, _preferredHeight)
ENGINE_UI_SETTER(FlexibleWidth, _flexibleWidth)
ENGINE_UI_SETTER(FlexibleHeight, _flexibleHeight)
ENGINE_UI_SETTER(LayoutPriority, _layoutPriority)
#undef ENGINE_UI_SETTER

void LayoutElement::OnEnable() {
    UIBehaviour::OnEnable();
    SetDirty();
}

void LayoutElement::OnDisable() {
    UIBehaviour::OnDisable();
    // Turning off changes the sizes that count, so layout must run again without these values.
    SetDirty();
}

void LayoutElement::SetDirty() {
    // Without a rectangle there is nothing to mark.
    if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

} // namespace engine
