/*
 * Turns a location's reward entries into a row of markers and offers the reached, unclaimed ones
 * for claiming. Initialize stores the location and rebuilds the row; CreateRoadMapItems compares
 * entries with the best result and the claimed index and fills the achievable list. That shared
 * list decides CanOpen and the claim button's look, and OpenRewardingPopup sends it with the
 * popup's event. A click on the button is merely passed on through OnClaimButtonClicked, so the
 * listener has to start the opening routine itself.
 */
#include "game/Scripts/UI/RoadMap/RoadMap.h"

#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Configs/Locations/LocationRewardsProgressionVariable.h"
#include "game/Scripts/UI/RoadMap/RoadMapItem.h"
#include "game/Scripts/UI/RoadMap/RoadmapRewardingPopupEvent.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/signals/Variable.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace game {

void RoadMap::Start() {
    engine::Ref<RoadMap> self(this);
    if (engine::Button* button = claimButton.Get()) {
        _claimToken = button->Clicked.Subscribe([self] {
            // The handler holds a Ref rather than this, so a click that arrives after the road map
            // is gone does nothing.
            if (RoadMap* roadMap = self.Get()) roadMap->OnClaimButtonClicked.Invoke();
        });
    }
    TakeLayout();
}

void RoadMap::OnDestroy() {
    // A token of 0 means not subscribed; clearing it below makes a second call harmless.
    if (engine::Button* button = claimButton.Get(); button && _claimToken) button->Clicked.Unsubscribe(_claimToken);
    _claimToken = 0;
}

void RoadMap::TakeLayout() {
    // Runs once, because the open animation moves the strip: reading the position again later
    // could record a half-slid place as the initial one.
    if (_layoutTaken) return;
    _layoutTaken = true;
    _canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
    // Stays null when the object has no RectTransform; Reset and the open animation then leave the
    // position alone.
    _rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    if (_rectTransform) _initialPosition = _rectTransform->anchoredPosition();
}

void RoadMap::Initialize(LocationConfig* config, int locationCounter) {
    TakeLayout();
    _config = config;
    // The counter is 1-based and the progression index 0-based: counter 3 shows "3. name" and
    // looks up index 2.
    _locationIndex = locationCounter - 1;
    if (engine::Text* text = locationNameText.Get()) text->SetText(fmt::format("{0}. {1}", locationCounter, config ? config->locationName : std::string()));
    if (engine::Text* text = bestResultText.Get()) {
        text->SetText(fmt::format("BEST RESULT : LVL {0}", bestResultVariable ? bestResultVariable->Value() : 0));
    }
    ClearRoadMapItems();
    CreateRoadMapItems();
    // Undoes the fade and slide of an earlier opening, so the rebuilt row is visible again.
    Reset();
    // Has to come after the rebuild, since CanOpen reads the list that CreateRoadMapItems has just
    // filled.
    if (engine::Button* button = claimButton.Get()) button->SetInteractable(CanOpen());
}

bool RoadMap::HasRewardingPopup() const {
    // An event without subscribers counts the same as no event at all: in both cases no popup
    // would answer.
    if (openRoadmapRewardingPopupEvent && openRoadmapRewardingPopupEvent->SubscriberCount() > 0) return true;
    engine::Log::Warning("[RoadMap] No rewarding popup listens to the road map; nothing is claimed");
    return false;
}

void RoadMap::Reset() {
    TakeLayout();
    // The running animation is killed first; otherwise it would go on writing alpha and position
    // over the values restored below.
    if (_openAnimation) _openAnimation->Kill();
    _openAnimation.reset();
    if (_canvasGroup) _canvasGroup->SetAlpha(1.0f);
    if (_rectTransform) _rectTransform->SetAnchoredPosition(_initialPosition);
}

void RoadMap::ClearRoadMapItems() {
    for (const auto& item : _currentItems) {
        // The Ref is null for an entry that got no marker, so the check is needed even in a
        // freshly built row.
        if (RoadMapItem* marker = item.Get()) engine::GameObject::Destroy(marker->gameObject());
    }
    for (const auto& dot : _currentDots) {
        if (RoadMapItem* marker = dot.Get()) engine::GameObject::Destroy(marker->gameObject());
    }
    _currentItems.clear();
    _currentDots.clear();
    // A new list rather than emptying the old one: an open popup still holds the old list and
    // empties it when it hides, which must not reach the entries of the road as rebuilt since.
    _achievableRewards = std::make_shared<LocationRewardList>();
}

RoadMapItem* RoadMap::CreateItem(const std::string& prefab) {
    if (prefab.empty()) return nullptr;
    engine::GameObject* object = engine::Prefab::Instantiate(prefab, roadMapContainer.Get());
    if (!object) return nullptr;
    auto* item = object->GetComponent<RoadMapItem>();
    // A prefab without a RoadMapItem is destroyed at once, so that no unmanaged object stays in
    // the container, and null is returned.
    if (!item) engine::GameObject::Destroy(object);
    return item;
}

RoadMapItem* RoadMap::CreateMarker(std::size_t index, std::size_t count, bool hasRewards) {
    // With four entries, index 3 gets the boss marker even if it has no rewards. Without a boss
    // template the last entry follows the chest rule below.
    if (index + 1 == count && !bossItemTemplate.empty()) return CreateItem(bossItemTemplate);
    if (hasRewards) return CreateItem(chestItemTemplate);
    return nullptr;
}

void RoadMap::CreateRoadMapItems() {
    if (!_config || !roadMapContainer.Get()) {
        engine::Log::Warning("Cannot create road map items, some references are null");
        return;
    }
    // The fallback of -1 means nothing is claimed yet, as index 0 is already greater.
    const int claimed = locationRewardsProgressionVariable ? locationRewardsProgressionVariable->GetProgressionIndex(_locationIndex) : -1;
    const int best = bestResultVariable ? bestResultVariable->Value() : 0;
    const std::vector<LocationRewardConfig>& entries = _config->locationRewards;
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        const LocationRewardConfig& entry = entries[i];
        const int index = static_cast<int>(i);
        RoadMapItem* marker = CreateMarker(i, count, entry.HasRewards());
        if (marker) marker->Initialize(&entry);
        // Added even when null, which keeps _currentItems[i] in step with locationRewards[i].
        _currentItems.emplace_back(marker);
        // Example: levels 5, 10, 15, 20 with claimed 1 and best 16. Entries 0 and 1 are claimed
        // although their levels are reached too, entry 2 is achievable, and entry 3 is neither.
        if (best >= entry.level && index > claimed) {
            if (marker) marker->SetAchievableState(true);
            // The list points into the location's own vector, so that vector must not change while
            // the list is in use. An entry without a marker is still claimable.
            _achievableRewards->push_back(&entry);
        } else if (index <= claimed) {
            if (marker) marker->SetClaimedState(true);
        }
        // One dot fewer than entries, each created right after its entry's marker because creation
        // order is display order. A dot takes the claimed look from the entry before it.
        if (i + 1 < count) {
            if (RoadMapItem* dot = CreateItem(dotTemplate)) {
                _currentDots.emplace_back(dot);
                if (index <= claimed) dot->SetClaimedState(true);
            }
        }
    }
    UpdateClaimButtonLook();
}

void RoadMap::UpdateClaimButtonLook() {
    const bool claimable = CanOpen();
    if (engine::Button* button = claimButton.Get()) {
        if (engine::Graphic* face = button->targetGraphic()) face->SetColor(claimable ? claimableColor : nothingToClaimColor);
    }
    if (engine::GameObject* lock = nothingToClaimObject.Get()) lock->SetActive(!claimable);
}

void RoadMap::RecreateItems() {
    ClearRoadMapItems();
    CreateRoadMapItems();
}

void RoadMap::PlayOpenRewardingPopupAnimation() {
    TakeLayout();
    auto sequence = engine::Tweens::MakeSequence();
    // Both tweens are joined, so fade and slide run side by side.
    sequence->Join(engine::Tweens::Fade(static_cast<engine::ITweenAlpha*>(_canvasGroup), 0.0f, OPEN_ANIMATION_DURATION));
    if (engine::RectTransform* rect = _rectTransform) {
        engine::Ref<engine::RectTransform> target(rect);
        sequence->Join(engine::Tweens::To([target] { return target.Get() ? target->anchoredPosition().y : 0.0f; },
                                          [target](float y) {
                                              // Writes y alone and takes x afresh from the rect,
                                              // so the slide does not disturb the horizontal
                                              // position.
                                              if (engine::RectTransform* r = target.Get()) r->SetAnchoredPosition({r->anchoredPosition().x, y});
                                          },
                                          0.0f, OPEN_ANIMATION_DURATION));
    }
    sequence->SetLink(gameObject());
    // Kept so that Reset can stop it midway.
    _openAnimation = sequence;
}

engine::Routine RoadMap::OpenRewardingPopup() {
    if (!CanOpen()) co_return;
    engine::Ref<RoadMap> self(this);
    PlayOpenRewardingPopupAnimation();
    // The delay is half the animation's 0.6 s, so the popup is asked for while the strip is still
    // fading.
    co_await engine::WaitForSeconds{OPEN_POPUP_DELAY};
    RoadMap* roadMap = self.Get();
    // The road map may have been destroyed during the wait, so from here on it is reached through
    // the Ref.
    if (!roadMap || !roadMap->openRoadmapRewardingPopupEvent) co_return;
    RoadmapRewardingPopupParam param;
    // Shares the list instead of copying it. When the popup empties it on hiding, CanOpen turns
    // false here too, unless the row has been rebuilt with a new list meanwhile.
    param.rewards = roadMap->_achievableRewards;
    roadMap->openRoadmapRewardingPopupEvent->Raise(param);
}

} // namespace game
