/*
 * Writes the curve value to the opacity of an item's canvas group. The effect runs only between an
 * Initialize that was given an AlphaConfig and the next Dispose.
 */
#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/AlphaProcessor.h"

#include "game/Components/Utils/ObjectModifier/ClassName.h"

#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void AlphaProcessor::Initialize(const Config* config) {
    BaseCurveProcessor::Initialize(config);
    // The cast gives null for another kind of config, which turns ApplyCurveEffect off.
    _alphaConfig = dynamic_cast<const AlphaConfig*>(config);
    if (!_alphaConfig) engine::Log::Error("[AlphaProcessor] AlphaProcessor requires AlphaConfig, but received {}", ClassName(config));
}

void AlphaProcessor::Dispose() {
    BaseCurveProcessor::Dispose();
    _alphaConfig = nullptr;
}

void AlphaProcessor::ApplyCurveEffect(BaseScrollItem* item, float curveValue) {
    if (!_alphaConfig) return;
    engine::CanvasGroup* group = item->ItemCanvasGroup();
    if (!group) return;
    group->SetAlpha(curveValue);
}

} // namespace game
