#include "game/AmazonFireTvHelper/Input/TvNavigationSetup.h"

#include "game/AmazonFireTvHelper/Input/InputReadRunner.h"
#include "game/AmazonFireTvHelper/Input/OutlineSelector.h"
#include "game/AmazonFireTvHelper/Input/SelectHighlighterSettings.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"

#include <string>

namespace game {

namespace {

constexpr const char* SPRITES = "Resources/UI/InputSprites";
constexpr const char* OUTLINE_SPRITE = "Outline";

// The outline: a root rectangle with the selector, and under it the sliced outline image that
// the selector stretches past the selected control's edges. It never catches the pointer.
engine::GameObject* BuildSelectHighlighter(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Select_Highlighter", parent);
    auto* rootRect = static_cast<engine::RectTransform*>(root->transform());
    rootRect->Stretch();
    // Laid over a control that lays out its own children: the control's layout leaves it alone.
    root->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    engine::GameObject* imageObject = engine::GameObject::CreateWith<engine::RectTransform>("Image", rootRect);
    static_cast<engine::RectTransform*>(imageObject->transform())->Stretch();
    auto* image = imageObject->AddComponent<engine::Image>();
    image->SetType(engine::Image::Type::Sliced);
    image->SetFillCenter(false);
    image->SetRaycastTarget(false);
    auto* selector = root->AddComponent<OutlineSelector>();
    selector->SetImage(image);
    auto* sprites = engine::AssetRegistry::Load<engine::SpriteLibrary>(SPRITES);
    selector->SetDefaultSprite(sprites ? sprites->Get(OUTLINE_SPRITE) : nullptr);
    const std::string settingsPath(SelectHighlighterSettings::PATH);
    if (engine::AssetRegistry::Exists(settingsPath)) {
        const auto* settings = engine::AssetRegistry::Load<SelectHighlighterSettings>(settingsPath);
        selector->SetDefaults(settings->edge, settings->pixelsPerUnit, settings->color);
    } else {
        selector->SetDefaultValues();
    }
    return root;
}

} // namespace

void RegisterTvNavigation() {
    engine::AssetRegistry::RegisterType<SelectHighlighterSettings>("SelectHighlighterSettings");
    engine::Prefab::Register(InputReadRunner::SELECT_OUTLINE_TEMPLATE_PATH, &BuildSelectHighlighter);
}

} // namespace game
