/*
 * Registers the ads and purchase view templates in one call, which must come before either is
 * instantiated.
 */
#include "game/WexoToolKit/SDKImplementations/Mocks/MocksSetup.h"

#include "game/WexoToolKit/SDKImplementations/Mocks/MockAdsView.h"
#include "game/WexoToolKit/SDKImplementations/Mocks/MockPurchaseView.h"

namespace game {

void RegisterMockViews() {
    MockAdsView::RegisterPrefab();
    MockPurchaseView::RegisterPrefab();
}

} // namespace game
