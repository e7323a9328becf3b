/*
 * Checks downloaded text step by step and turns it into a bundle only if every check passes. The
 * first failure fills `error` and ends the parse; on success `error` is left untouched. Accepted
 * screen descriptions are copied into a map, which the lookups then read.
 */
#include "game/WexoToolKit/Runtime/Core/Subscriptions/OfferBundle.h"

#include "engine/assets/JsonText.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

// A missing field and one that is not a string both read as empty, so a wrong type is refused by
// the comparisons in Parse instead of throwing.
std::string TextField(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

} // namespace

std::optional<OfferBundle> OfferBundle::Parse(const std::string& text, const std::string& expectedBundleName, const std::string& expectedVersion,
                                              std::string& error) {
    // Measured before parsing, so oversized text never reaches the parser. Exactly 262144 bytes
    // still pass.
    if (text.size() > MAX_BYTES) {
        error = "the bundle has " + std::to_string(text.size()) + " bytes, more than " + std::to_string(MAX_BYTES);
        return std::nullopt;
    }
    const nlohmann::json root = engine::JsonText::Parse(text);
    if (!root.is_object()) {
        error = "the bundle is no JSON object";
        return std::nullopt;
    }
    if (TextField(root, "format") != FORMAT) {
        error = "the bundle is not of format " + std::string(FORMAT);
        return std::nullopt;
    }
    auto formatVersion = root.find("formatVersion");
    // The type is tested before the conversion, which would throw on a string; "1" and 1.0 are
    // both refused.
    if (formatVersion == root.end() || !formatVersion->is_number_integer() || formatVersion->get<int>() != FORMAT_VERSION) {
        error = "the bundle's format version is not " + std::to_string(FORMAT_VERSION);
        return std::nullopt;
    }
    OfferBundle bundle;
    bundle.bundleName = TextField(root, "bundleName");
    bundle.version = TextField(root, "version");
    if (bundle.bundleName != expectedBundleName || bundle.version != expectedVersion) {
        error = "the bundle is " + bundle.bundleName + " " + bundle.version + ", not " + expectedBundleName + " " + expectedVersion;
        return std::nullopt;
    }
    auto assets = root.find("assets");
    if (assets == root.end() || !assets->is_object()) {
        error = "the bundle has no assets";
        return std::nullopt;
    }
    for (const auto& [name, description] : assets->items()) {
        // Entries that are not objects are skipped without failing the bundle, so FindAsset
        // returns null for them.
        if (description.is_object()) bundle.assets.emplace(name, description);
    }
    return bundle;
}

// The pointer refers into this bundle's map and is valid only while the bundle and that entry
// exist.
const nlohmann::json* OfferBundle::FindAsset(const std::string& assetName) const {
    auto found = assets.find(assetName);
    return found == assets.end() ? nullptr : &found->second;
}

// The names come out in the map's ascending key order, not in file order.
std::vector<std::string> OfferBundle::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, description] : assets) names.push_back(name);
    return names;
}

} // namespace game
