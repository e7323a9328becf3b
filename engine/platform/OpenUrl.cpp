/*
 * Passes the address to SDL, whose call returns 0 on success, and logs its error otherwise.
 */
#include "engine/platform/OpenUrl.h"

#include "engine/log/Log.h"

#include <SDL.h>

namespace engine {

bool OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("[OpenUrl] No browser could be started: {}", SDL_GetError());
    return false;
}

} // namespace engine
