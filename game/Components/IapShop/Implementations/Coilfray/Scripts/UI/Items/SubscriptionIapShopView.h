#pragma once

#include "game/Components/IapShop/ISubscriptionBuyButtonReporter.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Items/IapShopItem.h"

#include "engine/di/DiContainer.h"

namespace game {

// The subscription's offer in the shop; its buy button is reported to the subscription analytics
// (placement "iap_shop") whenever it is set up.
class SubscriptionIapShopView : public IapShopItem {
public:
    static constexpr const char* PLACEMENT = "iap_shop";

    ENGINE_INJECT_CONSTRUCT(IapShopItem)

    // After the base's: reports the button as on view.
    void SetupPersistentUI() override;

private:
    void Construct(engine::Optional<ISubscriptionBuyButtonReporter> reporter);

    ISubscriptionBuyButtonReporter* _reporter = nullptr;
};

} // namespace game
