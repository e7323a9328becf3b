/*
 * Turns an item's scroll value into a curve value and hands it to the subclass's ApplyCurveEffect.
 * Subclasses cast the same config again to their own type, so a wrong curve config can pass here
 * and still be refused there.
 */
#include "game/Components/Selector/Modifiers/BaseCurveProcessor.h"

#include "game/Components/Utils/ObjectModifier/ClassName.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace game {

void BaseCurveProcessor::Initialize(const Config* config) {
    ScrollItemProcessor::Initialize(config);
    _curveConfig = dynamic_cast<const BaseCurveConfig*>(config);
    if (!_curveConfig) engine::Log::Error("[BaseCurveProcessor] BaseCurveProcessor requires BaseCurveConfig, but received {}", ClassName(config));
}

void BaseCurveProcessor::Dispose() {
    ScrollItemProcessor::Dispose();
    _curveConfig = nullptr;
}

void BaseCurveProcessor::ProcessScrollItem(BaseScrollItem* item) {
    if (!_curveConfig || _curveConfig->curve.length() == 0) {
        engine::Log::Warning("[BaseCurveProcessor] No curve configured for {}", ClassName(this));
        return;
    }
    float x = engine::Mathf::Clamp(item->ScrollValue(), -1.0f, 1.0f);
    // Makes both sides of the centre look alike: -0.4 is read from the curve at 0.4, and -1.5,
    // clamped to -1 above, at 1.
    if (_curveConfig->useAbsoluteScrollValue) x = std::fabs(x);
    ApplyCurveEffect(item, _curveConfig->curve.Evaluate(x));
}

} // namespace game
