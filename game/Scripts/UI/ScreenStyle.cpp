/*
 * Builds the common pieces of the screens, each call creating its objects and handing back the
 * builder or component for further set-up. Button labels and captions get the same treatment:
 * white, ignored by the pointer and shrunk towards MIN_FONT_SIZE when their box is too small.
 */
#include "game/Scripts/UI/ScreenStyle.h"

#include "game/Modules/UIModule/Scripts/Components/UIButton.h"
#include "game/Components/UI/UiSprites.h"
#include "game/Modules/UIModule/Scripts/Components/OrientationLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;

UiBuilder ScreenStyle::ScreenCanvas(const std::string& name, int sortingOrder) {
    // The whole reference (landscape, or portrait in a tall window) always fits the window.
    return OrientationLayout::FittedCanvas(name, sortingOrder, REFERENCE_RESOLUTION, {REFERENCE_RESOLUTION.y, REFERENCE_RESOLUTION.x});
}

UiBuilder ScreenStyle::PrefabRoot(const std::string& name, engine::Transform* parent, float width, float height) {
    // The cast holds because the object is created with a RectTransform as its transform.
    UiBuilder root(static_cast<engine::RectTransform*>(engine::GameObject::CreateWith<engine::RectTransform>(name, parent)->transform()));
    root.Width(width).Height(height);
    return root;
}

UIButton* ScreenStyle::Button(const UiBuilder& parent, const std::string& name, const std::string& label, const Color& color, float width,
                              float height, float fontSize) {
    UiBuilder node = parent.Panel(name, UiSprites::Find("Button"), color).Width(width).Height(height);
    auto* button = node.Add<UIButton>();
    button->IsDefaultAnimationInteract = false;
    // The graphic is the image that the panel above brought with it, so the node must stay a
    // panel.
    button->SetTargetGraphic(node.Get<engine::Image>());
    if (!label.empty()) {
        // Stretched over the whole button, the label would catch the pointer itself if it were a
        // raycast target.
        node.Label("Label", label).Stretch().FontSize(fontSize).Align(TextAnchor::MiddleCenter).Bold().Tint(Color::white()).RaycastTarget(false);
        // Found by the name given one line above, so both strings have to change together.
        node.Find("Label").Get<engine::Text>()->SetFit(engine::Text::FitMode::Shrink, MIN_FONT_SIZE);
    }
    return button;
}

engine::Text* ScreenStyle::Caption(const UiBuilder& parent, const std::string& name, const std::string& text, float fontSize, TextAnchor align) {
    engine::Text* caption = parent.Label(name, text).FontSize(fontSize).Align(align).Tint(Color::white()).RaycastTarget(false).Get<engine::Text>();
    caption->SetFit(engine::Text::FitMode::Shrink, MIN_FONT_SIZE);
    return caption;
}

engine::Text* ScreenStyle::Caption(const UiBuilder& parent, const std::string& name, const std::string& text, float fontSize, float width,
                                   float height) {
    // Four arguments fit only the overload with a default alignment, so this does not call itself
    // and the text comes out centred.
    engine::Text* caption = Caption(parent, name, text, fontSize);
    caption->rectTransform()->SetSizeDelta({width, height});
    return caption;
}

} // namespace game
