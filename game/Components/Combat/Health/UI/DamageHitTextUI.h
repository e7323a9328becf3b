#pragma once

#include "game/Components/Combat/Health/UI/HitColor.h"
#include "game/Components/Combat/Health/UI/HitTextUI.h"

#include <vector>

namespace game::Combat {

// A hit text that shows the damage amount, coloured by the zone that was hit.
class DamageHitTextUI : public HitTextUI {
public:
    std::vector<HitColor> hitColors;

    // As the base, then the text becomes the amount (replacing any predefined text), fully
    // opaque, in the colour of the first entry for the damage's zone (unchanged without one).
    void Initialize(const DamageData& damageData, std::function<void()> onComplete, const engine::Vector3& canvasSize,
                    const std::string& predefinedText) override;

    // The amount as the text shows it: the shortest general form ("20", "12.5").
    static std::string FormatAmount(float amount);
};

} // namespace game::Combat
