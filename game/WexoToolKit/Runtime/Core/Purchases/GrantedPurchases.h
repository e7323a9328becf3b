#pragma once

#include <functional>
#include <string>

namespace game {

// The store transactions whose items the game has granted, kept in the stored settings so that a
// transaction the store delivers again (its end was never confirmed: the run was killed, or it is
// restored) is not granted twice. Grant() writes the item and the record in one save of the stored
// settings, so a run killed at any point has either both or neither.
class GrantedPurchases {
public:
    static constexpr const char* KEY = "GrantedPurchases";
    // Older records are dropped past this many; a store delivers a transaction again only until its
    // end is confirmed, which happens right after the grant.
    static constexpr std::size_t LIMIT = 256;

    static bool Contains(const std::string& transactionId);
    // Runs `grant` and, when it answers that it granted the item, records the transaction: both are
    // saved together. An exception from `grant` is logged with the product id and counts as granted
    // (what it wrote before it threw is kept), so the item is never granted a second time.
    static bool Grant(const std::string& transactionId, const std::string& productId, const std::function<bool()>& grant);
};

} // namespace game
