#pragma once

namespace game {

// Places kept for the partner platform's own subscription service; nothing is connected to them.
class ZelkinSubscription {};
class OmniShimZelkinSubscription {};

} // namespace game
