#pragma once

#include "engine/core/Component.h"
#include "engine/log/Log.h"
#include "engine/signals/Signal.h"

namespace game {

// Follows one variable asset while enabled: ValueChanged hears every new value from OnEnable to
// OnDisable. The asset is set before the component is first enabled; it outlives every scene.
template <typename TAsset, typename TValue>
class AssetVariableListener : public engine::Component {
public:
    // The variable followed; not owned (assets live for the whole run).
    TAsset* AssetVariable = nullptr;

protected:
    // Subscribes to the asset's value changes; without an asset it logs and listens to nothing.
    void OnEnable() override {
        if (!AssetVariable) {
            engine::Log::Warning("[AssetVariableListener] {} has no variable asset to follow", name());
            return;
        }
        _subscribed = AssetVariable;
        _token = AssetVariable->OnValueChanged.Subscribe([this](const TValue& value) { ValueChanged(value); });
    }
    // Unsubscribes from the asset it subscribed to (even if AssetVariable was replaced meanwhile).
    void OnDisable() override {
        if (_subscribed) _subscribed->OnValueChanged.Unsubscribe(_token);
        _subscribed = nullptr;
        _token = 0;
    }
    bool WantsUpdate() const override { return false; }

    // A new value of the asset, heard inside its assignment; does nothing here.
    virtual void ValueChanged(const TValue&) {}

private:
    TAsset* _subscribed = nullptr;
    engine::SubscriptionToken _token = 0;
};

} // namespace game
