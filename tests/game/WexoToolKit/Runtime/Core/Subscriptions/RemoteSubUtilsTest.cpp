/*
 * Checks the plain text helpers behind remote offers: configuration keys, bundle addresses,
 * version hashes and the tests for usable names and servers. The calls need no fixture, and the
 * tests are mostly tables of inputs with the exact answer expected.
 */
#include "game/WexoToolKit/Runtime/Core/Subscriptions/RemoteSubUtils.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

TEST(RemoteSubUtilsTest, OnlyTheMainOfferReadsUnprefixedKeys) {
    struct Case {
        const char* view;
        const char* id;
        const char* prefix;
    };
    // The empty prefix needs both the view "main" and the id "subscription_main", compared with
    // case, as "Main" shows. Otherwise the prefix is view, then id, each followed by an
    // underscore; the wheel key below puts the id first.
    const Case cases[] = {
        {"main", "subscription_main", ""},
        {"other", "subscription_main", "other_subscription_main_"},
        {"main", "disable_banner", "main_disable_banner_"},
        {"Main", "subscription_main", "Main_subscription_main_"},
    };
    for (const Case& c : cases) EXPECT_EQ(RemoteSubUtils::GetKeyPrefix(c.view, c.id), c.prefix) << c.view << " of " << c.id;
    EXPECT_EQ(RemoteSubUtils::GetWheelKey("subscription_main", "main"), "subscription_main_main_wheel");
}

TEST(RemoteSubUtilsTest, TheAddressJoinsItsPartsAsTheyAre) {
    struct Case {
        const char* base;
        const char* address;
    };
    // No slash is put between base and game name, so the second base runs into
    // "bundlescom.studio.game". A configured base address therefore has to end with a slash.
    const Case cases[] = {
        {"https://cdn.example.com/bundles/", "https://cdn.example.com/bundles/com.studio.game/Android/offer1"},
        {"https://cdn.example.com/bundles", "https://cdn.example.com/bundlescom.studio.game/Android/offer1"},
        {"", "com.studio.game/Android/offer1"},
    };
    for (const Case& c : cases) EXPECT_EQ(RemoteSubUtils::GetBundleAddress(c.base, "com.studio.game", "offer1"), c.address) << c.base;
}

TEST(RemoteSubUtilsTest, TheVersionHashIsStableAndTellsVersionsAndBundlesApart) {
    const std::string hash = RemoteSubUtils::GetVersionHash("offer", "1.0.0");
    EXPECT_EQ(hash.size(), 32u);
    EXPECT_EQ(hash.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(RemoteSubUtils::GetVersionHash("offer", "1.0.0"), hash);
    // "offe" with "r1.0.0" joins to the same text as "offer" with "1.0.0", so hashing the bare
    // joined text would leave three distinct values instead of four.
    const std::set<std::string> distinct = {hash, RemoteSubUtils::GetVersionHash("offer", "1.0.1"), RemoteSubUtils::GetVersionHash("offer1", "1.0.0"),
                                            RemoteSubUtils::GetVersionHash("offe", "r1.0.0")};
    EXPECT_EQ(distinct.size(), 4u) << "bundle name and version are hashed together, not only their joined text";
}

TEST(RemoteSubUtilsTest, NamesThatCouldLeaveTheirFolderAreNotSafe) {
    struct Case {
        const char* name;
        bool safe;
    };
    // Dots are accepted inside a name, but "." and ".." alone are refused. The percent sign is
    // refused as well, so an encoded slash such as "%2F" can't get through.
    const Case cases[] = {
        {"subscriptionbundle1", true}, {"Offer_v-2.json", true}, {"com.wexogames.coilfray", true}, {"", false},      {".", false},
        {"..", false},                 {"../settings", false},   {"a/b", false},                   {"a\\b", false}, {"a b", false},
        {"a?b", false},                {"a%2Fb", false},
    };
    for (const Case& c : cases) EXPECT_EQ(RemoteSubUtils::IsSafeName(c.name), c.safe) << "'" << c.name << "'";
}

TEST(RemoteSubUtilsTest, TheReservedInvalidDomainNamesNoServer) {
    struct Case {
        const char* base;
        bool server;
    };
    // The host's last label decides, whatever its case and without the port: "OFFERS.INVALID:8080"
    // is refused, while "invalid.example.com" passes because its last label is "com". An address
    // with another scheme and no host, such as the "file" one, still counts as a server.
    const Case cases[] = {
        {"https://offers.wexogames.invalid/bundles/", false},
        {"https://OFFERS.INVALID:8080/", false},
        {"http://invalid/", false},
        {"", false},
        {"https://cdn.example.com/bundles/", true},
        {"https://invalid.example.com/", true},
        {"file:///srv/offers/", true},
    };
    for (const Case& c : cases) EXPECT_EQ(RemoteSubUtils::NamesServer(c.base), c.server) << c.base;
}

} // namespace
} // namespace game
