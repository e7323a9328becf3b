/*
 * Computes prices and values from an upgrade's level, searches the other way for a level, and
 * carries out the purchase. UpgradeVariable passes a level to one of its ProgressionSettings,
 * which picks the formula in UpgradeHelper. The helper's walks over several levels come back
 * through CalculatePriceForLevel, so both progression types work there without a case of their
 * own.
 */
#include "game/Components/SimpleUpgrades/UpgradeVariable.h"

#include "game/Components/SimpleUpgrades/UpgradeHelper.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/assets/AssetReader.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace game {

void to_json(nlohmann::json& json, const UpgradeData& data) { json = nlohmann::json{{"level", data.level}}; }

void from_json(const nlohmann::json& json, UpgradeData& data) {
    // Reset first, so that JSON without "level" gives the default level 1 and not what data held
    // before.
    data = UpgradeData{};
    if (json.contains("level")) json.at("level").get_to(data.level);
}

float ProgressionSettings::CalculateValueAtLevel(int level) const {
    switch (progressionType) {
    case game::ProgressionType::Arithmetic: return UpgradeHelper::CalculateArithmeticValue(baseValue, factor, level);
    case game::ProgressionType::Geometric: return UpgradeHelper::CalculateGeometricValue(baseValue, factor, level);
    }
    // Reached only with a value outside the two named types; it keeps the rule that level 0 or
    // below gives 0.
    return level <= 0 ? 0.0f : baseValue;
}

void UpgradeVariable::Deserialize(const engine::AssetReader& reader) {
    JsonAssetVariable<UpgradeData>::Deserialize(reader);
    reader.ReadRef("currency", currency);
    reader.Read("icon", icon);
    reader.Read("appellation", appellation);
    reader.Read("priceSettings", priceSettings);
    reader.Read("valueSettings", valueSettings);
    reader.Read("useAdsWhenNotEnoughCurrency", useAdsWhenNotEnoughCurrency);
    reader.Read("adId", adId);
}

std::shared_ptr<UpgradeData> UpgradeVariable::CreateDefaultValue() const { return std::make_shared<UpgradeData>(); }

int UpgradeVariable::GetCurrentPrice() const { return engine::Mathf::RoundToInt(CalculatePriceForLevel(Level())); }

bool UpgradeVariable::HasEnoughCurrency() const { return currency && currency->HasEnoughAmount(GetCurrentPrice()); }

float UpgradeVariable::GetCurrentValue() const { return CalculateValueAtLevel(Level()); }

void UpgradeVariable::Upgrade(bool useAds) {
    // Read before SetValue, because the price depends on the stored level: arithmetic with base 10
    // and factor 5 costs 15 at level 2, but 20 once level 3 is stored. Whether the currency covers
    // it is for the caller to check beforehand.
    const int price = GetCurrentPrice();
    auto next = std::make_shared<UpgradeData>();
    next->level = Level() + 1;
    SetValue(std::move(next));
    if (useAds || !currency) return;
    currency->AddToValue(-price, FxEnum::None, std::nullopt, adId);
}

float UpgradeHelper::CalculateArithmeticValue(float baseValue, float factor, int level) {
    if (level <= 0) return 0.0f;
    return baseValue + factor * static_cast<float>(level - 1);
}

float UpgradeHelper::CalculateGeometricValue(float baseValue, float factor, int level) {
    if (level <= 0) return 0.0f;
    return baseValue * std::pow(factor, static_cast<float>(level - 1));
}

int UpgradeHelper::CalculateLevelForArithmeticValue(float baseValue, float factor, float targetValue) {
    if (factor == 0.0f || targetValue < baseValue) return 1;
    // Rounding up finds the first level that reaches the target: base 10, factor 5, target 22
    // gives 12 / 5 = 2.4, rounded up to 3, plus 1 = level 4, worth 25, while level 3 is worth only
    // 20.
    return static_cast<int>(std::ceil((targetValue - baseValue) / factor)) + 1;
}

int UpgradeHelper::CalculateLevelForGeometricValue(float baseValue, float factor, float targetValue) {
    if (factor <= 1.0f || targetValue < baseValue) return 1;
    // Solves base × factor^(level - 1) = target for the exponent: base 10, factor 2, target 50
    // gives about 2.32, and adding 1 and rounding up gives level 4, worth 80.
    const double exponent = std::log(static_cast<double>(targetValue / baseValue)) / std::log(static_cast<double>(factor));
    // Narrowing to float before rounding up drops the tiny error of the logarithms; a quotient a
    // hair above 3 would otherwise end one level too high.
    return static_cast<int>(std::ceil(static_cast<float>(exponent) + 1.0f));
}

int UpgradeHelper::CalculateLevelForTargetValue(const ProgressionSettings* settings, float targetValue) {
    if (!settings) return 1;
    switch (settings->ProgressionType()) {
    case game::ProgressionType::Arithmetic: return CalculateLevelForArithmeticValue(settings->BaseValue(), settings->Factor(), targetValue);
    case game::ProgressionType::Geometric: return CalculateLevelForGeometricValue(settings->BaseValue(), settings->Factor(), targetValue);
    }
    return 1;
}

float UpgradeHelper::CalculateTotalUpgradeCost(const UpgradeVariable* upgrade, int targetLevel) {
    if (!upgrade || upgrade->Level() >= targetLevel) return 0.0f;
    float total = 0.0f;
    // From level 1 to target 3 with base 10 and factor 5, arithmetic, this adds 15 and 20, so 35.
    for (int level = upgrade->Level() + 1; level <= targetLevel; ++level) total += upgrade->CalculatePriceForLevel(level);
    return total;
}

int UpgradeHelper::GetMaxAffordableLevel(const UpgradeVariable* upgrade, int availableAmount) {
    if (!upgrade) return 0;
    int level = upgrade->Level();
    float left = static_cast<float>(availableAmount);
    // A price of 0 or less would never end the walk; such a progression is refused at the level held.
    while (true) {
        const float next = upgrade->CalculatePriceForLevel(level + 1);
        // An amount equal to the price still pays for the level. With the same 15, 20, 25 ahead of
        // level 1, an amount of 40 leaves 25, then 5, and the walk stops at level 3.
        if (next <= 0.0f || next > left) break;
        left -= next;
        ++level;
    }
    return level;
}

} // namespace game
