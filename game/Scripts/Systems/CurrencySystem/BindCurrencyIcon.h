#pragma once

#include "game/Scripts/Systems/CurrencySystem/AssetCurrencyListener.h"
#include "game/Scripts/Systems/CurrencySystem/UiTargetRef.h"

namespace game {

// Shows the currency's icon: at its start, gives Icon the currency's CurrencySprite.
class BindCurrencyIcon : public AssetCurrencyListener {
public:
    // The image to fill; may be unset (nothing is shown then).
    UiTargetRef<ISpriteTarget> Icon;

protected:
    void Start() override;
};

} // namespace game
