/*
 * Builds the texts behind remote keys, bundle addresses and cache versions, and judges names and
 * server addresses before they are used. The functions keep no state, so they can be called in any
 * order.
 */
#include "game/WexoToolKit/Runtime/Core/Subscriptions/RemoteSubUtils.h"

#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>

namespace game {

namespace {

// The unsigned product wraps modulo 2^64, which the hash relies on. Reading bytes as unsigned char
// keeps values above 127 from sign-extending into the upper bits.
std::uint64_t Fnv1a(const std::string& text, std::uint64_t basis) {
    std::uint64_t hash = basis;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string HostOf(const std::string& url) {
    std::size_t start = url.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    std::size_t end = url.find_first_of("/:?#", start);
    std::string host = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return host;
}

} // namespace

std::string RemoteSubUtils::GetKeyPrefix(const std::string& viewName, const std::string& subId) {
    if (subId == SubscriptionsManager::SUBSCRIPTION_DEFAULT_ID && viewName == SubscriptionsManager::SUBSCRIPTION_DEFAULT_VIEW_NAME) return "";
    return viewName + "_" + subId + "_";
}

std::string RemoteSubUtils::GetWheelKey(const std::string& subId, const std::string& viewName) { return subId + "_" + viewName + "_wheel"; }

std::string RemoteSubUtils::GetBundleAddress(const std::string& baseUrl, const std::string& gameName, const std::string& bundleName) {
    return baseUrl + gameName + "/" + PLATFORM + "/" + bundleName;
}

std::string RemoteSubUtils::GetVersionHash(const std::string& bundleName, const std::string& version) {
    const std::string text = bundleName + "v" + version;
    // Two zero-padded groups of 16 digits and the terminating zero make 33.
    char digits[33];
    std::snprintf(digits, sizeof(digits), "%016llx%016llx", static_cast<unsigned long long>(Fnv1a(text, 14695981039346656037ull)),
                  static_cast<unsigned long long>(Fnv1a(text, 0x84222325cbf29ce4ull)));
    return digits;
}

bool RemoteSubUtils::IsSafeName(const std::string& name) {
    // A name like ".." consists of permitted characters but would mean a parent folder in a path,
    // so dots alone are turned away first.
    if (name.empty() || name.find_first_not_of('.') == std::string::npos) return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
}

bool RemoteSubUtils::NamesServer(const std::string& baseUrl) {
    const std::string host = HostOf(baseUrl);
    if (baseUrl.empty()) return false;
    const std::string reserved = ".invalid";
    if (host == "invalid") return false;
    // Compares the last 8 characters, dot included: "x.invalid" is refused, "xinvalid" is not. The
    // bare "invalid" has only 7, hence its own test above.
    return !(host.size() >= reserved.size() && host.compare(host.size() - reserved.size(), reserved.size(), reserved) == 0);
}

} // namespace game
