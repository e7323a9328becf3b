/*
 * Checks an address's scheme, then passes it to the replacement opener if one is set, or else to
 * SDL.
 */
#include "game/WexoToolKit/SDKImplementations/UserConsent/ExternalLink.h"

#include "engine/log/Log.h"

#include <SDL.h>

namespace game {

namespace {

// Searching back from position 0 can match only at the start; the comparison is case-sensitive.
bool IsWebAddress(const std::string& url) { return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0; }

} // namespace

bool ExternalLink::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        engine::Log::Warning("[ExternalLink] Not a web address, not opened: \"{}\"", url);
        return false;
    }
    if (_opener) {
        _opener(url);
        return true;
    }
    // SDL_OpenURL returns 0 on success.
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::Log::Warning("[ExternalLink] The address could not be opened: {}", SDL_GetError());
        return false;
    }
    return true;
}

} // namespace game
