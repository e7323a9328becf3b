#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

// A downloaded offer-screen bundle. It is data only: a JSON file naming its format, bundle name and
// version, with screen descriptions by asset name that the game's own screen builder turns into
// screens. Nothing in it is ever run.
//
//   {"format": "CoilfrayOfferBundle", "formatVersion": 1, "bundleName": "subscriptionbundle",
//    "version": "1.0.0", "assets": {"SubscriptionRemoteTemplate": {...}}}
struct OfferBundle {
    static constexpr const char* FORMAT = "CoilfrayOfferBundle";
    static constexpr int FORMAT_VERSION = 1;
    static constexpr std::size_t MAX_BYTES = 256 * 1024;

    std::string bundleName;
    std::string version;
    std::map<std::string, nlohmann::json> assets;

    // The bundle in `text` when it is what was asked for: within MAX_BYTES, of this format and
    // format version, and naming `expectedBundleName` and `expectedVersion`; otherwise none, with
    // the reason in `error`.
    static std::optional<OfferBundle> Parse(const std::string& text, const std::string& expectedBundleName, const std::string& expectedVersion,
                                            std::string& error);

    // The screen description `assetName`, or null.
    const nlohmann::json* FindAsset(const std::string& assetName) const;
    std::vector<std::string> AssetNames() const;
};

} // namespace game
