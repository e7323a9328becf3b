#pragma once

#include "game/Modules/UIModule/ShopSample/Scripts/TemplateListener.h"

#include <utility>

namespace game {

// What tests set on a preview listener of the sample shop in place of a builder.
struct TemplateListenerTestAccess {
    static void SetParent(TemplateListener& listener, engine::Ref<engine::Transform> value) { listener._parent = std::move(value); }
};

} // namespace game
