/*
 * Narrows the general configuration to a bonus-time product and writes its seconds into a text
 * that brings its own placeholder.
 */
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Items/BonusTimeProductView.h"

#include "game/Components/IapShop/BonusTimeProductConfig.h"

#include "engine/log/Log.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

void BonusTimeProductView::InitializeIapShopItemConfig(IapShopItemConfig* config) {
    // Cast before the base is called, because the base's initialisation runs SetupPersistentUI,
    // which reads this pointer.
    bonusTimeProductConfig = dynamic_cast<BonusTimeProductConfig*>(config);
    if (!bonusTimeProductConfig) engine::Log::Error("[BonusTimeProductView] The configuration is not a bonus-time product");
    IapShopItem::InitializeIapShopItemConfig(config);
}

void BonusTimeProductView::SetupPersistentUI() {
    IapShopItem::SetupPersistentUI();
    engine::Text* text = bonusTimeText.Get();
    if (!bonusTimeProductConfig || !text) return;
    std::string filled = text->text();
    const std::string seconds = std::to_string(bonusTimeProductConfig->bonusTime);
    // With 10 seconds "+{0} seconds in every round" becomes "+10 seconds in every round"; 3 is the
    // length of "{0}".
    if (const std::size_t at = filled.find("{0}"); at != std::string::npos) filled.replace(at, 3, seconds);
    text->SetText(filled);
}

} // namespace game
