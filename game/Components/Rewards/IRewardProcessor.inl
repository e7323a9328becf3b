#pragma once

#include "engine/di/TypeName.h"
#include "engine/log/Log.h"

#include <typeinfo>

namespace game {

template <typename T>
const T* BaseRewardProcessor::ValidateReward(const BaseRewardData* rewardData) {
    if (!rewardData) {
        engine::Log::Error("Reward is null");
        return nullptr;
    }
    const T* typed = dynamic_cast<const T*>(rewardData);
    if (!typed) {
        engine::Log::Error("Reward type mismatch. Expected {}, but got {}", engine::TypeName(typeid(T)), engine::TypeName(typeid(*rewardData)));
    }
    return typed;
}

} // namespace game
