/*
 * Turns a purchase event into a validation request for the attribution service. The event must
 * carry price, currency and receipt, and the receipt must unpack into purchase data and signature;
 * if either check fails, one error is logged and nothing is sent. Both purchase trackers share
 * this path.
 */
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerPurchaseReport.h"

#include "game/WexoToolKit/Runtime/Core/Analytics/DesignEvent.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"

#include "sdk/AttributionSandbox.h"

#include "engine/assets/JsonText.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace game {

namespace {

// The two strings taken from the inner JSON, handed on exactly as read.
struct PurchaseReceipt {
    std::string purchaseData;
    std::string signature;
};

// The store receipt is JSON whose "Payload" is JSON text again, holding "json" and "signature".
std::optional<PurchaseReceipt> ReadReceipt(const std::string& receipt) {
    const nlohmann::json outer = engine::JsonText::Parse(receipt);
    // The key is checked before it is read because indexing a const JSON object with a missing key
    // is undefined.
    if (!outer.is_object() || !outer.contains("Payload") || !outer["Payload"].is_string()) return std::nullopt;
    const nlohmann::json payload = engine::JsonText::Parse(outer["Payload"].get<std::string>());
    if (!payload.is_object() || !payload.contains("json") || !payload.contains("signature")) return std::nullopt;
    // Reading a non-string value as a string would throw, so another type counts as an unreadable
    // receipt.
    if (!payload["json"].is_string() || !payload["signature"].is_string()) return std::nullopt;
    return PurchaseReceipt{payload["json"].get<std::string>(), payload["signature"].get<std::string>()};
}

} // namespace

void ReportAppsFlyerPurchase(const DesignEvent& designEvent, const char* owner) {
    // A null pointer means the value is missing; a value that is present but empty passes this
    // check.
    const std::string* price = designEvent.Values().Find("price");
    const std::string* currency = designEvent.Values().Find("currency");
    const std::string* receipt = designEvent.Values().Find("purchase_receipt");
    if (!price || !currency || !receipt) {
        engine::Log::Error("[{}] {} lacks its price, currency or receipt; the purchase is not reported", owner, designEvent.EventName());
        return;
    }
    const std::optional<PurchaseReceipt> read = ReadReceipt(*receipt);
    if (!read) {
        engine::Log::Error("[{}] The receipt of {} has no payload; the purchase is not reported", owner, designEvent.Value("inapp_id"));
        return;
    }
    // Works on a copy because the event is const: "4,99" is sent as "4.99", while "4.99" stays as
    // it is.
    std::string pointPrice = *price;
    std::replace(pointPrice.begin(), pointPrice.end(), ',', '.');
    sdk::AttributionSandbox::Instance().ValidateAndSendInAppPurchase(SDKSettings::Instance().GetKey("GP_Public_Key"), read->signature,
                                                                    read->purchaseData, pointPrice, *currency);
}

} // namespace game
