/*
 * Routes a reward to the processor for its type, whether it arrives as an asset, as bare data or
 * through the take-reward event. All these paths end in the data overload, which asks the factory
 * anew on each call. Construct supplies the factory and Dispose drops it, so a grant outside that
 * span is refused with an error.
 */
#include "game/Components/Rewards/RewardHandler.h"

#include "game/Components/Rewards/AssetTakeRewardEvent.h"
#include "game/Components/Rewards/CurrencyReward.h"

#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"

namespace game {

void RewardHandler::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("testReward", testReward);
    reader.ReadRef("takeRewardEvent", takeRewardEvent);
}

void RewardHandler::Construct(ProcessorFactory* processorFactory) {
    _processorFactory = processorFactory;
    // A second injection must not make every reward count twice.
    if (takeRewardEvent && _eventToken == 0) {
        // The lambda holds this handler's raw pointer, so Dispose must unsubscribe it before the
        // handler is destroyed.
        _eventToken = takeRewardEvent->Subscribe([this](const TakeRewardEventData& data) { TakeReward(data.rewardData.get()); });
    }
}

void RewardHandler::Dispose() {
    if (takeRewardEvent && _eventToken != 0) takeRewardEvent->Unsubscribe(_eventToken);
    // Zero marks "not subscribed", which lets a later Construct subscribe again.
    _eventToken = 0;
    _processorFactory = nullptr;
}

void RewardHandler::TestReward() { TakeReward(testReward); }

void RewardHandler::TakeReward(BaseReward* reward) {
    if (!reward) {
        engine::Log::Error("Reward is null");
        return;
    }
    // The local shared pointer keeps the data alive until processing ends, even if the reward
    // created it just for this call.
    const auto data = reward->GetRewardData();
    TakeReward(data.get());
}

void RewardHandler::TakeReward(const BaseRewardData* rewardData) {
    if (!rewardData) {
        engine::Log::Error("Reward is null");
        return;
    }
    IRewardProcessor* processor = _processorFactory ? _processorFactory->Create(rewardData->RewardType()) : nullptr;
    if (!processor) {
        engine::Log::Error("No processor found for reward type: {}", EnumName(rewardData->RewardType()));
        return;
    }
    processor->ProcessReward(rewardData);
}

} // namespace game
