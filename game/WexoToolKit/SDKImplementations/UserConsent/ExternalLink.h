#pragma once

#include <functional>
#include <string>

namespace game {

// Opens a web address outside the game (the system browser). Only http and https addresses are
// opened; anything else is refused with a log line.
class ExternalLink {
public:
    using Opener = std::function<void(const std::string& url)>;

    // True when the address was handed on.
    static bool Open(const std::string& url);
    // Replaces the system browser (tests); an empty function restores it.
    static void SetOpener(Opener opener) { _opener = std::move(opener); }

private:
    static inline Opener _opener;
};

} // namespace game
