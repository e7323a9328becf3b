#pragma once

namespace game {

class Currency;

// An amount of a currency that a paid product grants.
struct IapShopCurrencyRewardData {
    game::Currency* Currency = nullptr;
    int Amount = 0;
};

} // namespace game
