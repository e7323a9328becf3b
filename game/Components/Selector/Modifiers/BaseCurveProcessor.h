#pragma once

#include "game/Components/Selector/Configs/BaseCurveConfig.h"
#include "game/Components/Selector/Core/ScrollItemProcessor.h"

namespace game {

// Reads the item's scroll value through its config's curve and applies the result.
// Initialize logs an error "BaseCurveProcessor requires BaseCurveConfig, but received <class>"
// for a config of another kind; processing without a curve logs "No curve configured for <class>".
class BaseCurveProcessor : public ScrollItemProcessor {
public:
    void Initialize(const Config* config) override;
    void Dispose() override;

protected:
    void ProcessScrollItem(BaseScrollItem* item) override;
    // The concrete effect of the curve value v on a live item.
    virtual void ApplyCurveEffect(BaseScrollItem* item, float curveValue) = 0;

    const BaseCurveConfig* _curveConfig = nullptr;
};

} // namespace game
