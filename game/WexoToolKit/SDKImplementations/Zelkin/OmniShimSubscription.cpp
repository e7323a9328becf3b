/*
 * Logs the offers' creation and display, and leaves making the view to the inherited CreateView.
 */
#include "game/WexoToolKit/SDKImplementations/Zelkin/OmniShimSubscription.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

namespace game {

OmniShimSubscription::OmniShimSubscription() { WexoGamesLoger::DebugLog("[OmniShim] OmniShimSubscription created"); }

void OmniShimSubscription::ShowSubscription(std::function<void()> windowClosed, std::function<void()> onContinue,
                                            const engine::PrefabReference& subscriptionView) {
    // Both callbacks are moved from here, so they must not be used after this call.
    CreateView(std::move(windowClosed), std::move(onContinue), subscriptionView);
    WexoGamesLoger::DebugLog("[OmniShim] Show Subscription");
}

} // namespace game
