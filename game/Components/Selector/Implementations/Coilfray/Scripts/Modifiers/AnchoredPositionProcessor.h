#pragma once

#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/Configs/AnchoredPositionConfig.h"
#include "game/Components/Selector/Modifiers/BaseCurveProcessor.h"

namespace game {

// Places the item's rectangle at the config's base position plus the curve value times its offset.
class AnchoredPositionProcessor : public BaseCurveProcessor {
public:
    // Logs "AnchoredPositionProcessor requires AnchoredPositionConfig, but received <class>" for another config.
    void Initialize(const Config* config) override;
    void Dispose() override;

protected:
    // Warns "AnchoredPositionProcessor requires RectTransform component on <object>" without a rectangle.
    void ApplyCurveEffect(BaseScrollItem* item, float curveValue) override;

private:
    const AnchoredPositionConfig* _positionConfig = nullptr;
};

} // namespace game
