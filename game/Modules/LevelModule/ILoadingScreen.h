#pragma once

#include "game/Scripts/Infrastructure/IService.h"

#include <functional>

namespace game {

// The screen that hides scene switches.
class ILoadingScreen : public IService {
public:
    // Closes the screen; `onShown` runs when it is fully closed.
    virtual void ShowLoading(std::function<void()> onShown) = 0;
    // Opens the screen; `onHidden` runs when it is fully open.
    virtual void HideLoading(std::function<void()> onHidden) = 0;
    // The progress of the running load, 0 to 1.
    virtual void ProgressChanged(float progress) = 0;
};

} // namespace game
