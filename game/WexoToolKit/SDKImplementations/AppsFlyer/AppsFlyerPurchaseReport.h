#pragma once

namespace game {

class DesignEvent;

// Hands the purchase of `designEvent` ("price", "currency", "purchase_receipt") to the attribution
// service's purchase validation: the price with "," read as ".", the store's public key
// "GP_Public_Key", and the purchase data and signature taken from the receipt's "Payload". A receipt
// of another shape is logged and not reported: a purchase the player paid for must never fail over
// its analytics. `owner` names the tracker in the log line.
void ReportAppsFlyerPurchase(const DesignEvent& designEvent, const char* owner);

} // namespace game
