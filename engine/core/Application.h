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

    // The frame rate the game asks a real-time loop to keep; 0 or less leaves frames unpaced (the
    // display's vsync, where there is one, still paces them). A fixed-delta run ignores it.
    static int targetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    // Raised with true when the window gains focus and false when it loses it.
    static inline Signal<bool> focusChanged;
    // Raised once before the engine shuts down.
    static inline Signal<> quitting;

private:
    static inline std::string _identifier = "com.wexogames.coilfray";
    static inline bool _quitRequested = false;
    static inline int _targetFrameRate = -1;
};

} // namespace engine
