#pragma once

#include "game/Components/AbstractFactory/Core/IAbstractFactory.h"
#include "game/Components/Rewards/IRewardHandler.h"
#include "game/Components/Rewards/IRewardProcessor.h"
#include "game/Components/Rewards/RewardType.h"

#include "engine/assets/Asset.h"
#include "engine/signals/Signal.h"

namespace game {

class AssetTakeRewardEvent;
class CurrencyReward;

// The one reward handler, kept as an asset. From its injection until its container is disposed it
// grants every reward raised on its take-reward event. Fields: "testReward", "takeRewardEvent".
class RewardHandler : public engine::Asset, public IRewardHandler {
public:
    using ProcessorFactory = IAbstractFactory<IRewardProcessor, RewardType>;

    CurrencyReward* testReward = nullptr;
    AssetTakeRewardEvent* takeRewardEvent = nullptr;

    void Deserialize(const engine::AssetReader& reader) override;
    // Keeps the factory and follows the take-reward event (once, however often it is injected).
    void Construct(ProcessorFactory* processorFactory);
    // Stops following the event.
    void Dispose();

    // A null reward logs "Reward is null"; a type without a processor logs "No processor found for
    // reward type: <type>"; either way nothing is granted.
    void TakeReward(BaseReward* reward) override;
    void TakeReward(const BaseRewardData* rewardData) override;
    // Grants testReward.
    void TestReward();

private:
    ProcessorFactory* _processorFactory = nullptr;
    engine::SubscriptionToken _eventToken = 0;
};

} // namespace game
