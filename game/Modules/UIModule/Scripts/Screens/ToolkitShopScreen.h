#pragma once

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Modules/LevelModule/LevelController.h"
#include "game/Modules/UIModule/Scripts/Screens/BaseScreen.h"
#include "game/Scripts/Systems/CurrencySystem/CurrencyData.h"

#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class AssetState;
class Currency;
class ShopData;
class ShopItemView;
class ShopTopBarView;
class ShopView;
class TemplateShopController;
class UIButton;

// The sample shop screen over the template shop: tabs and grid wired by a TemplateShopController,
// 100 coins for a rewarded ad ("shop_coins"), confetti for 1.5 s (unscaled) after each unlock,
// and an input blocker while the random pick runs. Closing loads the current level behind the
// loading screen and then enters the main menu state.
class ToolkitShopScreen : public BaseScreen {
public:
    ENGINE_INJECT_CONSTRUCT(BaseScreen)

    static constexpr int REWARD_COINS = 100;
    static constexpr float CONFETTI_SECONDS = 1.5f;

    // Raised for each unlocked item, after the confetti went on.
    engine::Signal<> OnPurchasedClick;

    // Runs the close action.
    void OnClose();

    TemplateShopController* shopController() const { return _shopController.get(); }

protected:
    // The base's; then the blocker off, the close button followed and the shop controller made.
    void InitScreen() override;
    // Disposes of the controller and stops following the close button, then the base's.
    void OnDestroyed() override;

private:
    friend struct ToolkitShopScreenTestAccess;

    void Construct(engine::Optional<LevelController> levelController);
    void OnGetCoins();
    void CreditRewardCoins();
    void OnPurchased(ShopItemView* cell);
    void SetConfetti(bool active);

    engine::Ref<UIButton> _onClose;
    ShopData* _shopData = nullptr;
    engine::Ref<ShopTopBarView> _shopTopBarView;
    engine::Ref<ShopView> _shopView;
    AssetState* _mainMenuState = nullptr;
    engine::Ref<engine::GameObject> _blocker;
    Currency* _currency = nullptr;
    ParticleFXData _currencyFx;
    std::vector<engine::Ref<engine::Transform>> _confettiVfx;
    // Made by Construct from the level controller; replaceable.
    std::function<void()> _closeShopDelegate;

    std::unique_ptr<TemplateShopController> _shopController;
    engine::SubscriptionToken _closeToken = 0;
};

} // namespace game
