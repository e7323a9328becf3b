#pragma once

#include "engine/signals/Signal.h"

namespace game {

// Where the product-analytics SDK announces fresh remote values; nothing announces them in this edition.
class DevToDevRemoteConfigListener {
public:
    static inline engine::Signal<> OnConfigUpdated;
};

} // namespace game
