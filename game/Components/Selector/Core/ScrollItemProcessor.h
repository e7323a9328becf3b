#pragma once

#include "game/Components/Selector/Core/BaseScrollItem.h"
#include "game/Components/Selector/Core/ScrollItemProcessorType.h"
#include "game/Components/Utils/ObjectModifier/BaseObjectProcessor.h"
#include "game/Components/Utils/ObjectModifier/BaseObjectProcessorConfig.h"

namespace game {

using ScrollItemProcessorConfig = BaseObjectProcessorConfig<ScrollItemProcessorType>;

// A carousel item effect: skips missing and destroyed items, hands the others to ProcessScrollItem.
class ScrollItemProcessor : public BaseObjectProcessor<BaseScrollItem, ScrollItemProcessorType> {
public:
    void Process(BaseScrollItem* item) override;

protected:
    // The effect on a live item.
    virtual void ProcessScrollItem(BaseScrollItem* item) = 0;
};

} // namespace game
