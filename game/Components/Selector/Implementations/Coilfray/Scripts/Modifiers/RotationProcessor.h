#pragma once

#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/Configs/RotationConfig.h"
#include "game/Components/Selector/Modifiers/BaseCurveProcessor.h"

namespace game {

// Turns the item about one local axis to maxRotation times the curve value; the other two Euler
// angles keep their values.
class RotationProcessor : public BaseCurveProcessor {
public:
    // Logs "RotationProcessor requires RotationConfig, but received <class>" for another config.
    void Initialize(const Config* config) override;
    void Dispose() override;

protected:
    // Warns "RotationProcessor requires RectTransform component on <object>" without a rectangle;
    // an axis index outside 0..2 logs an error and leaves the item as it is.
    void ApplyCurveEffect(BaseScrollItem* item, float curveValue) override;

private:
    const RotationConfig* _rotationConfig = nullptr;
};

} // namespace game
