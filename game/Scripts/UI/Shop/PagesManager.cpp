/*
 * Moves a strip of pages sideways so that the focused one comes into view, and keeps the pager
 * buttons, the listeners of onFocusPage and the pages' interaction in step with it. Init must come
 * first: it stores the pages and binds both buttons to FocusOnPage, which then does the work for
 * each move. The current index is the shared state, and the strip's position is computed from it
 * rather than accumulated from earlier moves.
 */
#include "game/Scripts/UI/Shop/PagesManager.h"

#include "game/AmazonFireTvHelper/Input/IChangeInteraction.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace game {

void PagesManager::Init(std::vector<engine::RectTransform*> pages) {
    _pages.assign(pages.begin(), pages.end());
    if (engine::RectTransform* holder = pagesHolderRect.Get()) _layoutGroup = holder->gameObject()->GetComponent<engine::HorizontalLayoutGroup>();
    _currentIndex = 0;
    UpdateButtonVisibility();
    // Drops the listeners of an earlier Init; otherwise a second Init would leave two on each
    // button and one press would advance two pages.
    Unbind();
    engine::Ref<PagesManager> self(this);
    if (engine::Button* next = nextPageButton.Get()) {
        _nextToken = next->Clicked.Subscribe([self] {
            if (PagesManager* pager = self.Get()) pager->FocusOnPage(pager->_currentIndex + 1);
        });
    }
    if (engine::Button* previous = prevPageButton.Get()) {
        _prevToken = previous->Clicked.Subscribe([self] {
            if (PagesManager* pager = self.Get()) pager->FocusOnPage(pager->_currentIndex - 1);
        });
    }
}

void PagesManager::Unbind() {
    if (engine::Button* next = nextPageButton.Get()) next->Clicked.Unsubscribe(_nextToken);
    if (engine::Button* previous = prevPageButton.Get()) previous->Clicked.Unsubscribe(_prevToken);
    _nextToken = _prevToken = 0;
}

// A running slide is killed with the pager, so it does not go on moving the holder.
void PagesManager::OnDestroy() {
    Unbind();
    if (_focusTween) _focusTween->Kill();
}

void PagesManager::UpdateButtonVisibility() {
    // With no pages last is -1 and both buttons are hidden; with three pages index 0 shows next
    // alone, index 1 both, index 2 previous alone.
    const int last = static_cast<int>(_pages.size()) - 1;
    if (engine::Button* next = nextPageButton.Get()) next->gameObject()->SetActive(_currentIndex < last);
    if (engine::Button* previous = prevPageButton.Get()) previous->gameObject()->SetActive(_currentIndex > 0);
}

// The first page's width stands for every page, so the pages need equal widths for the slide to
// line up.
float PagesManager::PageWidth() const {
    const engine::RectTransform* first = _pages.empty() ? nullptr : _pages.front().Get();
    return first ? first->sizeDelta().x : 0.0f;
}

float PagesManager::PagesSpacing() const { return _layoutGroup.Get() ? _layoutGroup->spacing() : 0.0f; }

void PagesManager::FocusOnPage(int target) {
    const int count = static_cast<int>(_pages.size());
    // Clamping lets callers pass current plus or minus one unchecked: with three pages, a target
    // of 3 becomes 2 and -1 becomes 0.
    _currentIndex = count > 0 ? std::clamp(target, 0, count - 1) : 0;
    UpdateButtonVisibility();
    // Listeners run before the slide starts and before the pages' interaction is switched.
    onFocusPage.Invoke(_currentIndex);
    if (_focusTween) _focusTween->Kill();
    _focusTween = nullptr;
    if (engine::RectTransform* holder = pagesHolderRect.Get()) {
        // The strip moves left by one page and one gap per index: width 300 and spacing 20 put
        // page 2 at x = -640. The y position is kept.
        const float x = -static_cast<float>(_currentIndex) * (PagesSpacing() + PageWidth());
        _focusTween = engine::Tweens::AnchorPos(holder, {x, holder->anchoredPosition().y}, FOCUS_DURATION);
        _focusTween->SetLink(gameObject());
    }
    for (int i = 0; i < count; ++i) {
        engine::RectTransform* page = _pages[static_cast<std::size_t>(i)].Get();
        if (!page) continue;
        // Looks at components on the page object itself, not on its children.
        for (engine::Component* component : page->gameObject()->GetComponents<engine::Component>()) {
            if (auto* interaction = dynamic_cast<IChangeInteraction*>(component)) interaction->SetInteraction(i == _currentIndex);
        }
    }
}

void PagesManager::SelectFirstUIItem() {
    if (_pages.empty()) return;
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return;
    engine::RectTransform* first = _pages.front().Get();
    if (first) {
        for (engine::Selectable* selectable : first->gameObject()->GetComponentsInChildren<engine::Selectable>()) {
            if (selectable->IsInteractable()) {
                events->SetSelectedGameObject(selectable->gameObject());
                return;
            }
        }
    }
    // Reached when the first page offers nothing interactable; next is tried before previous.
    for (engine::Button* button : {nextPageButton.Get(), prevPageButton.Get()}) {
        if (button && button->IsInteractable()) {
            events->SetSelectedGameObject(button->gameObject());
            return;
        }
    }
}

} // namespace game
