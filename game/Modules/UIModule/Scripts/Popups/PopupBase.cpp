/*
 * Runs a popup's life as two fades of one canvas group. Init stores the event, subscribes to it
 * and leaves the group hidden; the event then leads through ShowElement to Show, and a close
 * button through Close to Hide. Both end in Fade, whose completion changes interactivity, the
 * active screen list and the OnShown or OnHidden hook. Init has to run first, since it sets the
 * element and the canvas group the rest relies on.
 */
#include "game/Modules/UIModule/Scripts/Popups/PopupBase.h"

#include "game/AmazonFireTvHelper/Input/ActiveScreenHolder.h"
#include "game/Components/UI/DisableAutoPlay.h"
#include "game/Modules/UIModule/Scripts/Popups/ModalInput.h"
#include "game/Modules/UIModule/Scripts/Screens/FirstControl.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TweenAnimationComponent.h"

namespace game {

std::vector<engine::TweenAnimationComponent*> PopupBase::animations() const {
    std::vector<engine::TweenAnimationComponent*> alive;
    for (const auto& animation : _animations) {
        if (auto* a = animation.Get()) alive.push_back(a);
    }
    return alive;
}

void PopupBase::ShowElement() {
    if (!_element) {
        engine::Log::Error("[BasePopup] {} was never initialised; it cannot open", name());
        return;
    }
    _element->Show();
}

void PopupBase::Close() {
    if (_element) _element->Hide();
}

void PopupBase::Init(engine::Asset* onShowEvent) {
    // Taken before SubscribeShowElement, which subscribes to the event kept here.
    TakeShowEvent(onShowEvent);
    _element = this;
    SubscribeShowElement();
    SubscribeToSubscriptionEvents();
    _canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
    _canvasGroup->SetAlpha(0.0f);
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
    // From the start of its fade-in to the end of its fade-out the popup holds the keyboard too.
    if (!gameObject()->GetComponent<ModalInput>()) {
        // The Ref lets the check answer false once the group is destroyed. A ModalInput already on
        // the object keeps its own isUp.
        engine::Ref<engine::CanvasGroup> group(_canvasGroup);
        gameObject()->AddComponent<ModalInput>()->isUp = [group] { return group.IsAlive() && group->blocksRaycasts(); };
    }
    _animations.clear();
    for (auto* animation : gameObject()->GetComponentsInChildren<engine::TweenAnimationComponent>()) {
        // Animations that start by themselves are left out, or opening would restart them too. The
        // choice is made once: one disabled now stays out even if it is enabled later.
        if (!animation->enabled() || animation->autoPlay() || animation->gameObject()->GetComponent<DisableAutoPlay>()) continue;
        _animations.emplace_back(animation);
    }
    OnInited();
}

void PopupBase::Show() {
    if (playAnimationBeforeShow) {
        for (auto* animation : animations()) animation->Restart();
    }
    // Raycasts are blocked before the fade begins, so controls underneath cannot be pressed while
    // the popup is still half transparent.
    OnStartedShowing();
    Fade(1.0f, true);
}

void PopupBase::Hide() {
    // Raised before the fade-out, so the screens underneath are already drawn while the popup
    // fades away.
    if (changeScreenStateOnShow && changeScreenState) changeScreenState->Raise(true);
    Fade(0.0f, false);
}

void PopupBase::Fade(float to, bool showing) {
    // Without this, closing during the fade-in would leave two tweens pulling the alpha towards 1
    // and 0, and both completions would run. The new fade takes the full _animDuration however
    // little alpha is left to cover.
    engine::TweenManager::Kill(_canvasGroup);
    engine::Ref<PopupBase> self(this);
    auto tween = engine::Tweens::Fade(static_cast<engine::ITweenAlpha*>(_canvasGroup), to, _animDuration);
    tween->SetLink(gameObject());
    tween->OnComplete([self, showing] {
        PopupBase* popup = self.Get();
        if (!popup) return;
        if (showing) {
            // Interactivity comes before AddScreen and OnShown, because SelectFirstUIItem does
            // nothing while the group is not interactable.
            popup->_canvasGroup->SetInteractable(true);
            ActiveScreenHolder::Instance().AddScreen(popup, true);
            popup->OnShown();
        } else {
            popup->_canvasGroup->SetInteractable(false);
            popup->_canvasGroup->SetBlocksRaycasts(false);
            ActiveScreenHolder::Instance().RemoveScreen(popup);
            // This also runs for a popup closed before its fade-in ended, so OnHidden must cope
            // with an OnShown that never came.
            popup->OnHidden();
        }
    });
}

void PopupBase::OnShown() {
    if (changeScreenStateOnShow && changeScreenState) changeScreenState->Raise(false);
}

void PopupBase::OnStartedShowing() { _canvasGroup->SetBlocksRaycasts(true); }

void PopupBase::SelectFirstUIItem() {
    if (!_hasChildrenSelectable || !_canvasGroup || !_canvasGroup->interactable()) return;
    // A failed search clears the flag, and later calls return without searching the children
    // again.
    if (!FirstControl::Select(gameObject())) _hasChildrenSelectable = false;
}

void PopupBase::OnDestroy() {
    if (ActiveScreenHolder* holder = ActiveScreenHolder::IfMade()) holder->RemoveScreen(this);
    // No element means Init never ran, so there is no subscription to undo.
    if (!_element) return;
    UnsubscribeShowElement();
    UnsubscribeFromSubscriptionEvents();
}

} // namespace game
