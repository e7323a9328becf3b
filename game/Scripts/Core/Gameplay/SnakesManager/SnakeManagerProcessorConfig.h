#pragma once

#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManagerProcessorType.h"

#include "engine/assets/Asset.h"

namespace game {

// The tuning of one bot processor of a location; its kind picks the processor.
class SnakeManagerProcessorConfig : public engine::Asset {
public:
    // The processor that takes this configuration.
    virtual SnakesManagerProcessorType ProcessorType() const = 0;
};

} // namespace game
