/*
 * Passes web links to the desktop's browser through xdg-open, or to the opener given to SetOpener.
 * Open runs IsSafe first in both cases, and a refused link is only logged.
 */
#include "game/WexoToolKit/UIElements/Subscriptions/ExternalLink.h"

#include "engine/log/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

// POSIX leaves this declaration to the program; it lets the child process inherit the game's
// environment.
extern char** environ;

namespace game {

namespace {

ExternalLink::Opener& HeldOpener() {
    static ExternalLink::Opener opener;
    return opener;
}

void OpenInBrowser(const std::string& url) {
    // argv takes pointers to writable characters, hence the local copies.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        engine::Log::Warning("[ExternalLink] No browser could be started for {}", url);
    }
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

} // namespace

bool ExternalLink::IsSafe(const std::string& url) {
    const bool web = StartsWith(url, "https://") || StartsWith(url, "http://");
    const bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
    return web && clean && url.find("://") + 3 < url.size();
}

void ExternalLink::Open(const std::string& url) {
    if (!IsSafe(url)) {
        engine::Log::Warning("[ExternalLink] Refused link {}", url);
        return;
    }
    if (HeldOpener()) HeldOpener()(url);
    else OpenInBrowser(url);
}

void ExternalLink::SetOpener(Opener opener) { HeldOpener() = std::move(opener); }

} // namespace game
