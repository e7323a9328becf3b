#pragma once

namespace game {

// The other store's fallback when its purchase client is missing; empty in this edition.
class AmazonPurchaseFallback {};

} // namespace game
