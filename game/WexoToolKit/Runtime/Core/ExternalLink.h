#pragma once

#include <functional>
#include <string>

namespace game {

// Opens a web link in the player's browser. Only absolute "http" and "https" links without spaces or
// control characters are opened, and the browser is started without a shell, so a link from the
// settings can never become a command.
class ExternalLink {
public:
    using Opener = std::function<void(const std::string& url)>;

    // True for a link Open accepts.
    static bool IsSafe(const std::string& url);
    // Opens the link, or reports "[ExternalLink] Refused link ..." to the engine log; true when the
    // link was handed on.
    static bool Open(const std::string& url);
    // Replaces how accepted links are opened (null: the system browser).
    static void SetOpener(Opener opener);
};

} // namespace game
