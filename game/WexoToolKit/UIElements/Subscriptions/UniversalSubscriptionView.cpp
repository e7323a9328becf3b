/*
 * Holds an offer screen's starting state and its delayed closing. The no-thanks and close buttons
 * both end in Close, which starts one routine that waits, raises OnClose and destroys the object;
 * subscribe only raises OnContinue.
 */
#include "game/WexoToolKit/UIElements/Subscriptions/UniversalSubscriptionView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace game {

void UniversalSubscriptionView::Awake() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    if (engine::Transform* holder = _holderTransform.Get()) holder->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    if (engine::Button* noThanks = _noThanks.Get()) noThanks->transform()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
}

void UniversalSubscriptionView::OnSubscribeClicked() { OnContinue.Invoke(); }

void UniversalSubscriptionView::OnNoThanksClicked() { Close(); }

void UniversalSubscriptionView::OnCloseClicked() { Close(); }

void UniversalSubscriptionView::Close() {
    if (_closing) return;
    // Set before the routine starts, so a second click during the delay cannot raise OnClose
    // twice.
    _closing = true;
    StartRoutine(CloseAfterDelay());
}

engine::Routine UniversalSubscriptionView::CloseAfterDelay() {
    // A negative `_closeDelay` counts as zero.
    co_await engine::WaitForSeconds{std::max(0.0f, _closeDelay)};
    OnClose.Invoke();
    engine::GameObject::Destroy(gameObject());
}

void UniversalSubscriptionView::Reenable() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetInteractable(true);
}

} // namespace game
