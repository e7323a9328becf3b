#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/ProductData.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/ISubscription.h"

#include "engine/core/Object.h"

#include <optional>

namespace game {

class SubscriptionView;

// The offers of this edition: each offer is a new screen made from the template, kept across scene
// loads, whose close and continue run the manager's actions. Only the screen made last is kept.
class UniversalSubscription : public ISubscription {
public:
    void ShowSubscription(std::function<void()> windowClosed, std::function<void()> onContinue,
                          const engine::PrefabReference& subscriptionView) override;
    // Closes the screen made last, when it is still there.
    void CloseView() override;
    void EnablePremium() override {}
    void DisablePremium() override {}
    // Makes the screen and wires its outcomes. A template that cannot be made, or whose root has no
    // SubscriptionView, is reported and counts as closed at once, so the offer queue goes on.
    virtual void CreateView(std::function<void()> windowClosed, std::function<void()> onContinue, const engine::PrefabReference& subscriptionView);
    // A failed purchase: the screen becomes usable again.
    virtual void OnFailure(const std::optional<ProductData>& product);
    // A purchase went through: the screen closes.
    virtual void OnSuccess(const std::optional<ProductData>& product);

    SubscriptionView* View() const { return _view.Get(); }

protected:
    engine::Ref<SubscriptionView> _view;
};

} // namespace game
