#pragma once

namespace game {

// A screen (or shop page) whose controls can be switched on and off for interaction as one.
class IChangeInteraction {
public:
    virtual ~IChangeInteraction() = default;
    virtual void SetInteraction(bool interactable) = 0;
};

// Declared beside the others; nothing implements or calls it.
class ISelectUiOnHide {
public:
    virtual ~ISelectUiOnHide() = default;
    virtual void SelectUiOnHide() = 0;
};

} // namespace game
