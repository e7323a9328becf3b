#pragma once

#include "game/Modules/UIModule/ShopSample/Scripts/BodyListener.h"

#include <utility>

namespace game {

// What tests set on a preview listener of the sample shop in place of a builder.
struct BodyListenerTestAccess {
    static void SetHatListener(BodyListener& listener, engine::Ref<HatListener> value) { listener._hatListener = std::move(value); }
};

} // namespace game
