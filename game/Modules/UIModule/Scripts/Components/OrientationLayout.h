#pragma once

#include "game/Components/UI/ScreenTheme.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UiBuilder.h"

namespace engine {
class CanvasScaler;
class RectTransform;
} // namespace engine

namespace game {

// Lays a screen out for the orientation of the window: a window taller than wide takes the
// portrait reference size and each registered rectangle's portrait placement, any other window the
// landscape ones. The canvas scaler on the object fits the whole reference inside the window, so
// what fits the reference is never cut, whatever the window's proportions. Applied when created
// and again whenever the orientation changes.
class OrientationLayout : public engine::Component {
public:
    // Where a rectangle sits: anchors, pivot, anchored position, size delta, and the preferred size
    // that a layout group reads from its layout element (below 0 when it has none).
    struct Placement {
        engine::Vector2 anchorMin;
        engine::Vector2 anchorMax;
        engine::Vector2 pivot;
        engine::Vector2 anchoredPosition;
        engine::Vector2 sizeDelta;
        float preferredWidth = -1.0f;
        float preferredHeight = -1.0f;
    };

    // The references of the game's screens, which the banner's room is measured in.
    static constexpr engine::Vector2 LANDSCAPE_REFERENCE = ScreenTheme::REFERENCE_RESOLUTION;
    static constexpr engine::Vector2 PORTRAIT_REFERENCE{ScreenTheme::REFERENCE_RESOLUTION.y, ScreenTheme::REFERENCE_RESOLUTION.x};

    engine::Vector2 landscapeReference = LANDSCAPE_REFERENCE;
    engine::Vector2 portraitReference = PORTRAIT_REFERENCE;

    // The orientation layout of the canvas `root`, added (with its scaler set to fit) when missing.
    static OrientationLayout* On(engine::GameObject* root);
    // A new root canvas laid out by its orientation layout, with the screens' references or, for
    // a screen whose blocks need more room, larger ones of the same proportions.
    static engine::UiBuilder FittedCanvas(const std::string& name, int sortingOrder, engine::Vector2 landscape = LANDSCAPE_REFERENCE,
                                          engine::Vector2 portrait = PORTRAIT_REFERENCE);
    // Keeps the rectangle's current placement as its landscape one and what `place` makes of it as
    // its portrait one; the rectangle is left as the current orientation wants it.
    void Portrait(engine::RectTransform* rect, const std::function<void(engine::UiBuilder&)>& place);

    static bool IsPortraitWindow();
    bool isPortrait() const { return _portrait; }
    // Canvas units of this layout per unit of the screens' reference for the current orientation:
    // room measured in the screens' units (the banner's) takes this many of this canvas's units.
    float UnitsPerScreenUnit() const;
    // Applies the current window's orientation now.
    void Apply();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Entry {
        engine::Ref<engine::RectTransform> rect;
        Placement landscape;
        Placement portrait;
    };
    static Placement Capture(const engine::RectTransform& rect);
    static void Put(engine::RectTransform& rect, const Placement& placement);

    std::vector<Entry> _entries;
    bool _portrait = false;
    bool _applied = false;
};

} // namespace game
