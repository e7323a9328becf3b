#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

namespace game {

class ItemData;

// The price line of a shop cell or of the buy button: ads watched out of ads needed for a
// rewarded-ad item, the currency's icon and short price for a currency item; other rules leave it.
class ShopItemPurchaseItem : public engine::Component {
public:
    static constexpr const char* AD_PROGRESS_FORMAT = "{0}/{1}";

    engine::Ref<engine::Image> currencyIcon;
    engine::Ref<engine::Text> priceText;
    std::shared_ptr<engine::Sprite> adIcon;

    // Fills the line for the item, then fits the text's width to its length.
    void Initialize(const ItemData& item);

protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace game
