#pragma once

#include "engine/signals/Signal.h"

#include <string>

namespace engine {

// The running application: its identifier, quitting and the platform's notifications.
class Application {
public:
    // The application identifier (a reverse domain name), set by the game at start-up.
    static const std::string& identifier() { return _identifier; }
    static void SetIdentifier(std::string identifier) { _identifier = std::move(identifier); }

    // Asks the engine loop to stop after the current frame.
    static void Quit() { _quitRequested = true; }
    static bool IsQuitRequested() { return _quitRequested; }
    static void ClearQuitRequest() { _quitRequested = false; }

    // Raised with true when the window gains focus and false when it loses it.
    static inline Signal<bool> focusChanged;
    // Raised once before the engine shuts down.
    static inline Signal<> quitting;

private:
    static inline std::string _identifier = "com.wexogames.coilfray";
    static inline bool _quitRequested = false;
};

} // namespace engine
