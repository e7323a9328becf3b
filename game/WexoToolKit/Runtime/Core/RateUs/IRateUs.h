#pragma once

namespace game {

// The platform's own review request.
class IRateUs {
public:
    virtual ~IRateUs() = default;
    virtual void ShowRateUS() = 0;
};

} // namespace game
