/*
 * Switches a canvas between two sets of placements by comparing the window's height with its
 * width. Registering a rectangle records both of its placements up front, and applying writes the
 * matching one to each rectangle still alive and the matching reference size to the scaler. After
 * creation the per-frame check does work only when the orientation flips, so anything else that
 * changes needs an explicit apply.
 */
#include "game/Modules/UIModule/Scripts/Components/OrientationLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

#include <algorithm>

namespace game {

OrientationLayout* OrientationLayout::On(engine::GameObject* root) {
    if (!root) return nullptr;
    if (auto* existing = root->GetComponent<OrientationLayout>()) return existing;
    // The scaler is set up only when the layout is first added; a canvas that already has a layout
    // keeps its scaler modes.
    if (auto* scaler = root->GetComponent<engine::CanvasScaler>()) {
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    }
    return root->AddComponent<OrientationLayout>();
}

engine::UiBuilder OrientationLayout::FittedCanvas(const std::string& name, int sortingOrder, engine::Vector2 landscape, engine::Vector2 portrait) {
    engine::UiBuilder root = engine::UiBuilder::MakeCanvas(name, landscape, sortingOrder);
    OrientationLayout* layout = On(root.object());
    layout->landscapeReference = landscape;
    layout->portraitReference = portrait;
    // Creation applied the default references and Update reacts only to a flip of orientation, so
    // the new references reach the scaler through this call.
    layout->Apply();
    return root;
}

float OrientationLayout::UnitsPerScreenUnit() const {
    const engine::Vector2 own = _portrait ? portraitReference : landscapeReference;
    const engine::Vector2 screens = _portrait ? PORTRAIT_REFERENCE : LANDSCAPE_REFERENCE;
    // Each reference fits the window whole: units per pixel are its larger side ratio.
    const float width = std::max(1.0f, static_cast<float>(engine::Screen::width()));
    const float height = std::max(1.0f, static_cast<float>(engine::Screen::height()));
    // A reference 1.5 times the screens' on both sides gives 1.5 in any window, since the factor
    // comes out of both maxima; the default references give 1.
    return std::max(own.x / width, own.y / height) / std::max(screens.x / width, screens.y / height);
}

bool OrientationLayout::IsPortraitWindow() { return engine::Screen::height() > engine::Screen::width(); }

OrientationLayout::Placement OrientationLayout::Capture(const engine::RectTransform& rect) {
    Placement placement{rect.anchorMin(), rect.anchorMax(), rect.pivot(), rect.anchoredPosition(), rect.sizeDelta()};
    if (const auto* element = rect.gameObject()->GetComponent<engine::LayoutElement>()) {
        placement.preferredWidth = element->preferredWidth();
        placement.preferredHeight = element->preferredHeight();
    }
    return placement;
}

void OrientationLayout::Put(engine::RectTransform& rect, const Placement& placement) {
    rect.SetAnchors(placement.anchorMin, placement.anchorMax);
    rect.SetPivot(placement.pivot);
    rect.SetAnchoredPosition(placement.anchoredPosition);
    rect.SetSizeDelta(placement.sizeDelta);
    // When `place` added the layout element, the landscape placement was captured without one, so
    // returning to landscape writes -1 for both preferred sizes.
    if (auto* element = rect.gameObject()->GetComponent<engine::LayoutElement>()) {
        element->SetPreferredWidth(placement.preferredWidth);
        element->SetPreferredHeight(placement.preferredHeight);
    }
}

void OrientationLayout::Portrait(engine::RectTransform* rect, const std::function<void(engine::UiBuilder&)>& place) {
    if (!rect || !place) return;
    // Captured before `place` runs, because `place` edits the real rectangle. The rectangle must
    // still be in its landscape placement here: registering it again in a portrait window would
    // record the portrait one as landscape.
    Entry entry{engine::Ref<engine::RectTransform>(rect), Capture(*rect), {}};
    engine::UiBuilder builder(rect);
    place(builder);
    entry.portrait = Capture(*rect);
    // Undoes the edit unless portrait is in force; before the first Apply the landscape placement
    // is put back.
    Put(*rect, _applied && _portrait ? entry.portrait : entry.landscape);
    _entries.push_back(std::move(entry));
}

void OrientationLayout::Apply() {
    _portrait = IsPortraitWindow();
    _applied = true;
    if (auto* scaler = gameObject()->GetComponent<engine::CanvasScaler>()) {
        scaler->SetReferenceResolution(_portrait ? portraitReference : landscapeReference);
    }
    for (Entry& entry : _entries) {
        if (engine::RectTransform* rect = entry.rect.Get()) Put(*rect, _portrait ? entry.portrait : entry.landscape);
    }
}

void OrientationLayout::Awake() { Apply(); }

// Compares at once on enabling, so a window turned in the meantime is picked up without waiting
// for the next frame.
void OrientationLayout::OnEnable() { Update(); }

void OrientationLayout::Update() {
    if (IsPortraitWindow() != _portrait) Apply();
}

} // namespace game
