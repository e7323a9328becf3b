#pragma once

#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/Configs/SizeConfig.h"
#include "game/Components/Selector/Modifiers/BaseCurveProcessor.h"

namespace game {

// Scales the item to (v, v, 1) for the curve value v.
class SizeProcessor : public BaseCurveProcessor {
public:
    // Logs "SizeProcessor requires SizeConfig, but received <class>" for another config.
    void Initialize(const Config* config) override;
    void Dispose() override;

protected:
    // Warns "SizeProcessor requires RectTransform component on <object>" without a rectangle.
    void ApplyCurveEffect(BaseScrollItem* item, float curveValue) override;

private:
    const SizeConfig* _sizeConfig = nullptr;
};

} // namespace game
