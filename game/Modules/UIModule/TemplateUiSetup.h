#pragma once

namespace game {

// Registers the sample screens' and template shop's asset types and templates: the skins of the
// preview sample, the params popup's event asset, and the prefabs "UI/Templates/ShopItemCell",
// "UI/Templates/ShopTab", "UI/Templates/OtherPopup" and "UI/Templates/OtherPopupWithParams".
void RegisterTemplateUi();

} // namespace game
