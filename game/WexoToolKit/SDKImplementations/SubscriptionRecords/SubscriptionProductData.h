#pragma once

#include "game/WexoToolKit/SDKImplementations/SubscriptionRecords/LocalDateTime.h"

#include <string>

namespace game {

// A subscription's purchase and expiry dates as local times in "yyyy-MM-dd HH:mm:ss"; empty texts
// mean none. An expiry that does not read exactly in that pattern counts as expired.
class SubscriptionProductData {
public:
    static constexpr const char* ACCURATE_DATE_FORMAT = "yyyy-MM-dd HH:mm:ss";

    // The parsed dates, or the minimum date when the text does not read.
    LocalDateTime PurchasedDateTime() const;
    LocalDateTime ExpirationDateTime() const;
    bool Purchased() const { return !PurchasedDateString.empty(); }
    bool Expired() const { return IsExpired(); }
    // Expired when the expiry does not read, or is at or before now.
    bool IsExpired() const;

    // Purchased now, expiring at `expiry`.
    void Purchase(const LocalDateTime& expiry);
    // Forgets both dates.
    void Reset();

    std::string PurchasedDateString;
    std::string ExpirationDateString;
};

} // namespace game
