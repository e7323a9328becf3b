#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/PurchaseUtils.h"
#include "game/WexoToolKit/Runtime/Data/ProductDataCatalog.h"
#include "game/WexoToolKit/Runtime/Data/SubscriptionCatalog.h"

#include "sdk/StoreSandbox.h"

#include "engine/assets/AssetRegistry.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace testsupport {

// The store takes the payment and the process dies at once, before the game hears of it: a run
// killed between payment and grant.
inline void KillTheRunRightAfterPayment() {
    sdk::StoreSandbox::Options().afterPayment = [](const sdk::StoreProduct&) {
        ::kill(::getpid(), SIGKILL);
        return true;
    };
}

// Adds a product to this run's product catalogue (before the toolkit starts), optionally with a
// receipt from an earlier run, so the sandbox store sells it and answers for it. A test with its
// own assets folder gets empty catalogues written there first.
inline void EnsureCataloguesExist() {
    const std::pair<const char*, const char*> files[] = {
        {game::PurchaseUtils::IAP_CATALOG_PATH, R"({"$type": "ProductDataCatalog", "Products": []})"},
        {game::PurchaseUtils::SUBSCRIPTION_CATALOG_PATH, R"({"$type": "SubscriptionCatalog", "Subscriptions": []})"}};
    for (const auto& [path, text] : files) {
        const std::filesystem::path file = engine::AssetRegistry::Root() / "Resources" / (std::string(path) + ".json");
        if (std::filesystem::exists(file)) continue;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
}

inline void SellInSandbox(const std::string& productId, game::ProductType type, bool ownedEarlier = false) {
    EnsureCataloguesExist();
    game::ProductDataCatalog* catalog = game::PurchaseUtils::Catalog();
    ASSERT_NE(catalog, nullptr);
    catalog->Products.emplace_back(productId, type);
    if (ownedEarlier) sdk::StoreSandbox::GrantReceipt(productId);
}

// Adds a subscription to this run's subscription catalogue (before the toolkit starts): the game
// names it `id`, the store sells it as `sku`, optionally with a receipt from an earlier run.
inline void SellSubscriptionInSandbox(const std::string& id, const std::string& sku, bool ownedEarlier = false) {
    EnsureCataloguesExist();
    game::SubscriptionCatalog* catalog = game::PurchaseUtils::SubscriptionCatalog();
    ASSERT_NE(catalog, nullptr);
    game::SubscriptionData entry;
    entry.Id = id;
    entry.Sku = sku;
    catalog->Subscriptions.push_back(entry);
    if (ownedEarlier) sdk::StoreSandbox::GrantReceipt(sku);
}

} // namespace testsupport
