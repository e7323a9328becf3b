#pragma once

#include "engine/di/DiContainer.h"
#include "engine/di/IDisposable.h"

namespace game {

// Ties an asset bound from its instance to the container that binds it: made (non-lazily) when
// the container resolves its non-lazy bindings, it calls the asset's Construct with injected
// arguments; the container's disposal calls the asset's Dispose. The asset itself is never freed.
template <typename TAsset>
class AssetLifetime : public engine::IDisposable {
public:
    explicit AssetLifetime(TAsset* asset) : _asset(asset) {}
    void Dispose() override {
        if (_asset) _asset->Dispose();
        _asset = nullptr;
    }

    // Binds `asset` as itself and its Contracts (one instance) and adds its lifetime binding.
    template <typename... Contracts>
    static void Bind(engine::DiContainer& container, TAsset* asset) {
        container.BindInterfacesAndSelfTo<TAsset, Contracts...>().FromInstance(asset);
        container.Bind<AssetLifetime<TAsset>>()
            .FromFactory([asset](engine::DiContainer& from) {
                from.Call(asset, &TAsset::Construct);
                return new AssetLifetime<TAsset>(asset);
            })
            .AsSingle()
            .NonLazy();
    }

private:
    TAsset* _asset = nullptr;
};

} // namespace game
