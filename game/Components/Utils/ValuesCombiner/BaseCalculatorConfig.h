#pragma once

#include "engine/assets/Asset.h"

namespace game {

// The configuration of one step of a values combiner: a designer lists these in order, and the
// kind each one names chooses the step the factory makes for it.
template <typename TEnum>
class BaseCalculatorConfig : public engine::Asset {
public:
    // The kind of step to make for this config (a constant of each concrete config).
    virtual TEnum Type() const = 0;
};

} // namespace game
