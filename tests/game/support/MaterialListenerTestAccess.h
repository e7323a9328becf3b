#pragma once

#include "game/Modules/UIModule/ShopSample/Scripts/MaterialListener.h"

#include <utility>

namespace game {

// What tests set on a preview listener of the sample shop in place of a builder.
struct MaterialListenerTestAccess {
    static void SetTemplateListener(MaterialListener& listener, engine::Ref<TemplateListener> value) { listener._templateListener = std::move(value); }
};

} // namespace game
