#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"

namespace game {

class AssetState;
class Currency;
class ModuleSearcher;
class ServiceSearcher;
class ShopData;

// What the "Bootstrap" scene is made of: the boot type lists, the boot state, the shop model and the
// currency handed to the shop data saver.
class BootSceneConfig : public engine::Asset {
public:
    ServiceSearcher* serviceSearcher = nullptr;
    ModuleSearcher* moduleSearcher = nullptr;
    AssetState* bootState = nullptr;
    ShopData* shopData = nullptr;
    Currency* currency = nullptr;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
