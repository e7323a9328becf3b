/*
 * Builds the floating text entry in code and registers that builder as a prefab: the root carries
 * the canvas group and the TextBlock, and a child carries the text.
 */
#include "game/Components/UI/UiWidgetsSetup.h"

#include "game/Components/UI/SimpleTextPopup/Scripts/TextBlock.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

// The widget prefabs' builders, which wire the widgets' fields.
struct UiWidgetsSetup {
    static engine::GameObject* BuildTextBlock(engine::Transform* parent);
};

engine::GameObject* UiWidgetsSetup::BuildTextBlock(engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("TextBlock", parent);
    static_cast<engine::RectTransform*>(object->transform())->SetSizeDelta({300.0f, 60.0f});
    auto* group = object->AddComponent<engine::CanvasGroup>();
    // Lets pointer input through to whatever lies beneath the floating text.
    group->SetBlocksRaycasts(false);
    engine::GameObject* label = engine::GameObject::CreateWith<engine::RectTransform>("Text", object->transform());
    // The label fills its parent, so the root's 300 by 60 size also sets the text area.
    static_cast<engine::RectTransform*>(label->transform())->Stretch();
    auto* text = label->AddComponent<engine::Text>();
    text->SetFontSize(32.0f);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    auto* block = object->AddComponent<TextBlock>();
    // These fields are private and TextBlock names UiWidgetsSetup as a friend, so the wiring has
    // to stay inside this struct.
    block->_text = text;
    block->_canvasGroup = group;
    return object;
}

// Must run before an entry is instantiated by this name.
void RegisterUiWidgets() { engine::Prefab::Register("UI/TextBlock", &UiWidgetsSetup::BuildTextBlock); }

} // namespace game
