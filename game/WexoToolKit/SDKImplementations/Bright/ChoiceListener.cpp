/*
 * Carries a choice code from the calling thread to the main thread and signals it there as yes or
 * no.
 */
#include "game/WexoToolKit/SDKImplementations/Bright/ChoiceListener.h"

#include "game/WexoToolKit/Runtime/Core/MainThreadDispatcher.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

#include <exception>
#include <string>

namespace game {

void ChoiceListener::onChange(int choice) {
    try {
        std::weak_ptr<bool> alive = _alive;
        MainThreadDispatcher::ContinueOnMainThread([this, alive, choice] {
            // The weak pointer expires with the listener, so this comes before the captured this
            // is used.
            if (!alive.lock()) return;
            WexoGamesLoger::DebugLog("Bright default consent result code: " + std::to_string(choice));
            OnConsentUpdated.Invoke(choice == 1);
        });
    } catch (const std::exception& error) {
        WexoGamesLoger::DebugLog(std::string("Bright ChoiceListener: onChange error: ") + error.what());
    }
}

} // namespace game
