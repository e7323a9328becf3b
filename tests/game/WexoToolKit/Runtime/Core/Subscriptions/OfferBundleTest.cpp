/*
 * Checks the parser for offer bundles on text alone, without network or files. One valid bundle is
 * the base: it is parsed as it stands, then altered one field at a time to see each refusal and
 * its reason.
 */
#include "game/WexoToolKit/Runtime/Core/Subscriptions/OfferBundle.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

// Built anew on each call, so a case can alter its copy. The doubled braces make a JSON object; a
// single pair would become a two-element list.
nlohmann::json ValidBundle() {
    return {{"format", "CoilfrayOfferBundle"},
            {"formatVersion", 1},
            {"bundleName", "offer"},
            {"version", "1.2.0"},
            {"assets", {{"Screen", {{"screen", "UniversalOffer"}}}, {"Other", {{"screen", "UniversalOffer"}}}, {"NotAScreen", 5}}}};
}

TEST(OfferBundleTest, AValidBundleGivesItsScreenDescriptions) {
    std::string error;
    const std::optional<OfferBundle> bundle = OfferBundle::Parse(ValidBundle().dump(), "offer", "1.2.0", error);
    ASSERT_TRUE(bundle) << error;
    ASSERT_NE(bundle->FindAsset("Screen"), nullptr);
    EXPECT_EQ(bundle->FindAsset("Screen")->at("screen"), "UniversalOffer");
    EXPECT_EQ(bundle->FindAsset("Missing"), nullptr);
    // Names come in alphabetical order, not as written, and the number under "NotAScreen" is left
    // out without failing the parse.
    EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"Other", "Screen"})) << "entries that are no description are dropped";
}

TEST(OfferBundleTest, ABundleThatIsNotWhatWasAskedForIsRefused) {
    struct Case {
        const char* label;
        std::function<std::string()> text;
        const char* reason;
    };
    // Replaces one field, or removes it when the value is null: with("format", nullptr) gives a
    // bundle without that key.
    auto with = [](const char* key, nlohmann::json value) {
        nlohmann::json bundle = ValidBundle();
        if (value.is_null()) bundle.erase(key);
        else bundle[key] = value;
        return bundle.dump();
    };
    // The padding alone is MAX_BYTES long, so the other fields push the text over the limit.
    const Case cases[] = {
        {"not JSON", [] { return std::string("PK\x03\x04 binary"); }, "no JSON object"},
        {"a JSON list", [] { return std::string("[1, 2]"); }, "no JSON object"},
        {"another format", [&] { return with("format", "UnityFS"); }, "format"},
        {"no format", [&] { return with("format", nullptr); }, "format"},
        {"a later format version", [&] { return with("formatVersion", 2); }, "format version"},
        {"a format version as text", [&] { return with("formatVersion", "1"); }, "format version"},
        {"another bundle", [&] { return with("bundleName", "offer1"); }, "not offer 1.2.0"},
        {"another version", [&] { return with("version", "1.1.0"); }, "not offer 1.2.0"},
        {"no assets", [&] { return with("assets", nullptr); }, "no assets"},
        {"assets as a list", [&] { return with("assets", nlohmann::json::array()); }, "no assets"},
        {"too large", [&] { return with("padding", std::string(OfferBundle::MAX_BYTES, 'x')); }, "more than"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(OfferBundle::Parse(c.text(), "offer", "1.2.0", error)) << c.label;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.label << ": " << error;
    }
}

} // namespace
} // namespace game
