/*
 * Resolves the factory once, then walks the list and gives every non-null product a processor for
 * its own rule.
 */
#include "game/Components/PurchaseableEntities/PurchaseableProductsInitializer.h"

#include "game/Components/AbstractFactory/Core/IAbstractFactory.h"
#include "game/Components/PurchaseableEntities/BasePurchasable.h"

#include "engine/assets/AssetReader.h"
#include "engine/di/DiContainer.h"

namespace game {

void PurchaseableProductsInitializer::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("purchaseableProducts", purchaseableProducts);
}

void PurchaseableProductsInitializer::Initialize(engine::DiContainer& container) {
    auto* factory = container.Resolve<IAbstractFactory<IPurchaseProcessor, PurchaseRuleType>>();
    for (BasePurchasable* product : purchaseableProducts) {
        if (!product) continue;
        // Create runs per product, so under transient bindings two products with the same rule get
        // separate processors. Initialize is called even when the processor is null.
        product->Initialize(factory ? factory->Create(product->RuleParams().purchaseRuleType) : nullptr);
    }
}

} // namespace game
