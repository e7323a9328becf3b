#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class AssetTakeRewardEvent;
class BaseRewardData;
class Currency;

// One total of the rewarding popup: an icon and an amount that counts up as chests open. A total
// of a currency grants it on Claim; a total of another kind is only shown.
class CurrencyRewardItem : public engine::Component {
public:
    static constexpr const char* CLAIM_SOURCE = "location_reward";
    static constexpr float PULSE_SCALE = 1.3f;
    static constexpr float PULSE_DURATION = 0.15f;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> amountText;
    AssetTakeRewardEvent* takeRewardEvent = nullptr;

    // A currency reward gives the total its currency and the currency's icon; other kinds none.
    void Initialize(const BaseRewardData* data);
    // Adds to the total, writes it and pulses the icon.
    void AddAmount(int amount);
    // True exactly for a currency reward of this total's currency.
    bool CanClaim(const BaseRewardData* data) const;
    // Asks for modifier x the total of the currency (its effect starting at the icon); nothing
    // without a currency or a take-reward event.
    void Claim(int modifier);

    game::Currency* Currency() const { return _currency; }
    int Amount() const { return _amount; }

protected:
    bool WantsUpdate() const override { return false; }

private:
    game::Currency* _currency = nullptr;
    int _amount = 0;
};

} // namespace game
