#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerInit.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"

#include "engine/log/Log.h"

namespace game {

engine::Task<void> AppsFlyerInit::InitializeAsync() {
    _developerKey = SDKSettings::Instance().GetKey("AF_SdkKey");
    if (_developerKey.empty()) WexoGamesLoger::DebugError("[AppsFlyerInit] No developer key; attribution stays off");
    return engine::CompletedTask();
}

void AppsFlyerInit::DebugInitilize() { engine::Log::Info("[SDKes] AppsFlyer Initilize"); }

} // namespace game
