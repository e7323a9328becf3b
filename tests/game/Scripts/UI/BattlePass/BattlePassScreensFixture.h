/*
 * Loads the battle-pass config and pass, connects them to a claimer that really pays, and builds
 * screens with their dependencies injected. SetUp constructs the pass and binds it in the
 * container before a derived fixture calls BuildPass, because injection looks it up there. The
 * pass, its points and its tiers are loaded assets, held by plain pointers and not owned here.
 * TearDown disposes the pass while the claimer and the purchase rule still exist.
 */
#pragma once

#include "../ScreenUnitFixture.h"

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"

#include "game/Components/BattlePass/IRewardClaimer.h"
#include "game/Components/BattlePass/PassComponent.h"
#include "game/Components/BattlePass/PassTrackConfig.h"
#include "game/support/OwnedPurchaseRule.h"
#include "game/Components/BattlePass/TiersCollection.h"
#include "game/Components/Rewards/CurrencyRewardData.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/BattlePass/BattlePassScreensConfig.h"
#include "game/Scripts/UI/BattlePass/BattlePassScreensSetup.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/World.h"

#include <vector>

namespace screenstest {

// Pays a claimed currency reward straight into its currency.
class PayingClaimer : public game::IRewardClaimer {
public:
    void ClaimReward(const game::BaseRewardData* rewardData) override {
        // Other reward types, or a currency reward without a currency, pay nothing but still count
        // as a claim.
        if (const auto* currency = dynamic_cast<const game::CurrencyRewardData*>(rewardData); currency && currency->Currency) {
            currency->Currency->AddToValue(currency->Amount, std::nullopt);
        }
        ++claims;
    }
    int claims = 0;
};

// The battle-pass screens over the shipped pass, on the game's states.
class BattlePassScreensFixture : public ScreenUnitFixture {
protected:
    void SetUp() override {
        ScreenUnitFixture::SetUp();
        passConfig = engine::AssetRegistry::Load<game::BattlePassScreensConfig>(game::BattlePassScreensConfig::PATH);
        ASSERT_NE(passConfig, nullptr);
        pass = engine::AssetRegistry::Load<game::PassComponent>("Components/BattlePass/PassComponent");
        ASSERT_NE(pass, nullptr);
        pass->Construct({&claimer});
        points = pass->passProgressVariable;
        tiers = pass->tiersCollection;
        // The free track is owned; the paid one has no purchase rule, so buying it fails.
        tiers->tracks[0]->Initialize(&ownedRule);
        container.Bind<game::IPassComponent>().To<game::PassComponent>().FromInstance(pass);
    }

    void TearDown() override {
        pass->Dispose();
        ScreenUnitFixture::TearDown();
    }

    template <typename T>
    T* BuildPass(T* (*build)(const game::BattlePassScreensConfig&)) {
        T* built = nullptr;
        {
            // The scope covers both building and injecting, and ends before the first Step, so the
            // screen has its dependencies when the engine first runs it.
            engine::World::ConstructionScope scope;
            built = build(*passConfig);
            container.InjectGameObject(built->gameObject());
        }
        Step();
        return built;
    }

    // Currencies take a difference, not a new value: going from 37 to 0 adds -37, and setting the
    // present value adds 0.
    void SetPoints(int value) { points->AddToValue(value - points->Value().Coins, std::nullopt); }

    game::BattlePassScreensConfig* passConfig = nullptr;
    game::PassComponent* pass = nullptr;
    game::Currency* points = nullptr;
    game::TiersCollection* tiers = nullptr;
    PayingClaimer claimer;
    testsupport::OwnedPurchaseRule ownedRule;
};

} // namespace screenstest
