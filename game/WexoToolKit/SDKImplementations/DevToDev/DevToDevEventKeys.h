#pragma once

namespace game {

// The product-analytics service's event keys; that service's events are not sent in this edition,
// so it holds none.
struct DevToDevEventKeys {};

} // namespace game
