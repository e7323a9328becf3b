/*
 * Loads a reward whose kind of data is known only once its asset is read. A local adapter reads
 * the type, builds the matching data object and passes it to the reward as a shared base pointer.
 */
#include "game/Components/BattlePass/RewardConfig.h"

#include "game/Components/Rewards/CurrencyRewardData.h"
#include "game/Components/Rewards/SkinRewardData.h"
#include "game/Scripts/Configs/SnakeSkinConfig.h"

#include "engine/assets/AssetReader.h"

namespace game {

namespace {

// Reads the nested reward data, its kind chosen by its "RewardType".
struct AnyRewardData {
    std::shared_ptr<BaseRewardData> data;

    void Deserialize(const engine::AssetReader& reader) {
        // Unknown matches neither branch below, so a type that is not set by the read ends in Fail
        // and leaves the data null.
        RewardType type = RewardType::Unknown;
        reader.Read("RewardType", type);
        if (type == RewardType::Currency) {
            auto currency = std::make_shared<CurrencyRewardData>();
            currency->Deserialize(reader);
            data = currency;
        } else if (type == RewardType::Skin) {
            auto skin = std::make_shared<SkinRewardData>();
            reader.ReadRef("skinConfig", skin->skinConfig);
            reader.Read("title", skin->title);
            data = skin;
        } else {
            reader.Fail("RewardType", "must be Currency or Skin");
        }
    }
};

} // namespace

void RewardConfig::Deserialize(const engine::AssetReader& reader) {
    BaseReward::Deserialize(reader);
    AnyRewardData any;
    // When the read reports false, the reward keeps the pointer it had.
    if (reader.Read("rewardData", any)) rewardData = any.data;
}

} // namespace game
