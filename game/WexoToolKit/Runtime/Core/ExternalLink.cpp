/*
 * Checks a link's scheme and characters, then passes an accepted one to the installed opener or,
 * when none is set, to the engine.
 */
#include "game/WexoToolKit/Runtime/Core/ExternalLink.h"

#include "engine/log/Log.h"
#include "engine/platform/OpenUrl.h"

#include <algorithm>

namespace game {

namespace {

// A function-local static is built on first use, so an opener can be installed even during another
// file's static initialisation.
ExternalLink::Opener& HeldOpener() {
    static ExternalLink::Opener opener;
    return opener;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

} // namespace

bool ExternalLink::IsSafe(const std::string& url) {
    const bool web = StartsWith(url, "https://") || StartsWith(url, "http://");
    // With a signed char, bytes above 0x7F would be negative and fail the <= 0x20 test; as
    // unsigned they pass.
    const bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
    return web && clean && url.find("://") + 3 < url.size();
}

bool ExternalLink::Open(const std::string& url) {
    if (!IsSafe(url)) {
        engine::Log::Warning("[ExternalLink] Refused link {}", url);
        return false;
    }
    if (HeldOpener()) {
        HeldOpener()(url);
        return true;
    }
    return engine::OpenUrl(url);
}

void ExternalLink::SetOpener(Opener opener) { HeldOpener() = std::move(opener); }

} // namespace game
