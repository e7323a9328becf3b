/*
 * Checks that a paid item is granted once and no more, whatever interrupts the purchase. Grants
 * are counters in the stored settings, so they survive a restart, while the sandbox store keeps
 * its unfinished transactions on disk. A test buys in one run, compares the counter, then starts
 * two further runs on the same data folder in which nothing is bought. Any grant there has to come
 * from a transaction the store still held, and a second one would show as 2. The kill tests do the
 * buying in a forked child, so that a real SIGKILL can end it.
 */
#include "game/WexoToolKit/ToolkitTestFixture.h"

#include "game/support/StoreSandboxSupport.h"

#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/SubscriptionBoughtEventArgs.h"

#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/ReceiptValidator.h"

#include "sdk/StoreSandbox.h"
#include "sdk/StoreSandboxSigner.h"

#include "engine/storage/DataFolder.h"
#include "engine/storage/StoredSettings.h"
#include "engine/support/StoredSettingsTestAccess.h"

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace game::testing {
namespace {

constexpr const char* GEMS = "gems";
constexpr const char* BUNDLE = "bundle";
// A subscription has two names: the id the game uses ("vip") and the product the store sells
// ("vip_week"). Calls to the subscription manager take the id, calls about store ownership take
// the product.
constexpr const char* VIP_ID = "vip";
constexpr const char* VIP_SKU = "vip_week";
// What the game has granted, kept where the game keeps currencies.
constexpr const char* GEMS_GRANTED = "test_gems_granted";
constexpr const char* VIP_BONUS = "test_vip_bonus";
constexpr const char* BUNDLE_GRANTED = "test_bundle_granted";

// Adds one instead of setting a flag, so a double grant shows as 2 and does not hide behind an
// unchanged 1.
void Add(const char* key) { engine::StoredSettings::SetInt(key, engine::StoredSettings::GetInt(key) + 1); }
int Granted(const char* key) { return engine::StoredSettings::GetInt(key); }

// The toolkit on the sandbox store, with the game's two kinds of grant as the game wires them: a
// consumable granted by the caller's success action (and, for a purchase nobody waits for, by the
// grant the paid shop registers), and a subscription whose bonus comes from the bought event.
class PurchaseGrantTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        Sell();
    }

    void Sell() {
        testsupport::SellInSandbox(GEMS, ProductType::Consumable);
        testsupport::SellInSandbox(BUNDLE, ProductType::NonConsumable);
        testsupport::SellSubscriptionInSandbox(VIP_ID, VIP_SKU);
        // Leaves 0.3 seconds between the request and the payment, enough for a test to start a
        // second purchase in between.
        sdk::StoreSandbox::Options().purchaseDelayMs = 300;
    }

    // Starts the toolkit and puts the grants in place. With `registerGrants` false, a payment that
    // no caller is waiting for finds nobody to grant it and stays with the store.
    void Start(bool registerGrants = true) {
        // Subscribed before `Initilize`, so the handlers inside are set up as part of start-up
        // completing.
        Toolkit().Initialized.Subscribe([registerGrants] {
            WexoToolKit::Instance().subscriptionManager()->OnSubscriptionBought.Subscribe([](const SubscriptionBoughtEventArgs& args) {
                // Compares with the subscription id, not with the store's product name; `VIP_SKU`
                // would never match here.
                if (args.Id == VIP_ID) Add(VIP_BONUS);
            });
            // The bundle's grant is in place when start-up completes, as the game's paid shop is.
            if (registerGrants) WexoToolKit::Instance().PurchaseManager()->RegisterPurchaseGrant(BUNDLE, [](const ProductData&) { Add(BUNDLE_GRANTED); });
        });
        Toolkit().Initilize(nullptr).Forget();
        ASSERT_TRUE(StepUntil([&] { return Toolkit().wasInitialized(); }, 120));
        // Registered after start-up, unlike the bundle's grant, so both times of registration are
        // covered. Gems left over from an earlier run are paid once this grant exists.
        if (registerGrants) Purchases().RegisterPurchaseGrant(GEMS, [](const ProductData&) { Add(GEMS_GRANTED); });
        Step(2);
    }

    // A new run on the same data folder, the store keeping what it keeps on disk.
    void NextRun(bool registerGrants = true) {
        // The store is reset and its products are listed again before the toolkit starts. The
        // grant counters are not touched, which lets a test compare them across runs.
        sdk::StoreSandbox::Reset();
        sdk::StoreSandbox::Options().purchase = sdk::SandboxPurchaseOutcome::Success;
        Restart();
        Sell();
        Start(registerGrants);
    }

    PurchaseManager& Purchases() { return *Toolkit().PurchaseManager(); }

    // Buys gems with a success action that grants them itself. The grant registered in `Start`
    // raises the same counter, so a purchase served by both would count 2. `extra` runs after the
    // grant and the answer are recorded, so a throw from it cannot hide either of them.
    void BuyGems(std::function<void()> extra = nullptr) {
        Purchases().BuyProduct(
            GEMS,
            [this, extra](const std::optional<ProductData>&) {
                Add(GEMS_GRANTED);
                answers.push_back("success");
                if (extra) extra();
            },
            [this](const std::optional<ProductData>&) { answers.push_back("failure"); });
    }

    void BuyBundle() {
        Purchases().BuyProduct(
            BUNDLE,
            [this](const std::optional<ProductData>&) {
                Add(BUNDLE_GRANTED);
                answers.push_back("success");
            },
            [this](const std::optional<ProductData>&) { answers.push_back("failure"); });
    }

    void BuyVip() {
        // Neither action grants anything; the bonus comes from the bought event subscribed in
        // `Start`, so the caller's answer and the grant are checked separately.
        Toolkit().subscriptionManager()->BuySubscription([this](const auto&) { answers.push_back("success"); },
                                                         [this](const auto&) { answers.push_back("failure"); }, VIP_ID, "shop", "");
    }

    std::vector<std::string> answers;
};

// The ways a purchase can go. Each value changes the sandbox's options, the success action or the
// order of purchases in the test body below.
enum class Path { Success, Cancel, Failure, ThrowingHandler, KilledBeforeGrant, KilledAfterGrant, WrongProductReported, BadSignature };

// One row of the table: the path, which product takes it, and the grant count expected in the
// buying run and after each restart. `name` becomes part of the test's name, so it has to be
// unique and free of spaces.
struct PathCase {
    const char* name;
    Path path;
    bool subscription;
    const char* answer; // what the caller heard in the run of the purchase ("" for nothing)
    int grantedInRun;
    int grantedAfterRestart;
};

class StorePurchasePathTest : public PurchaseGrantTest, public ::testing::WithParamInterface<PathCase> {};

// Sets up the path, buys, checks the first run, then restarts twice. A row with 0 and 1 was paid
// but cut off before the grant, so the next run makes up for it; a row with 1 and 1 must not be
// granted again.
TEST_P(StorePurchasePathTest, GrantsEachPaidItemExactlyOnceAcrossRestarts) {
    const PathCase& c = GetParam();
    sdk::StoreSandboxOptions& options = sdk::StoreSandbox::Options();
    if (c.path == Path::Cancel) options.purchase = sdk::SandboxPurchaseOutcome::Cancel;
    if (c.path == Path::Failure) options.purchase = sdk::SandboxPurchaseOutcome::Failure;
    if (c.path == Path::BadSignature) options.forgeSignatures = true;
    const std::filesystem::path storeFile = engine::DataFolder::File(sdk::StoreSandbox::RECEIPTS_FILE);
    const std::filesystem::path paidState = storeFile.string() + ".paid";
    // Returning false stops the purchase once the payment is recorded: the caller hears nothing
    // and the counter stays at 0 until the next run.
    if (c.path == Path::KilledBeforeGrant) options.afterPayment = [](const sdk::StoreProduct&) { return false; };
    if (c.path == Path::KilledAfterGrant) {
        // The store's file as it was when the payment was recorded, put back after the grant: as if
        // the run had been killed before the store heard that the grant was done.
        options.afterPayment = [&](const sdk::StoreProduct&) {
            std::filesystem::copy_file(storeFile, paidState, std::filesystem::copy_options::overwrite_existing);
            return true;
        };
    }
    // In this path the gems grant must be absent in the first run. Otherwise the registered grant
    // could pay the gems at once, and the expected 0 in the run would not hold.
    const bool registerInRun = c.path != Path::WrongProductReported;
    Start(registerInRun);
    const char* granted = c.subscription ? VIP_BONUS : GEMS_GRANTED;

    if (c.subscription) {
        BuyVip();
    } else if (c.path == Path::ThrowingHandler) {
        // The throw comes after the gems are counted, so the purchase still answers "success" and
        // the restarts must not grant it a second time.
        BuyGems([] { throw std::runtime_error("the grant's sound failed"); });
    } else if (c.path == Path::WrongProductReported) {
        // The gems are paid while the player has moved on to buying the subscription.
        BuyGems();
        // Two steps of 0.1 seconds make 0.2, less than the store's 0.3 second delay, so the gems
        // are still unpaid when the second purchase begins.
        Step(2, 0.1f);
        BuyVip();
    } else {
        BuyGems();
    }
    // 40 steps of 0.05 seconds give 2 seconds, well past the payment delay even for a purchase
    // begun 0.2 seconds late.
    Step(40, 0.05f);
    // Two purchases were started here, so the row's single `answer` does not apply. Only the
    // subscription's caller hears anything, and the gems wait for the next run.
    if (c.path == Path::WrongProductReported) {
        EXPECT_EQ(answers, std::vector<std::string>{"success"}) << "the subscription's own report completes it";
        EXPECT_EQ(Granted(VIP_BONUS), 1);
    } else {
        EXPECT_EQ(answers, c.answer[0] ? std::vector<std::string>{c.answer} : std::vector<std::string>{});
    }
    EXPECT_EQ(Granted(granted), c.grantedInRun) << "in the run of the purchase";
    // Puts the paid but unfinished transaction back after the item has been granted. The next run
    // sees it again and has to recognise that the grant was already made, keeping the count at 1.
    if (c.path == Path::KilledAfterGrant) std::filesystem::copy_file(paidState, storeFile, std::filesystem::copy_options::overwrite_existing);
    if (c.path == Path::BadSignature) {
        EXPECT_TRUE(Contains(errorLines, "does not carry the store's signature; the purchase is refused"));
    }

    // The first restart makes up for a missing grant; the second shows that this was also recorded
    // and is not repeated.
    for (int run = 0; run < 2; ++run) {
        NextRun();
        EXPECT_EQ(Granted(granted), c.grantedAfterRestart) << "after restart " << run + 1;
        EXPECT_TRUE(sdk::StoreSandbox::UnfinishedTransactions().empty()) << "the store has forgotten every transaction";
    }
    // Both views have to agree after the restarts: the subscription manager asked by id and the
    // purchase manager asked by product.
    if (c.subscription && c.grantedAfterRestart) {
        EXPECT_TRUE(Toolkit().subscriptionManager()->IsSubscriptionActive(VIP_ID));
        EXPECT_TRUE(Purchases().SubscriptionIsActive(VIP_SKU));
    }
    if (c.path == Path::WrongProductReported) {
        EXPECT_EQ(Granted(VIP_BONUS), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, StorePurchasePathTest,
    ::testing::Values(PathCase{"Success", Path::Success, false, "success", 1, 1}, PathCase{"Cancel", Path::Cancel, false, "failure", 0, 0},
                      PathCase{"Failure", Path::Failure, false, "failure", 0, 0},
                      PathCase{"ThrowingHandler", Path::ThrowingHandler, false, "success", 1, 1},
                      PathCase{"KilledBeforeGrant", Path::KilledBeforeGrant, false, "", 0, 1},
                      PathCase{"KilledAfterGrant", Path::KilledAfterGrant, false, "success", 1, 1},
                      PathCase{"WrongProductReported", Path::WrongProductReported, false, "", 0, 1},
                      PathCase{"BadSignature", Path::BadSignature, false, "failure", 0, 0},
                      PathCase{"SubscriptionSuccess", Path::Success, true, "success", 1, 1},
                      PathCase{"SubscriptionCancel", Path::Cancel, true, "failure", 0, 0},
                      PathCase{"SubscriptionKilledBeforeGrant", Path::KilledBeforeGrant, true, "", 0, 1},
                      PathCase{"SubscriptionKilledAfterGrant", Path::KilledAfterGrant, true, "success", 1, 1},
                      PathCase{"SubscriptionBadSignature", Path::BadSignature, true, "failure", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Ties the key in the game's settings to the one the sandbox signs with. If they came apart,
// receipts signed by the sandbox would no longer check out against the shipped key.
TEST_F(PurchaseGrantTest, TheShippedKeyStoreHoldsTheStoresPublicKey) {
    EXPECT_EQ(SDKSettings::Instance().GetKey(ReceiptValidator::PUBLIC_KEY_NAME), sdk::StoreSandboxSigner::PublicKeyBase64());
}

// Varies the receipt and the signature one at a time around a valid pair, so each refusal has a
// single cause. The changed receipt keeps the original signature, which shows that the signature
// covers the receipt's content.
TEST_F(PurchaseGrantTest, OnlyTheStoresSignatureOfTheVeryReceiptChecksOut) {
    const std::string receipt = R"({"ProductId":"gems","TransactionID":"sandbox.1.1"})";
    const std::string signature = sdk::StoreSandboxSigner::Sign(receipt);
    const ReceiptValidator validator(sdk::StoreSandboxSigner::PublicKeyBase64());
    struct Case {
        const char* name;
        std::string receipt;
        std::string signature;
        bool valid;
    };
    const Case cases[] = {
        {"the store's signature", receipt, signature, true},
        {"a changed receipt", R"({"ProductId":"gems_big","TransactionID":"sandbox.1.1"})", signature, false},
        {"another key's signature", receipt, sdk::StoreSandboxSigner::SignWithForeignKey(receipt), false},
        {"no signature", receipt, "", false},
        {"a signature that is not base64", receipt, "not*base64!", false},
        {"no receipt", "", signature, false},
    };
    for (const Case& c : cases) EXPECT_EQ(validator.IsValid(c.receipt, c.signature), c.valid) << c.name;
    // With a key that cannot be used, even the pair accepted in the first case is refused, and the
    // reason is logged.
    const ReceiptValidator broken("c2FuZGJveC1zdG9yZS1wdWJsaWMta2V5");
    EXPECT_FALSE(broken.IsValid(receipt, signature)) << "a key store without a usable key accepts nothing";
    EXPECT_TRUE(Contains(errorLines, "[ReceiptValidator] The store's public key GP_Public_Key is missing or unreadable"));
}

TEST_F(PurchaseGrantTest, AReceiptSignedByAnotherKeyIsRefusedAndOwnsNothing) {
    sdk::StoreSandbox::Options().forgeSignatures = true;
    Start();
    BuyVip();
    Step(40, 0.05f);
    EXPECT_EQ(answers, std::vector<std::string>{"failure"});
    // The flag is stored under the product's own name. Comparing with 1 lets the flag be absent or
    // hold another value, as long as it does not say owned.
    EXPECT_NE(engine::StoredSettings::GetInt(VIP_SKU), 1) << "no ownership flag for a forged receipt";
}

// The game is killed with SIGKILL right after the store has taken the payment; the next run grants
// the item once (all of it: a non-consumable is owned and also pays what it grants) and the store
// forgets the transaction.
enum class Kind { Consumable, NonConsumable, Subscription };

class PurchaseKillTest : public PurchaseGrantTest, public ::testing::WithParamInterface<Kind> {};

// The child buys and is killed; the parent then plays the following runs on the same data folder.
// The toolkit is not started before the fork, so the parent begins its own runs without a
// half-finished purchase in memory.
TEST_P(PurchaseKillTest, AGameKilledRightAfterPaymentGrantsTheItemOnceAtTheNextStart) {
    const Kind kind = GetParam();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Set in the child only, before `Start`, so the parent's later runs are not killed as
        // well.
        testsupport::KillTheRunRightAfterPayment();
        Start();
        if (kind == Kind::Subscription) BuyVip();
        else if (kind == Kind::NonConsumable) BuyBundle();
        else BuyGems();
        // Ends the child without the parent's teardown or exit handlers, which would otherwise run
        // twice. Exit code 3 is a normal exit, so the signal check below fails and prints the
        // status.
        Step(40, 0.05f);
        ::_exit(3); // the kill never came
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Tells a SIGKILL from a failed assertion, a crash or the normal exit above; only the kill
    // proves the case under test.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    // The child saved its settings from another process, so values this process holds in memory
    // may be out of date and are dropped before any count is read.
    engine::StoredSettingsTestAccess::Forget();
    ASSERT_EQ(sdk::StoreSandbox::UnfinishedTransactions().size(), 1u) << "the payment was on disk before the kill";

    // Each kind has its own counter. The bundle's is raised by the registered grant, because the
    // caller's action died with the child.
    const char* granted = kind == Kind::Subscription ? VIP_BONUS : kind == Kind::NonConsumable ? BUNDLE_GRANTED : GEMS_GRANTED;
    for (int run = 0; run < 2; ++run) {
        NextRun();
        EXPECT_EQ(Granted(granted), 1) << (run == 0 ? "granted at the next start" : "granted once, not at every start");
        EXPECT_TRUE(sdk::StoreSandbox::UnfinishedTransactions().empty());
        if (kind == Kind::Subscription) {
            EXPECT_TRUE(Toolkit().subscriptionManager()->IsSubscriptionActive(VIP_ID));
        }
        if (kind == Kind::NonConsumable) {
            EXPECT_TRUE(Purchases().IsProductPurchased(BUNDLE)) << "owned as well";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Products, PurchaseKillTest, ::testing::Values(Kind::Consumable, Kind::NonConsumable, Kind::Subscription),
                         [](const auto& info) {
                             switch (info.param) {
                             case Kind::Consumable: return std::string("Consumable");
                             case Kind::NonConsumable: return std::string("NonConsumable");
                             case Kind::Subscription: return std::string("Subscription");
                             }
                             // Reached only for a value outside the enum; it keeps the function
                             // returning a string on every path.
                             return std::string("Unknown");
                         });

} // namespace
} // namespace game::testing
