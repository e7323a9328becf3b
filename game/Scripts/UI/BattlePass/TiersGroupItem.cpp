/*
 * Builds a tier's reward items from prefabs and passes their clicks upwards. Initialize throws
 * away the previous items, picks a template for each set, and wires the new item's click signal to
 * RequestClaimReward with the tier and track indices. The container must be injected before
 * Initialize for the items to be made through it; otherwise they are plain prefab instances. Items
 * are held as Refs, so those destroyed elsewhere drop out of items().
 */
#include "game/Scripts/UI/BattlePass/TiersGroupItem.h"

#include "game/Components/BattlePass/IPassComponent.h"
#include "game/Components/BattlePass/PassTrackConfig.h"
#include "game/Components/BattlePass/TierRewardsConfig.h"
#include "game/Scripts/UI/BattlePass/SingleTierRewardItem.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void TiersGroupItem::InjectDependencies(engine::DiContainer& container) {
    engine::Component::InjectDependencies(container);
    // Kept beyond injection because Initialize makes prefabs long after it.
    _container = &container;
    container.CallConstruct(this, &TiersGroupItem::Construct);
}

void TiersGroupItem::Construct(engine::Optional<IPassComponent> passComponent) { _passComponent = passComponent.Get(); }

std::vector<SingleTierRewardItem*> TiersGroupItem::items() const {
    std::vector<SingleTierRewardItem*> alive;
    for (const auto& item : _singleRewardItems) {
        if (SingleTierRewardItem* found = item.Get()) alive.push_back(found);
    }
    return alive;
}

void TiersGroupItem::ClearItems() {
    // items() returns a separate vector, so destroying objects here cannot disturb the loop.
    for (SingleTierRewardItem* item : items()) engine::GameObject::Destroy(item->gameObject());
    _singleRewardItems.clear();
}

void TiersGroupItem::Initialize(const std::vector<CoilfrayTierRewards*>& sets, int tierIndex, const std::vector<CoilfrayPassTrack*>& tracks) {
    ClearItems();
    _tierRewardsConfigs = sets;
    _passTracks = tracks;
    _tierIndex = tierIndex;
    for (std::size_t trackIndex = 0; trackIndex < sets.size(); ++trackIndex) {
        CoilfrayTierRewards* set = sets[trackIndex];
        // There may be fewer tracks than sets; a set beyond the last track gets a null track,
        // which the item treats as not owned.
        CoilfrayPassTrack* track = trackIndex < tracks.size() ? tracks[trackIndex] : nullptr;
        // The set's own template wins when it is flagged as custom, then the track's default. With
        // neither, the name is empty.
        const std::string& templateName =
            set && set->useCustomSingleRewardTemplate ? set->customSingleRewardTemplate : (track ? track->defaultSingleRewardTemplate : std::string());
        engine::GameObject* object = _container ? _container->InstantiatePrefab(templateName, singleRewardsContainer.Get())
                                                : engine::Prefab::Instantiate(templateName, singleRewardsContainer.Get());
        auto* item = object ? object->GetComponent<SingleTierRewardItem>() : nullptr;
        // A failed instantiation and a prefab without the component end up here alike: the error
        // is logged and the remaining sets are still built.
        if (!item) {
            engine::Log::Error("[TiersGroupItem] The reward template '{0}' has no reward item", templateName);
            continue;
        }
        item->Initialize(set, tierIndex, track);
        _singleRewardItems.emplace_back(item);
        engine::Ref<TiersGroupItem> self(this);
        // Copied into the handler by value, so each item reports its own position among the sets.
        // A click on the second item of the row with _tierIndex 4 sends tier 4, track 1.
        const int track_ = static_cast<int>(trackIndex);
        item->OnClaimButtonClicked.Subscribe([self, track_] {
            TiersGroupItem* row = self.Get();
            if (!row) return;
            row->RequestClaimReward.Invoke(ClaimPassRewardData{row->_tierIndex, track_});
            row->RefreshBackground();
        });
    }
    // Tiers count from zero in code and from one on screen: index 0 reads "1".
    if (engine::Text* number = tierNumberText.Get()) number->SetText(std::to_string(tierIndex + 1));
    RefreshBackground();
}

void TiersGroupItem::RefreshBackground() {
    engine::Image* background = tierNumberBgImage.Get();
    if (!background) return;
    // Without a pass component the tier counts as not reached and gets the next-tier sprite.
    const bool reached = _passComponent && _passComponent->CanClaimRewardAccordingToProgress(_tierIndex);
    background->SetSprite(reached ? currentTierBgSprite : nextTierBgSprite);
}

void TiersGroupItem::ChangeHighlightState(bool on, int trackIndex) {
    const auto alive = items();
    // Out-of-range indices are ignored: with two live items, 0 and 1 act, while -1 and 2 do
    // nothing.
    if (trackIndex >= 0 && trackIndex < static_cast<int>(alive.size())) alive[static_cast<std::size_t>(trackIndex)]->ChangeHighlightState(on);
}

} // namespace game
