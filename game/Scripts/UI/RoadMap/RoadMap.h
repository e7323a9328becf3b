#pragma once

#include "game/Scripts/UI/RoadMap/RoadmapRewardingPopupParam.h"

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/signals/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class IntVariable;
class RectTransform;
class Text;
class Transform;
class Tween;
} // namespace engine

namespace game {

class LocationConfig;
class LocationRewardsProgressionVariable;
class RoadMapItem;
class RoadmapRewardingPopupEvent;

// The lobby's strip of the current location's road-map entries: one marker per entry (a chest for
// an entry with rewards, the boss marker for the last), a dot between entries, the location's number
// and name, the best result and the claim button. Reached entries past the claimed index are
// achievable; the claim button (through OnClaimButtonClicked, which the lobby follows) opens the
// rewarding popup with them.
class RoadMap : public engine::Component {
public:
    // Raised when the claim button is pressed.
    engine::Signal<> OnClaimButtonClicked;

    LocationRewardsProgressionVariable* locationRewardsProgressionVariable = nullptr;
    RoadmapRewardingPopupEvent* openRoadmapRewardingPopupEvent = nullptr;
    // Where markers and dots are created, in creation order.
    engine::Ref<engine::Transform> roadMapContainer;
    engine::IntVariable* bestResultVariable = nullptr;
    engine::Ref<engine::Text> locationNameText;
    engine::Ref<engine::Text> bestResultText;
    engine::Ref<engine::Button> claimButton;
    // The claim button's looks: its colour while something can be claimed and while nothing can,
    // and an object (a lock) shown only while nothing can.
    engine::Color claimableColor = engine::Color::white();
    engine::Color nothingToClaimColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Ref<engine::GameObject> nothingToClaimObject;
    // Prefab names of RoadMapItem templates; each may be empty.
    std::string chestItemTemplate;
    std::string bossItemTemplate;
    std::string dotTemplate;

    // Shows the location (locationCounter is its 1-based number) and rebuilds its markers; the claim
    // button is interactable exactly when something can be claimed.
    void Initialize(LocationConfig* config, int locationCounter);
    // Gives the claim button the look of whether something can be claimed now.
    void UpdateClaimButtonLook();
    // Fully visible at its initial position.
    void Reset();
    // Destroys every marker and dot and forgets the achievable entries.
    void ClearRoadMapItems();
    // Builds the markers of the current location; warns and builds nothing without a location, its
    // entries or the container.
    void CreateRoadMapItems();
    void RecreateItems();
    // True while a reached entry is unclaimed.
    bool CanOpen() const { return !_achievableRewards->empty(); }
    // True when a rewarding popup listens to the opening event; logs a warning otherwise, since
    // opening would then leave the lobby waiting for a popup that never comes.
    bool HasRewardingPopup() const;
    // Fades out and slides to y 0 over 0.6 s (tied to the road map's object).
    void PlayOpenRewardingPopupAnimation();
    // Run by the caller on its own component: nothing when CanOpen is false; otherwise the open
    // animation, 0.3 s, then the popup's event with the achievable list itself.
    engine::Routine OpenRewardingPopup();

    const std::vector<engine::Ref<RoadMapItem>>& currentItems() const { return _currentItems; }
    const std::vector<engine::Ref<RoadMapItem>>& currentDots() const { return _currentDots; }
    const LocationRewardList& achievableRewards() const { return *_achievableRewards; }
    int locationIndex() const { return _locationIndex; }

protected:
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    static constexpr float OPEN_ANIMATION_DURATION = 0.6f;
    static constexpr float OPEN_POPUP_DELAY = 0.3f;

    // Takes the canvas group, the rect and the initial position once (Start, or the first use
    // before it).
    void TakeLayout();
    RoadMapItem* CreateMarker(std::size_t index, std::size_t count, bool hasRewards);
    RoadMapItem* CreateItem(const std::string& prefab);

    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::RectTransform* _rectTransform = nullptr;
    bool _layoutTaken = false;
    engine::Vector2 _initialPosition;
    LocationConfig* _config = nullptr;
    std::vector<engine::Ref<RoadMapItem>> _currentItems;
    std::vector<engine::Ref<RoadMapItem>> _currentDots;
    std::shared_ptr<LocationRewardList> _achievableRewards = std::make_shared<LocationRewardList>();
    int _locationIndex = 0;
    engine::SubscriptionToken _claimToken = 0;
    std::shared_ptr<engine::Tween> _openAnimation;
};

} // namespace game
