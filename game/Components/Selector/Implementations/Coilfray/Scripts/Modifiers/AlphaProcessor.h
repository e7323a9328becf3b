#pragma once

#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/Configs/AlphaConfig.h"
#include "game/Components/Selector/Modifiers/BaseCurveProcessor.h"

namespace game {

// Sets the item's canvas group opacity to the curve value; an item without a group is left alone.
class AlphaProcessor : public BaseCurveProcessor {
public:
    // Logs "AlphaProcessor requires AlphaConfig, but received <class>" for another config.
    void Initialize(const Config* config) override;
    void Dispose() override;

protected:
    void ApplyCurveEffect(BaseScrollItem* item, float curveValue) override;

private:
    const AlphaConfig* _alphaConfig = nullptr;
};

} // namespace game
