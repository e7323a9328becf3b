#pragma once

#include "game/Components/AbstractFactory/Core/IAbstractFactory.h"
#include "game/Scripts/UI/Shop/ShopManageButtonType.h"

#include <functional>

namespace game {

class ItemData;

// Acquires or equips one shop item for its manage button. onComplete (may be empty) runs when the
// shop should refresh; processors that hand the player elsewhere never call it.
class IShopManageProcess {
public:
    virtual ~IShopManageProcess() = default;
    virtual void Process(ItemData& item, std::function<void()> onComplete) = 0;
};

// The base of the shop's manage processors; they hold no per-item state.
class ShopManageProcessor : public IShopManageProcess {};

using ShopManageProcessFactory = IAbstractFactory<IShopManageProcess, ShopManageButtonType>;

} // namespace game
