#pragma once

#include "engine/assets/Asset.h"

namespace game {

// A configuration asset that asks for one kind of processor: the modifier makes the processor
// bound under Type() and hands it this asset.
template <typename TEnumType>
class BaseObjectProcessorConfig : public engine::Asset {
public:
    // The kind of processor this asset configures.
    virtual TEnumType Type() const = 0;
};

} // namespace game
