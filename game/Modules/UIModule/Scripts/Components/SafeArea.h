#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Screen.h"

namespace engine {
class RectTransform;
}

namespace game {

// Keeps a stretched panel inside the device's safe area and clear of a banner ad: each frame it
// compares the safe area (pixels), the ad manager's banner flag and the pixel size of a canvas unit
// with what it last applied, and when any differs it sets the panel's offsets (canvas units) to
// the safe area's insets, reserving the banner's room at the bottom (or the top) while the
// banner shows. Pixels are turned into units by the parent's scale (or the canvas's when the panel
// has no interface parent), never by the panel's own width, so applying again lands on the same
// offsets. Without the toolkit's ad manager the banner counts as hidden.
class SafeArea : public engine::Component {
public:
    // Canvas units kept free for the banner.
    static inline float AdsBannerWindowHeight = 160.0f;
    // The banner sits at the bottom (else at the top).
    static inline bool IsBannerAdsBottomPlacement = true;

    engine::ScreenPixelRect lastSafeArea;
    // The rectangle kept safe (the object's own); found on the first frame.
    engine::Ref<engine::RectTransform> parentRect;

    // Applies now, whether or not anything changed.
    void ApplySafeArea(const engine::ScreenPixelRect& safeArea, bool bannerEnabled);
    // Canvas units per screen pixel for the panel's offsets (1 when nothing tells).
    float UnitsPerPixel() const;
    // The banner's room in this panel's canvas units: AdsBannerWindowHeight is in the game
    // screens' units, so a canvas fitted to a larger reference keeps as many pixels free.
    float BannerRoom() const;

protected:
    void Start() override;
    void Update() override;

private:
    static bool BannerEnabled();

    bool _lastBannerState = true;
    float _lastUnitsPerPixel = 0.0f;
    bool _applied = false;
};

} // namespace game
