#pragma once

#include "engine/assets/AssetCatalogue.h"
#include "engine/log/Log.h"

#include <functional>
#include <string>

namespace game {

// The one thin door to the asset catalogue: starts a load or an instantiation and hands the result
// to the callback when it completes (none when it failed), then logs a failed or never-run operation.
class AssetLoadService {
public:
    template <typename T>
    static void LoadAssetAsyncByPath(const std::string& path, std::function<void(T*)> onLoaded) {
        Complete(engine::AssetCatalogue::LoadAsync<T>(path), std::move(onLoaded));
    }

    template <typename T>
    static void LoadAssetAsyncByReference(const engine::AssetReference& reference, std::function<void(T*)> onLoaded) {
        Complete(engine::AssetCatalogue::LoadAsync<T>(reference), std::move(onLoaded));
    }

    template <typename T>
    static void LoadAssetAsyncByLabelReference(const std::string& label, std::function<void(T*)> onLoaded) {
        Complete(engine::AssetCatalogue::LoadByLabelAsync<T>(label), std::move(onLoaded));
    }

    static void InstantiateAsync(const engine::AssetReference& reference, std::function<void(engine::GameObject*)> onLoaded,
                                 engine::Transform* parent);

    // Releases an instance made by InstantiateAsync (the object is destroyed).
    static void Release(engine::GameObject* instance);

    // Releases an asset obtained by one of the loads.
    template <typename T>
    static void Release(T* asset) {
        engine::AssetCatalogue::Release(asset);
    }

private:
    template <typename T>
    static void Complete(const engine::AssetHandle<T>& handle, std::function<void(T*)> onLoaded) {
        handle.OnCompleted([onLoaded = std::move(onLoaded)](const engine::AssetHandle<T>& done) {
            if (onLoaded) onLoaded(done.Result());
            if (done.Status() != engine::AsyncOperationStatus::Succeeded) {
                engine::Log::Error("[AssetLoadService] {} {}", engine::StatusName(done.Status()), done.Error());
            }
        });
    }
};

} // namespace game
