#pragma once

#include "game/WexoToolKit/Runtime/Core/Subscriptions/ISubscription.h"

namespace game {

// The start-up placeholder: an offer window reports itself closed at once; the player never goes on.
class NoInternetSubscription : public ISubscription {
public:
    void ShowSubscription(std::function<void()> windowClosed, std::function<void()> onContinue, const engine::PrefabReference& view) override;
    void CloseView() override;
    void EnablePremium() override;
    void DisablePremium() override;
};

// The offers installed when subscriptions are switched off: closed, then continued, at once.
class DummySubscription : public ISubscription {
public:
    void ShowSubscription(std::function<void()> windowClosed, std::function<void()> onContinue, const engine::PrefabReference&) override {
        if (windowClosed) windowClosed();
        if (onContinue) onContinue();
    }
    void CloseView() override {}
    void EnablePremium() override {}
    void DisablePremium() override {}
};

} // namespace game
