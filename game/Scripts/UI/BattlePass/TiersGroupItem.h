#pragma once

#include "game/Components/BattlePass/ClaimPassRewardEvent.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/Signal.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Sprite;
class Text;
class Transform;
} // namespace engine

namespace game {

class CoilfrayPassTrack;
class CoilfrayTierRewards;
class IPassComponent;
class SingleTierRewardItem;

// One tier's row of the battle-pass popup: its number and one reward item per track.
class TiersGroupItem : public engine::Component {
public:
    engine::Ref<engine::Transform> singleRewardsContainer;
    engine::Ref<engine::Image> tierNumberBgImage;
    engine::Ref<engine::Text> tierNumberText;
    std::shared_ptr<engine::Sprite> nextTierBgSprite;
    std::shared_ptr<engine::Sprite> currentTierBgSprite;

    // A reward of the row was clicked: which tier and track.
    engine::Signal<ClaimPassRewardData> RequestClaimReward;

    // Makes one item per set (the track index is the set's position), then the number and background.
    void Initialize(const std::vector<CoilfrayTierRewards*>& sets, int tierIndex, const std::vector<CoilfrayPassTrack*>& tracks);
    void ChangeHighlightState(bool on, int trackIndex);

    int tierIndex() const { return _tierIndex; }
    std::vector<SingleTierRewardItem*> items() const;

protected:
    void InjectDependencies(engine::DiContainer& container) override;
    bool WantsUpdate() const override { return false; }

private:
    void Construct(engine::Optional<IPassComponent> passComponent);
    void RefreshBackground();
    void ClearItems();

    IPassComponent* _passComponent = nullptr;
    engine::DiContainer* _container = nullptr;
    std::vector<CoilfrayTierRewards*> _tierRewardsConfigs;
    std::vector<CoilfrayPassTrack*> _passTracks;
    std::vector<engine::Ref<SingleTierRewardItem>> _singleRewardItems;
    int _tierIndex = 0;
};

} // namespace game
