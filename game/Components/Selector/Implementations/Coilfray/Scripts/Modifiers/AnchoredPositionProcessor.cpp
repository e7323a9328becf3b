/*
 * Moves an item's rectangle along a configured offset as its curve value changes. Initialize keeps
 * the config only if it has the right type; without it, ApplyCurveEffect returns before it touches
 * the item.
 */
#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/AnchoredPositionProcessor.h"

#include "game/Components/Utils/ObjectModifier/ClassName.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

namespace game {

void AnchoredPositionProcessor::Initialize(const Config* config) {
    BaseCurveProcessor::Initialize(config);
    _positionConfig = dynamic_cast<const AnchoredPositionConfig*>(config);
    if (!_positionConfig) engine::Log::Error("[AnchoredPositionProcessor] AnchoredPositionProcessor requires AnchoredPositionConfig, but received {}", ClassName(config));
}

void AnchoredPositionProcessor::Dispose() {
    BaseCurveProcessor::Dispose();
    _positionConfig = nullptr;
}

void AnchoredPositionProcessor::ApplyCurveEffect(BaseScrollItem* item, float curveValue) {
    if (!_positionConfig) return;
    engine::RectTransform* rect = item->ItemRect();
    if (!rect) {
        engine::Log::Warning("[AnchoredPositionProcessor] AnchoredPositionProcessor requires RectTransform component on {}", item->gameObject()->name());
        return;
    }
    const engine::Vector2 base = _positionConfig->BasePosition();
    const engine::Vector2 offset = _positionConfig->MaxOffset();
    // The position is computed afresh from the base, so repeated calls do not add up. An axis that
    // is switched off is set to its base value, not left as it was: base (10, 20), offset (100,
    // 40), x only and curve value 0.5 give (60, 20).
    rect->SetAnchoredPosition({base.x + (_positionConfig->UseXAxis() ? offset.x * curveValue : 0.0f),
                               base.y + (_positionConfig->UseYAxis() ? offset.y * curveValue : 0.0f)});
}

} // namespace game
