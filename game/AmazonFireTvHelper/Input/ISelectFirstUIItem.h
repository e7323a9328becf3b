#pragma once

namespace game {

// A screen or popup that can put the remote's selection on its first control.
class ISelectFirstUIItem {
public:
    virtual ~ISelectFirstUIItem() = default;
    virtual void SelectFirstUIItem() = 0;
};

} // namespace game
