#pragma once

#include "game/Components/Selector/Core/BaseScrollItem.h"
#include "game/Components/Selector/Core/ScrollItemProcessorType.h"
#include "game/Components/Utils/ObjectModifier/ObjectModifier.h"

namespace game {

// The effect pipeline of carousel items.
using ScrollItemObjectModifier = ObjectModifier<BaseScrollItem, ScrollItemProcessorType>;
// The processor contract the container binds by ScrollItemProcessorType.
using ScrollItemBaseProcessor = BaseObjectProcessor<BaseScrollItem, ScrollItemProcessorType>;
// The factory that makes a processor for a kind.
using ScrollItemProcessorFactory = IAbstractFactory<ScrollItemBaseProcessor, ScrollItemProcessorType>;

// The carousel's pipeline: a missing or destroyed item is skipped without a log line.
class ScrollItemModifier : public ScrollItemObjectModifier {
public:
    void ProcessObject(BaseScrollItem* item) override;
};

} // namespace game
