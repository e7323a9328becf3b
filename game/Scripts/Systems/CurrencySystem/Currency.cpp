#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "game/WexoToolKit/Runtime/Core/AnalyticsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"
#include "engine/storage/StoredSettings.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace game {

namespace {

// A 64-bit sum cannot wrap; the result is brought back into the range a count may hold.
int ClampedCount(std::int64_t count) { return static_cast<int>(std::clamp<std::int64_t>(count, 0, Currency::MAX_COINS)); }

} // namespace

void Currency::AddToValue(int coins, FxEnum effect, std::optional<PositionData> positionData, const std::string& source) {
    CurrencyFX = effect;
    AddToValue(coins, std::move(positionData));
    SendCurrencyEvent(coins, source);
}

void Currency::AddToValue(int coins, std::optional<PositionData> positionData) {
    CurrencyData copy = Value();
    copy.Coins = ClampedCount(static_cast<std::int64_t>(copy.Coins) + coins);
    if (!positionData) {
        positionData = PositionData(_effectFromTransform.Get(), _effectToTransform.Get());
        copy.soundClipType = soundClipType;
    }
    copy.PositionData = std::move(positionData);
    SetValue(std::move(copy));
}

void Currency::SendCurrencyEvent(int coins, const std::string& source) const {
    // The toolkit object is made on first use, so only its analytics manager can be missing.
    AnalyticsManager* analytics = WexoToolKit::Instance().analyticsManager();
    if (!analytics) {
        engine::Log::Warning("AnalyticsManager is null, skipping analytics");
        return;
    }
    CurrencyAnalyticsData data;
    data.CurrencyName = name();
    // |INT_MIN| does not fit an int; the report saturates like the count does.
    data.CurrencyChangeValue = static_cast<int>(std::min<std::int64_t>(std::llabs(static_cast<std::int64_t>(coins)), MAX_COINS));
    data.Place = source;
    data.CurrencyInitialAmount = PreviousValue().Coins;
    data.TransactionType = coins <= 0 ? CurrencyTransactionType::Outcome : CurrencyTransactionType::Income;
    if (isHardCurrency) {
        analytics->SendHardCurrencyTransition(data);
    } else {
        analytics->SendSoftCurrencyTransition(data);
    }
}

void Currency::Deserialize(const engine::AssetReader& reader) {
    Variable::Deserialize(reader);
    reader.Read("CurrencySprite", CurrencySprite);
    reader.Read("isHardCurrency", isHardCurrency);
    reader.Read("simpleFx", simpleFx);
    reader.Read("attractorFx", attractorFx);
    reader.Read("soundClipType", soundClipType);
}

void Currency::Save() {
    engine::StoredSettings::SetInt(key(), Value().Coins);
    Variable::Save();
}

void Currency::Load() {
    const int stored = engine::StoredSettings::GetInt(key(), Value().Coins);
    // A count edited below zero outside the game still reads as a valid amount.
    SetValue(CurrencyData(std::max(stored, 0), std::nullopt, SoundClipType::Botton));
    Variable::Load();
}

} // namespace game
