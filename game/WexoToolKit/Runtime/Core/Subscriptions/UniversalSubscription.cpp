/*
 * Turns an offer template into a live screen and passes purchase outcomes on to it. CreateView
 * connects the two callbacks to the screen's signals and keeps it in _view, which the later calls
 * use to reach it.
 */
#include "game/WexoToolKit/Runtime/Core/Subscriptions/UniversalSubscription.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/UIElements/Subscriptions/SubscriptionView.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"

namespace game {

void UniversalSubscription::ShowSubscription(std::function<void()> windowClosed, std::function<void()> onContinue,
                                             const engine::PrefabReference& subscriptionView) {
    CreateView(std::move(windowClosed), std::move(onContinue), subscriptionView);
}

void UniversalSubscription::CreateView(std::function<void()> windowClosed, std::function<void()> onContinue,
                                       const engine::PrefabReference& subscriptionView) {
    engine::GameObject* made = subscriptionView.IsSet() ? engine::Prefab::Instantiate(subscriptionView.name) : nullptr;
    SubscriptionView* view = made ? made->GetComponent<SubscriptionView>() : nullptr;
    if (!view) {
        WexoGamesLoger::DebugError("[UniversalSubscription] The offer template " + subscriptionView.name + " gives no SubscriptionView");
        // An object made without the view component has no way to close itself, so it is removed
        // before the offer counts as closed.
        if (made) engine::GameObject::Destroy(made);
        if (windowClosed) windowClosed();
        return;
    }
    // A scene change while the offer is open must not remove the screen, or its close signal could
    // not release the caller.
    engine::GameObject::DontDestroyOnLoad(made);
    _view = view;
    if (windowClosed) view->OnClose.Subscribe(std::move(windowClosed));
    if (onContinue) view->OnContinue.Subscribe(std::move(onContinue));
}

void UniversalSubscription::CloseView() {
    // The reference can be empty, before the first offer or after the screen has gone.
    if (SubscriptionView* view = _view.Get()) view->Close();
}

void UniversalSubscription::OnFailure(const std::optional<ProductData>& product) {
    if (SubscriptionView* view = _view.Get()) view->Reenable();
    WexoGamesLoger::DebugLog("Subscription buy failed " + (product ? product->productId : std::string()));
}

void UniversalSubscription::OnSuccess(const std::optional<ProductData>& product) {
    if (SubscriptionView* view = _view.Get()) view->Close();
    WexoGamesLoger::DebugLog("Subscription buy success " + (product ? product->productId : std::string()));
}

} // namespace game
