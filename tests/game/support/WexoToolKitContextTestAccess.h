#pragma once

#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"

#include <utility>

namespace game {

// What tests set on a toolkit context in place of its start-up steps.
struct WexoToolKitContextTestAccess {
    static void SetSdksToInit(WexoToolKitContext& context, std::vector<std::shared_ptr<ISDKInit>> value) { context._sdksToInit = std::move(value); }
    static void AddSdkToInit(WexoToolKitContext& context, std::shared_ptr<ISDKInit> value) { context._sdksToInit.push_back(std::move(value)); }
    static const std::shared_ptr<IStoreHandler>& StoreHandler(const WexoToolKitContext& context) { return context._storeHandler; }
    static const std::vector<std::unique_ptr<class AdsLimiter>>& AdsLimiters(const WexoToolKitContext& context) { return context._adsLimiters; }
};

} // namespace game
