#pragma once

#include <any>

namespace game {

// Where the debug console's commands go.
class IDebugConsoleClickHandler {
public:
    virtual ~IDebugConsoleClickHandler() = default;
    virtual void RaiseLevelComplete() = 0;
    virtual void RaiseLevelFail() = 0;
    virtual void RaiseLoadNextLevel() = 0;
    // `level` is the value as the tester typed it.
    virtual void RaiseLoadLevel(const std::any& level) = 0;
    virtual void RaiseShowMediationDebugger() = 0;
};

} // namespace game
