#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/ProductData.h"

#include "engine/assets/Asset.h"

#include <vector>

namespace game {

// The store products the app sells (resource "ToolkitDataFiles/ProductDataCatalog"), in order.
class ProductDataCatalog : public engine::Asset {
public:
    std::vector<ProductData> Products;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
