/*
 * Each start swaps in a fresh choice listener, so subscriptions made on an earlier one do not
 * carry over.
 */
#include "game/WexoToolKit/SDKImplementations/Bright/BrightSDKInit.h"

#include "engine/log/Log.h"

namespace game {

engine::Task<void> BrightSDKInit::InitializeAsync() {
    choiceListener = std::make_shared<ChoiceListener>();
    return engine::CompletedTask();
}

void BrightSDKInit::DebugInitilize() { engine::Log::Info("[SDKes] BrightSDKInit"); }

} // namespace game
