#pragma once

#include <string>

namespace game {

// Names used by the downloadable offer screens: remote keys, download addresses and cache versions.
struct RemoteSubUtils {
    static constexpr const char* PLATFORM = "Android";

    // Empty for the main view of the main subscription, else view name + "_" + id + "_".
    static std::string GetKeyPrefix(const std::string& viewName, const std::string& subId);
    // The remote key of a view's variant count.
    static std::string GetWheelKey(const std::string& subId, const std::string& viewName);
    // Base address + game + "/Android/" + bundle, joined as they are.
    static std::string GetBundleAddress(const std::string& baseUrl, const std::string& gameName, const std::string& bundleName);
    // A 128-bit hash of bundle name + "v" + version as 32 lower-case hex digits.
    static std::string GetVersionHash(const std::string& bundleName, const std::string& version);
    // Whether a bundle or asset name is safe inside an address and a file name: letters, digits,
    // "_", "-" and "." only, not empty and not made of dots alone.
    static bool IsSafeName(const std::string& name);
    // Whether the base address names a server at all: not empty, and not in the reserved ".invalid"
    // domain that stands for "no server" in the shipped settings.
    static bool NamesServer(const std::string& baseUrl);
};

} // namespace game
