/*
 * Sets one local Euler angle of an item from its curve value. Initialize keeps the config only if
 * it is a RotationConfig, and without one ApplyCurveEffect does nothing.
 */
#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/RotationProcessor.h"

#include "game/Components/Utils/ObjectModifier/ClassName.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

namespace game {

void RotationProcessor::Initialize(const Config* config) {
    BaseCurveProcessor::Initialize(config);
    _rotationConfig = dynamic_cast<const RotationConfig*>(config);
    if (!_rotationConfig) engine::Log::Error("[RotationProcessor] RotationProcessor requires RotationConfig, but received {}", ClassName(config));
}

void RotationProcessor::Dispose() {
    BaseCurveProcessor::Dispose();
    _rotationConfig = nullptr;
}

void RotationProcessor::ApplyCurveEffect(BaseScrollItem* item, float curveValue) {
    if (!_rotationConfig) return;
    engine::RectTransform* rect = item->ItemRect();
    if (!rect) {
        engine::Log::Warning("[RotationProcessor] RotationProcessor requires RectTransform component on {}", item->gameObject()->name());
        return;
    }
    const int axis = _rotationConfig->RotationAxisIndex();
    // Deserialize already refuses such an index. Without this check, one set in another way, such
    // as 5, would fall through to the last branch below and turn z.
    if (axis < 0 || axis > 2) {
        engine::Log::Error("[RotationProcessor] Rotation axis index {} is outside 0..2; {} is not turned", axis, item->gameObject()->name());
        return;
    }
    engine::Vector3 euler = rect->localEulerAngles();
    // This is an absolute angle, not a step, so repeated calls do not add up: a maxRotation of 360
    // and a curve value of 0.25 give 90.
    const float angle = _rotationConfig->maxRotation * curveValue;
    if (axis == 0) euler.x = angle;
    else if (axis == 1) euler.y = angle;
    else euler.z = angle;
    rect->SetLocalEulerAngles(euler);
}

} // namespace game
