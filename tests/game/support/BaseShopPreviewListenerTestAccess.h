#pragma once

#include "game/Scripts/Core/Gameplay/Skins/BaseShopPreviewListener.h"

namespace game {

// What tests set on a shop preview listener in place of a builder.
struct BaseShopPreviewListenerTestAccess {
    template <typename TSkin>
    static void SetCategoriesInstance(BaseShopPreviewListener<TSkin>& listener, CategoryInstance* value) {
        listener._categoriesInstance = value;
    }
};

} // namespace game
