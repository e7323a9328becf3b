#pragma once

#include "engine/assets/Asset.h"
#include "engine/signals/GameEvent.h"

#include <string_view>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace game {

class FocusWhenOpenVariable;
class IapShopPopup;

// What the paid-product shop popup is wired to. Fields: "openEvent", "closeEvent",
// "focusWhenOpenVariable" ({"$ref"}), "fadeDuration".
class IapShopPopupSettings : public engine::Asset {
public:
    static constexpr std::string_view DEFAULT_PATH = "Components/IapShop/IapShopPopupSettings";

    engine::VoidEvent* openEvent = nullptr;
    engine::VoidEvent* closeEvent = nullptr;
    FocusWhenOpenVariable* focusWhenOpenVariable = nullptr;
    float fadeDuration = 0.3f;

    void Deserialize(const engine::AssetReader& reader) override;
};

// The shop's view templates: "UI/IapShop/Category", "UI/IapShop/ListCategory", the item views
// "UI/IapShop/CurrencyItem", "UI/IapShop/ProductItem", "UI/IapShop/SubscriptionItem",
// "UI/IapShop/BonusTimeItem", "UI/IapShop/NoAdsCoinsItem", and the page dot "UI/IapShop/PageDot".
void RegisterIapShopTemplates();
// The popup, as a root of the scene being built (call inside its construction).
IapShopPopup* BuildIapShopPopup(const IapShopPopupSettings& settings);
// Adds the popup to a scene with the shipped settings (nothing, logged, without them).
void AddIapShopToScene(engine::GameObject* sceneContext);
// Makes the button open the popup (raising the shipped open event) when clicked.
void OpenIapShopOnClick(engine::Button* button);

} // namespace game
