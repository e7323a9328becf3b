#pragma once

#include "game/Components/PurchaseableEntities/IPurchaseProcessor.h"
#include "game/Components/PurchaseableEntities/PurchaseRuleParams.h"
#include "game/Scripts/Core/Shop/Skin.h"
#include "game/Scripts/Core/Shop/SubCategory.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/PrefabReference.h"

#include <string>

namespace game {

class CoilfrayTierRewards;

// One shop item: a skin, the rule by which it is acquired and the player's state for it.
class ItemData {
public:
    void Deserialize(const engine::AssetReader& reader);

    // Owned: by the rule's outside state once the toolkit has started, else the stored flag
    // (rules that need an outside service read as not owned before start-up).
    bool GetPurchased() const;
    bool IsLocked() const;
    bool CanPurchase() const;
    // The rule needs an outside service (consent, subscription or store).
    bool SdkDependent() const;

    void SetPurchased(bool purchased, bool save);
    // Equipping with save equips it in the shop model (the category's others are unequipped and
    // the category is written); unequipping writes nothing.
    void SetEquip(bool equipped, bool save);
    void SetAlreadyPayed(int count, bool save);
    // Counts rewarded ads; reaching the price marks the item purchased and writes it whatever `save` says.
    void AddAlreadyPayed(int count, bool save);
    void SaveMyData();
    void InitializePurchaseRule(IPurchaseProcessor* processor);

    Skin* ItemSkin() const { return _skin; }
    const std::string& Hash() const;
    SubCategory* GetSubCategory() const { return _subCategory; }
    const PurchaseRuleParams& GetPurchaseRuleParams() const { return _purchaseRuleParams; }
    // The battle-pass reward set whose claim grants the item (BattlePass rule only; null otherwise).
    game::CoilfrayTierRewards* CoilfrayTierRewards() const { return _coilfrayTierRewards; }
    int AlreadyPayed() const { return _alreadyPayed; }
    bool IsEquipped() const { return _isEquipped; }
    const std::string& Title() const { return title; }
    IPurchaseProcessor* PurchaseRule() const { return _purchaseRule; }
    const std::string& BonusTitle() const { return bonusTitle; }
    const std::string& BonusDescription() const { return bonusDescription; }
    const std::string& BonusValue() const { return bonusValue; }
    // The name of the item's icon in the sprite library (empty: none).
    const std::string& Image() const { return _image; }
    // The item's own cell template (unset: its sub-category's).
    const engine::PrefabReference& CustomShopItem() const { return customShopItem; }

    // The player's state as read from the shop file (no write).
    void ApplySavedState(bool purchased, int alreadyPayed, bool equipped);

    std::string title;
    std::string bonusTitle;
    std::string bonusDescription;
    std::string bonusValue;
    engine::PrefabReference customShopItem;

private:
    std::string _image;

    Skin* _skin = nullptr;
    SubCategory* _subCategory = nullptr;
    game::CoilfrayTierRewards* _coilfrayTierRewards = nullptr;
    PurchaseRuleParams _purchaseRuleParams;
    bool _isPurchased = false;
    int _alreadyPayed = 0;
    bool _isEquipped = false;
    IPurchaseProcessor* _purchaseRule = nullptr;
};

} // namespace game
