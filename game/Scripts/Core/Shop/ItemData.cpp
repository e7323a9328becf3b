/*
 * Answers whether a shop item is owned, locked or can be bought, and keeps the player's flags for
 * it. The answer comes from consent, store, subscription or reward state for the rules that depend
 * on them, and from the stored flag for the others. Setters change the flags in memory first and
 * then, if asked, write them through ShopSaver or, for equipping, through ShopData.
 * InitializePurchaseRule must have supplied a processor before CanPurchase can be true.
 */
#include "game/Scripts/Core/Shop/ItemData.h"

#include "game/Components/BattlePass/TierRewardsConfig.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Core/Shop/ShopSaver.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/core/Application.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

namespace {

bool SubscriptionActive(const std::string& productId) {
    SubscriptionsManager* subscriptions = WexoToolKit::Instance().subscriptionManager();
    // A missing manager counts as not active; the helpers below treat theirs the same way.
    return subscriptions && subscriptions->IsSubscriptionActive(productId);
}

bool StoreOwns(const std::string& productId) {
    class PurchaseManager* purchases = WexoToolKit::Instance().PurchaseManager();
    // The store is asked for the application identifier, an underscore and the product id, so
    // "app.id" and "skin" give "app.id_skin". Subscriptions are asked for by the bare product id.
    return purchases && purchases->IsProductPurchased(engine::Application::identifier() + "_" + productId);
}

bool ConsentApplied() {
    MonetisationManager* consent = WexoToolKit::Instance().MonetizationManager();
    return consent && consent->IsConsentApplyed();
}

bool TierRewardsClaimed(const CoilfrayTierRewards* tierRewards) { return tierRewards && tierRewards->IsClaimed(); }

} // namespace

void ItemData::Deserialize(const engine::AssetReader& reader) {
    reader.ReadRef("_skin", _skin);
    reader.ReadRef("_subCategory", _subCategory);
    reader.ReadRef("coilfrayTierRewards", _coilfrayTierRewards);
    reader.Read("_purchaseRuleParams", _purchaseRuleParams);
    reader.Read("title", title);
    reader.Read("bonusTitle", bonusTitle);
    reader.Read("bonusDescription", bonusDescription);
    reader.Read("bonusValue", bonusValue);
    reader.Read("_image", _image);
    reader.Read("customShopItem", customShopItem);
    // These three are starting values, which ApplySavedState can replace with the player's own.
    reader.Read("_isPurchased", _isPurchased);
    reader.Read("_alreadyPayed", _alreadyPayed);
    reader.Read("_isEquipped", _isEquipped);
}

const std::string& ItemData::Hash() const {
    // Static, so that the reference returned for an item without a skin stays valid after the
    // call.
    static const std::string NONE;
    return _skin ? _skin->Hash() : NONE;
}

bool ItemData::SdkDependent() const {
    const PurchaseRuleType rule = _purchaseRuleParams.purchaseRuleType;
    return rule == PurchaseRuleType::Bright || rule == PurchaseRuleType::Subscription || rule == PurchaseRuleType::NonConsumable;
}

bool ItemData::GetPurchased() const {
    if (!WexoToolKit::Instance().wasInitialized()) return SdkDependent() ? false : _isPurchased;
    const std::string& productId = _purchaseRuleParams.productId;
    switch (_purchaseRuleParams.purchaseRuleType) {
    case PurchaseRuleType::Bright: return ConsentApplied();
    case PurchaseRuleType::NonConsumable: return StoreOwns(productId);
    // Both parts must hold: a claimed reward stops counting as owned once the subscription is no
    // longer active.
    case PurchaseRuleType::BattlePass: return TierRewardsClaimed(_coilfrayTierRewards) && SubscriptionActive(productId);
    case PurchaseRuleType::Subscription: return SubscriptionActive(productId);
    case PurchaseRuleType::NoRule:
    case PurchaseRuleType::Currency:
    case PurchaseRuleType::RewardedAd: break;
    }
    return _isPurchased;
}

// Once the toolkit is up, this is the opposite of GetPurchased for the four rules with outside
// state. Items under the other rules are never locked, even while they are not owned.
bool ItemData::IsLocked() const {
    if (!WexoToolKit::Instance().wasInitialized()) return SdkDependent();
    const std::string& productId = _purchaseRuleParams.productId;
    switch (_purchaseRuleParams.purchaseRuleType) {
    case PurchaseRuleType::Bright: return !ConsentApplied();
    case PurchaseRuleType::NonConsumable: return !StoreOwns(productId);
    case PurchaseRuleType::BattlePass: return !TierRewardsClaimed(_coilfrayTierRewards) || !SubscriptionActive(productId);
    case PurchaseRuleType::Subscription: return !SubscriptionActive(productId);
    case PurchaseRuleType::NoRule:
    case PurchaseRuleType::Currency:
    case PurchaseRuleType::RewardedAd: break;
    }
    return false;
}

bool ItemData::CanPurchase() const {
    if (GetPurchased()) return false;
    // Only the Currency rule goes on to ask the processor; without a processor the answer is no.
    if (_purchaseRuleParams.purchaseRuleType != PurchaseRuleType::Currency) return false;
    return _purchaseRule && _purchaseRule->CanPurchase();
}

void ItemData::SetPurchased(bool purchased, bool save) {
    _isPurchased = purchased;
    if (save) ShopSaver::TrySetValueByHash(*this);
}

void ItemData::SetEquip(bool equipped, bool save) {
    _isEquipped = equipped;
    // The flag is set before this call because EquipItem writes the whole category, this item
    // included. EquipItem clears the other items with save off, so those calls stop here and do
    // not recurse.
    if (equipped && save && ShopData::Instance()) ShopData::Instance()->EquipItem(*this);
}

void ItemData::SetAlreadyPayed(int count, bool save) {
    _alreadyPayed = count;
    if (save) ShopSaver::TrySetValueByHash(*this);
}

void ItemData::AddAlreadyPayed(int count, bool save) {
    // Summed wide and brought back into range: a count near INT_MAX must not wrap negative.
    _alreadyPayed = static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(_alreadyPayed) + count, 0,
                                                              std::numeric_limits<int>::max()));
    // With a price of 3 and 2 already counted, adding 1 gives 3 and the item becomes purchased.
    // The early return keeps the item from being written twice.
    if (_alreadyPayed >= _purchaseRuleParams.price) {
        _isPurchased = true;
        ShopSaver::TrySetValueByHash(*this);
        return;
    }
    if (save) ShopSaver::TrySetValueByHash(*this);
}

void ItemData::SaveMyData() { ShopSaver::TrySetValueByHash(*this); }

void ItemData::InitializePurchaseRule(IPurchaseProcessor* processor) {
    // A null processor is accepted and makes CanPurchase false from then on.
    _purchaseRule = processor;
    if (processor) processor->Initialize(_purchaseRuleParams);
}

void ItemData::ApplySavedState(bool purchased, int alreadyPayed, bool equipped) {
    _isPurchased = purchased;
    _alreadyPayed = alreadyPayed;
    _isEquipped = equipped;
}

} // namespace game
