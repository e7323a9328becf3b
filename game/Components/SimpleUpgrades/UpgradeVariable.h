#pragma once

#include "game/Components/AssetExtensions/JsonAssetVariable.h"
#include "game/Components/SimpleUpgrades/ProgressionSettings.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace game {

class Currency;

// The saved level of one upgrade.
struct UpgradeData {
    int level = 1;
};

void to_json(nlohmann::json& json, const UpgradeData& data);
void from_json(const nlohmann::json& json, UpgradeData& data);

// One levelled improvement bought in the lobby (eating reach, speed, starting level): its level is
// stored as indented JSON {"level": n} under the asset's key (when "saved"); its price and its value
// follow two progressions of the level. Fields: "currency" ({"$ref"}), "icon" (image name),
// "appellation", "priceSettings", "valueSettings", "useAdsWhenNotEnoughCurrency", "adId".
class UpgradeVariable : public JsonAssetVariable<UpgradeData> {
public:
    void Deserialize(const engine::AssetReader& reader) override;
    // Level 1.
    std::shared_ptr<UpgradeData> CreateDefaultValue() const override;

    // The stored level (1 before anything is stored).
    int Level() const { return Value() ? Value()->level : 1; }
    // The price progression at the stored level, rounded half to even (12.5 costs 12).
    int GetCurrentPrice() const;
    // The currency's coins cover GetCurrentPrice; false without a currency.
    bool HasEnoughCurrency() const;
    // The value progression at the stored level, as the gameplay reads it.
    float GetCurrentValue() const;
    float CalculateValueAtLevel(int level) const { return valueSettings.CalculateValueAtLevel(level); }
    float CalculatePriceForLevel(int level) const { return priceSettings.CalculateValueAtLevel(level); }
    // Raises the level by one (stored, listeners told). Paid with the currency, the price shown
    // before the raise is then taken from it (place: adId); paid with an ad, nothing more.
    void Upgrade(bool useAds);

    const std::string& Icon() const { return icon; }
    game::Currency* Currency() const { return currency; }
    const std::string& Appellation() const { return appellation; }
    const std::string& AdId() const { return adId; }
    bool UseAdsWhenNotEnoughCurrency() const { return useAdsWhenNotEnoughCurrency; }
    const ProgressionSettings& PriceSettings() const { return priceSettings; }
    const ProgressionSettings& ValueSettings() const { return valueSettings; }

private:
    game::Currency* currency = nullptr;
    std::string icon;
    std::string appellation;
    ProgressionSettings priceSettings;
    ProgressionSettings valueSettings;
    bool useAdsWhenNotEnoughCurrency = false;
    std::string adId;
};

} // namespace game
