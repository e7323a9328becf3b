#pragma once

#include "engine/assets/Resources.h"

#include <memory>
#include <string>

namespace game {

// Gives a configuration asset type one shared instance: the resource named after the type when
// there is one, else a new empty instance kept in memory. T names itself with a static
// constexpr `AssetTypeName`.
template <typename T>
class SingletonAsset {
public:
    static inline const std::string FileAssetPath = T::AssetTypeName;
    static inline const std::string DirectoryAssetsPath = "Resources";
    static inline const std::string FileAssetFullPath = DirectoryAssetsPath + "/" + FileAssetPath + ".json";

    static T* Instance() {
        if (!_instance) _instance = engine::Resources::Load<T>(FileAssetPath);
        if (!_instance) {
            _owned = std::make_unique<T>();
            _instance = _owned.get();
        }
        return _instance;
    }

private:
    friend struct SingletonAssetTestAccess;

    static inline T* _instance = nullptr;
    static inline std::unique_ptr<T> _owned;
};

} // namespace game
