#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace game {

class LocationRewardConfig;

// One marker of the road map (or a dot between markers): not received (alpha 1, the entry's
// not-received icon), achievable (reached, not claimed yet) or received (alpha receivedAlpha, the
// entry's received icon). A missing icon leaves the image's sprite as it is.
class RoadMapItem : public engine::Component {
public:
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> iconImage;
    // Found on the object, or added, when not set.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float receivedAlpha = 0.5f;

    // Keeps the entry (not owned; it lives in its location asset) and shows it not received.
    virtual void Initialize(const LocationRewardConfig* config);
    virtual void SetIcon(bool received);
    virtual void SetClaimedState(bool claimed);
    virtual void SetAchievableState(bool achievable);
    // Nothing here, and the completion is not called.
    virtual void PlayClaimAnimation(std::function<void()> onComplete);

    bool IsAchievable() const { return _achievable; }
    bool IsReceived() const { return _received; }
    const LocationRewardConfig* Config() const { return _config; }
    engine::Image* IconImage() const { return iconImage.Get(); }

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }

    bool _achievable = false;

private:
    engine::CanvasGroup* EnsureCanvasGroup();

    const LocationRewardConfig* _config = nullptr;
    bool _received = false;
};

} // namespace game
