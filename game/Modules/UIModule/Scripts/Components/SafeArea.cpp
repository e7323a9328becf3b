/*
 * Turns the safe area's pixel insets into offsets of a stretched panel. Each update gathers the
 * safe area, the banner flag and the unit scale, and returns early while they match the values
 * stored by the last application. Applying computes the four offsets, adds the banner's room on
 * one side and stores the new values for the next comparison.
 */
#include "game/Modules/UIModule/Scripts/Components/SafeArea.h"

#include "game/Modules/UIModule/Scripts/Components/OrientationLayout.h"
#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace game {

void SafeArea::Start() {
    if (!parentRect) parentRect = gameObject()->GetComponentInParent<engine::RectTransform>();
}

bool SafeArea::BannerEnabled() {
    const AdManager* ads = WexoToolKit::Instance().adManager();
    return ads && ads->IsBannerEnabled();
}

float SafeArea::UnitsPerPixel() const {
    const engine::RectTransform* rect = parentRect.Get();
    if (!rect) return 1.0f;
    // Under a screen-space canvas the parent's world scale is screen pixels per unit of the
    // panel's offsets.
    if (const engine::Transform* parent = rect->parent()) {
        // A scale of 2 pixels per unit gives 0.5 units per pixel; the sign is dropped so a
        // mirrored parent gives the same result.
        const float pixelsPerUnit = std::abs(parent->lossyScale().x);
        // A parent collapsed to almost zero scale would make the division explode, so the canvas's
        // factor is used instead.
        if (pixelsPerUnit > 1e-6f) return 1.0f / pixelsPerUnit;
    }
    if (const engine::Canvas* canvas = rect->gameObject()->GetComponentInParent<engine::Canvas>()) {
        return 1.0f / canvas->rootCanvas()->scaleFactor();
    }
    return 1.0f;
}

float SafeArea::BannerRoom() const {
    const engine::RectTransform* rect = parentRect.Get();
    const OrientationLayout* layout = rect ? rect->gameObject()->GetComponentInParent<OrientationLayout>() : nullptr;
    return AdsBannerWindowHeight * (layout ? layout->UnitsPerScreenUnit() : 1.0f);
}

void SafeArea::Update() {
    if (!parentRect) return;
    const engine::ScreenPixelRect safeArea = engine::Screen::safeArea();
    const bool banner = BannerEnabled();
    const float unitsPerPixel = UnitsPerPixel();
    // The unit scale is compared too, because a rescaled canvas needs other offsets for the same
    // pixels.
    if (_applied && safeArea == lastSafeArea && banner == _lastBannerState && unitsPerPixel == _lastUnitsPerPixel) return;
    ApplySafeArea(safeArea, banner);
}

// A direct call with values other than the current ones lasts until the next Update, which sees
// the difference and applies the real ones.
void SafeArea::ApplySafeArea(const engine::ScreenPixelRect& safeArea, bool bannerEnabled) {
    engine::RectTransform* rect = parentRect.Get();
    if (!rect) return;
    _lastBannerState = bannerEnabled;
    const float scale = UnitsPerPixel();
    const float screenWidth = static_cast<float>(engine::Screen::width());
    const float screenHeight = static_cast<float>(engine::Screen::height());
    float bottom = safeArea.y * scale;
    // Negative because the upper offset points inwards from the top edge. With a screen 2000 high,
    // a safe area from 100 to 1900 and a scale of 0.5, bottom is 50 and top is -50; a bottom
    // banner with 160 units of room raises bottom to 210.
    float top = -(screenHeight - (safeArea.y + safeArea.height)) * scale;
    if (bannerEnabled) {
        const float room = BannerRoom();
        if (IsBannerAdsBottomPlacement) {
            bottom += room;
        } else {
            top -= room;
        }
    }
    const float left = safeArea.x * scale;
    const float right = -(screenWidth - (safeArea.x + safeArea.width)) * scale;
    rect->SetOffsetMin({left, bottom});
    rect->SetOffsetMax({right, top});
    lastSafeArea = safeArea;
    _lastUnitsPerPixel = scale;
    _applied = true;
}

} // namespace game
