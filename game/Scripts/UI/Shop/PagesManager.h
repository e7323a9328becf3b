#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class HorizontalLayoutGroup;
class RectTransform;
class Tween;
} // namespace engine

namespace game {

// A pager over a horizontal strip of pages (the food inventory's) with next and previous buttons:
// focusing a page slides the strip to it in half a second and lets only that page take input.
class PagesManager : public engine::Component {
public:
    static constexpr float FOCUS_DURATION = 0.5f;

    engine::Signal<int> onFocusPage;
    engine::Ref<engine::RectTransform> pagesHolderRect;
    engine::Ref<engine::Button> nextPageButton;
    engine::Ref<engine::Button> prevPageButton;

    // Takes the pages, starts on page 0 and binds the buttons to the neighbouring pages.
    void Init(std::vector<engine::RectTransform*> pages);
    // Focuses the page (clamped), replacing a running slide.
    void FocusOnPage(int target);
    void UpdateButtonVisibility();
    // Selects the first selectable of the first page, else an interactable pager button.
    void SelectFirstUIItem();

    int CurrentIndex() const { return _currentIndex; }
    float PageWidth() const;
    float PagesSpacing() const;
    const std::shared_ptr<engine::Tween>& FocusTween() const { return _focusTween; }

protected:
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void Unbind();

    std::vector<engine::Ref<engine::RectTransform>> _pages;
    engine::Ref<engine::HorizontalLayoutGroup> _layoutGroup;
    int _currentIndex = 0;
    std::shared_ptr<engine::Tween> _focusTween;
    engine::SubscriptionToken _nextToken = 0;
    engine::SubscriptionToken _prevToken = 0;
};

} // namespace game
