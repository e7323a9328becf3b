/*
 * Offers used before the store has started: a request to show ends at once through its close
 * callback, and the other calls just log.
 */
#include "game/WexoToolKit/Runtime/Core/Subscriptions/SubscriptionImplementations.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

namespace game {

void NoInternetSubscription::ShowSubscription(std::function<void()> windowClosed, std::function<void()>, const engine::PrefabReference& view) {
    // The caller's close callback frees its offer queue, so it must run although no screen
    // appears.
    if (windowClosed) windowClosed();
    WexoGamesLoger::DebugLog("[NoInternet] ShowSubscription " + view.name);
}

void NoInternetSubscription::CloseView() { WexoGamesLoger::DebugLog("[NoInternet] CloseView"); }
void NoInternetSubscription::EnablePremium() { WexoGamesLoger::DebugLog("[NoInternet] EnablePremium"); }
void NoInternetSubscription::DisablePremium() { WexoGamesLoger::DebugLog("[NoInternet] DisablePremium"); }

} // namespace game
