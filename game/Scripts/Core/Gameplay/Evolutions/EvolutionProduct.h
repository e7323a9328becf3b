#pragma once

#include "game/Components/PurchaseableEntities/EquippablePurchaseable.h"
#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolutionType.h"

#include "engine/assets/PrefabReference.h"

#include <string>

namespace game {

// A shop product that unlocks one snake evolution once bought and equipped. Fields: "title",
// "iconTemplate" (the icon shown in the shop), and the purchasable's own.
class EvolutionProduct : public EquippablePurchaseable {
public:
    std::string title;
    engine::PrefabReference iconTemplate;

    void Deserialize(const engine::AssetReader& reader) override;
    // The evolution this product unlocks (a constant of each product kind).
    virtual SnakeEvolutionType EvolutionType() const = 0;
};

} // namespace game
