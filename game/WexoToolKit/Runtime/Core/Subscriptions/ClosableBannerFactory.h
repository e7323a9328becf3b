#pragma once

#include "engine/assets/PrefabReference.h"

namespace game {

// Where the closable banner overlay comes from: the ads settings' template of this store's build.
class ClosableBannerFactory {
public:
    static engine::PrefabReference GetTemplate();
};

} // namespace game
