#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace game {

class AssetState;
class CategoryInstance;
class Currency;
class EvolutionProduct;
class PlaySoundEvent;
class ShopData;

// What the skin shop's screen is wired to: its state and the state its back button returns to, the
// shop model, the currencies whose changes refresh it, the grid's page size and the tab row's
// scroll threshold. Read by the lobby scene's builder.
//   {"$type": "ShopScreenConfig", "shopState": {"$ref": "States/ShopState"}, "pageDimensions": {"x": 3, "y": 2}, ...}
class ShopScreenConfig : public engine::Asset {
public:
    AssetState* shopState = nullptr;
    AssetState* backState = nullptr;
    ShopData* shopData = nullptr;
    std::vector<Currency*> currencies;
    PlaySoundEvent* playSoundEvent = nullptr;
    engine::Vector2 pageDimensions{3.0f, 2.0f};
    int itemsThresholdToEnableScroller = 4;
    std::string battlePassRequiredTextFormat = "Bp level {0}";
    float fadeDuration = 0.3f;
    // The lobby's evolution carousel, in display order.
    std::vector<EvolutionProduct*> evolutions;
    std::string evolutionPriceFormat = "{0}";

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
