/*
 * Keeps the dates as text and parses them afresh on each query, so a direct change to either
 * string takes effect at once.
 */
#include "game/WexoToolKit/SDKImplementations/SubscriptionRecords/SubscriptionProductData.h"

namespace game {

LocalDateTime SubscriptionProductData::PurchasedDateTime() const {
    return LocalDateTime::ParseExact(PurchasedDateString).value_or(LocalDateTime::MinValue());
}

LocalDateTime SubscriptionProductData::ExpirationDateTime() const {
    return LocalDateTime::ParseExact(ExpirationDateString).value_or(LocalDateTime::MinValue());
}

bool SubscriptionProductData::IsExpired() const {
    const std::optional<LocalDateTime> expiry = LocalDateTime::ParseExact(ExpirationDateString);
    // An expiry equal to the current second already counts as expired: 12:00:00 is over at
    // 12:00:00.
    return !expiry || *expiry <= LocalDateTime::Now();
}

void SubscriptionProductData::Purchase(const LocalDateTime& expiry) {
    PurchasedDateString = LocalDateTime::Now().Format();
    // Format writes the pattern ParseExact reads, so the stored expiry can be read back.
    ExpirationDateString = expiry.Format();
}

void SubscriptionProductData::Reset() {
    PurchasedDateString.clear();
    ExpirationDateString.clear();
}

} // namespace game
