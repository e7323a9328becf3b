#pragma once

#include <functional>
#include <string>

namespace game {

// How a subscription offer is put on screen.
class ISubscription {
public:
    virtual ~ISubscription() = default;
    // Shows the offer in `view`; `windowClosed` runs when it closes, `onContinue` when the player goes on.
    virtual void ShowSubscription(std::function<void()> windowClosed, std::function<void()> onContinue, const std::string& view) = 0;
    virtual void CloseView() = 0;
    virtual void EnablePremium() = 0;
    virtual void DisablePremium() = 0;
};

} // namespace game
