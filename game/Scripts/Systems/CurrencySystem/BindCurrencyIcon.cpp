/*
 * Sets the icon once at start; later value changes leave it alone.
 */
#include "game/Scripts/Systems/CurrencySystem/BindCurrencyIcon.h"

namespace game {

void BindCurrencyIcon::Start() {
    if (AssetVariable && Icon) Icon->SetSprite(AssetVariable->CurrencySprite);
}

} // namespace game
