/*
 * Fills a hit text with the damage amount and colours it by the body zone stamped on the record.
 */
#include "game/Components/Combat/Health/UI/DamageHitTextUI.h"

#include "game/Components/Combat/Health/Core/Data/DamageData.h"

#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace game::Combat {

std::string DamageHitTextUI::FormatAmount(float amount) { return fmt::format("{}", amount); }

void DamageHitTextUI::Initialize(const DamageData& damageData, std::function<void()> onComplete, const engine::Vector3& canvasSize,
                                 const std::string& predefinedText) {
    HitTextUI::Initialize(damageData, std::move(onComplete), canvasSize, predefinedText);
    engine::Text* text = damageText.Get();
    if (!text) return;
    // Set after the base call, so the amount is what stands in damageText.
    text->SetText(FormatAmount(damageData.DamageAmount()));
    engine::Color color = text->color();
    // Full opacity holds for zones without an entry; a matching entry brings its own alpha.
    color.a = 1.0f;
    text->SetColor(color);
    // The first entry for the zone wins.
    for (const HitColor& entry : hitColors) {
        if (entry.bodyPartType != damageData.BodyPartType()) continue;
        text->SetColor(entry.color);
        break;
    }
}

} // namespace game::Combat
