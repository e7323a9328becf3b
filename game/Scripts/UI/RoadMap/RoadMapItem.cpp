/*
 * Shows one marker's state through its canvas group's alpha and its icon. Initialize and
 * SetClaimedState both go through SetIcon, while the achievable flag is stored without changing
 * the look.
 */
#include "game/Scripts/UI/RoadMap/RoadMapItem.h"

#include "game/Components/UI/UiSprites.h"
#include "game/Scripts/Configs/Locations/LocationRewardConfig.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

void RoadMapItem::Awake() { EnsureCanvasGroup(); }

engine::CanvasGroup* RoadMapItem::EnsureCanvasGroup() {
    if (!canvasGroup.Get()) {
        // An existing group is preferred, so a second one is not added to the object.
        auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
        canvasGroup = group ? group : gameObject()->AddComponent<engine::CanvasGroup>();
    }
    return canvasGroup.Get();
}

void RoadMapItem::Initialize(const LocationRewardConfig* config) {
    _config = config;
    SetIcon(false);
}

void RoadMapItem::SetIcon(bool received) {
    _received = received;
    // Set before the entry check, because dots have no entry and must still dim when claimed.
    if (engine::CanvasGroup* group = EnsureCanvasGroup()) group->SetAlpha(received ? receivedAlpha : 1.0f);
    if (!_config) return;
    const std::string& icon = received ? _config->receivedIcon : _config->notReceivedIcon;
    if (icon.empty()) return;
    if (engine::Image* image = iconImage.Get()) {
        // An icon name that is not found keeps the current sprite.
        if (auto sprite = UiSprites::Find(icon)) image->SetSprite(std::move(sprite));
    }
}

void RoadMapItem::SetClaimedState(bool claimed) { SetIcon(claimed); }

void RoadMapItem::SetAchievableState(bool achievable) { _achievable = achievable; }

void RoadMapItem::PlayClaimAnimation(std::function<void()>) {}

} // namespace game
