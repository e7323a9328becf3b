#pragma once

#include "game/Modules/Utils/SingletonAsset.h"

namespace game {

// What tests do to the shared asset instances that a run never does.
struct SingletonAssetTestAccess {
    // Forgets T's instance; the next Instance() looks for its resource again.
    template <typename T>
    static void Forget() {
        SingletonAsset<T>::_instance = nullptr;
        SingletonAsset<T>::_owned.reset();
    }
};

} // namespace game
