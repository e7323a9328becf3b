#pragma once

namespace game {

// Marks the payload records of the params popups.
class IPopupParam {
public:
    virtual ~IPopupParam() = default;
};

} // namespace game
