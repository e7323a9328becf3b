#pragma once

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/SDKImplementations/ConsentCommon/NotImplementedError.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace game {

// What a consent dialog's button calls: nothing once the consent it belongs to is gone (`alive`
// expired), and an operation this edition cannot perform is logged under `owner` instead of being
// thrown out of the frame.
inline std::function<void()> GuardedConsentCall(std::weak_ptr<bool> alive, std::string owner, std::function<void()> operation) {
    return [alive = std::move(alive), owner = std::move(owner), operation = std::move(operation)] {
        if (!alive.lock()) return;
        try {
            operation();
        } catch (const NotImplementedError& error) {
            WexoGamesLoger::DebugError("[" + owner + "] " + error.what());
        }
    };
}

} // namespace game
