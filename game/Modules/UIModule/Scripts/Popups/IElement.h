#pragma once

namespace game {

// The show and hide door of a popup.
class IElement {
public:
    virtual ~IElement() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace game
