#pragma once

#include "game/WexoToolKit/Runtime/Core/Subscriptions/ISendLogEvent.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

namespace game::testing {

// Keeps every downloader event with its values.
class RecordingLogEvent : public ISendLogEvent {
public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> data;
    };
    void SendLogEvent(const std::string& eventName, const std::map<std::string, std::string>& eventData) override {
        events.push_back({eventName, eventData});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& event : events) names.push_back(event.name);
        return names;
    }
    std::vector<Event> events;
};

// The text of an offer bundle holding one screen description per asset name.
inline std::string OfferBundleText(const std::string& bundleName, const std::string& version, const nlohmann::json& assets) {
    return nlohmann::json{{"format", "CoilfrayOfferBundle"}, {"formatVersion", 1}, {"bundleName", bundleName}, {"version", version}, {"assets", assets}}
        .dump();
}

// A bundle with one screen `assetName` titled `title`.
inline std::string OfferBundleWithScreen(const std::string& bundleName, const std::string& version, const std::string& assetName,
                                         const std::string& title = "Premium") {
    return OfferBundleText(bundleName, version, {{assetName, {{"screen", "UniversalOffer"}, {"title", title}}}});
}

// The lower-case hex SHA-256 of `bytes`, as the server's manifest lists bundles.
inline std::string Sha256Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    std::string text;
    for (unsigned int i = 0; i < length; ++i) text += fmt::format("{:02x}", digest[i]);
    return text;
}

// The offer server's manifest: the version and digest of each published bundle.
class OfferManifest {
public:
    void Publish(const std::string& bundleName, const std::string& version, const std::string& bundleText) {
        _bundles[bundleName] = {{"version", version}, {"sha256", Sha256Hex(bundleText)}};
    }
    std::string Text() const { return nlohmann::json{{"bundles", _bundles}}.dump(); }

private:
    nlohmann::json _bundles = nlohmann::json::object();
};

} // namespace game::testing
