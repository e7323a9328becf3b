/*
 * Scales an item evenly in x and y by its curve value. Initialize keeps the config only as proof
 * of its type: no field of it is read here, but without it no scale is set.
 */
#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/SizeProcessor.h"

#include "game/Components/Utils/ObjectModifier/ClassName.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

namespace game {

void SizeProcessor::Initialize(const Config* config) {
    BaseCurveProcessor::Initialize(config);
    _sizeConfig = dynamic_cast<const SizeConfig*>(config);
    if (!_sizeConfig) engine::Log::Error("[SizeProcessor] SizeProcessor requires SizeConfig, but received {}", ClassName(config));
}

void SizeProcessor::Dispose() {
    BaseCurveProcessor::Dispose();
    _sizeConfig = nullptr;
}

void SizeProcessor::ApplyCurveEffect(BaseScrollItem* item, float curveValue) {
    if (!_sizeConfig) return;
    engine::RectTransform* rect = item->ItemRect();
    if (!rect) {
        engine::Log::Warning("[SizeProcessor] SizeProcessor requires RectTransform component on {}", item->gameObject()->name());
        return;
    }
    // This replaces the old scale, so repeated calls do not multiply: a curve value of 0.8 gives
    // (0.8, 0.8, 1) each time.
    rect->SetLocalScale({curveValue, curveValue, 1.0f});
}

} // namespace game
