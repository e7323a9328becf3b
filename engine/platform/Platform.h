#pragma once

#include "engine/math/Color.h"
#include "engine/signals/Signal.h"

#include <string>

union SDL_Event;
struct SDL_Window;

namespace engine {

struct PlatformOptions {
    bool headless = false;          // no window, no GL context, nothing drawn
    std::string title = "Coilfray"; // the window title
    int width = 1280;               // window size in screen units (the headless screen size)
    int height = 720;
    bool vsync = true;              // present in step with the display, where the driver can
};

// The window and its OpenGL 3.3 core context (through SDL2 and libepoxy), or a headless stand-in
// with the configured screen size. One Platform at a time owns SDL's video; the app makes it
// before anything draws and shuts it down last.
//
// A frame: PumpEvents(), the game's update, BeginFrame(), the Renderer's draw, EndFrame().
// Frames are drawn into an off-screen colour buffer that EndFrame copies to the window, so
// SaveScreenshot reads the last finished frame at any time (for example at exit).
class Platform {
public:
    Platform() = default;
    // Shuts down if still running.
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Opens the window and GL context (or, headless, only records the size). Returns false with a
    // logged reason when SDL, the window or a GL 3.3 core context cannot be had; the Platform is
    // then left shut down. Calling Init twice without Shutdown fails.
    bool Init(const PlatformOptions& options);
    // Closes the GL context and the window; safe to call when not initialised.
    void Shutdown();

    // Handles pending window events and hands each to EventReceived. Returns false once the
    // window was closed (SDL_QUIT) or RequestQuit was called; headless, only the latter.
    bool PumpEvents();
    // Makes PumpEvents answer false from now on (the "quit" menu item, --frames running out).
    void RequestQuit() { _quitRequested = true; }

    // Binds the frame buffer, sets the full-screen viewport and clears to the clear colour.
    // Does nothing headless.
    void BeginFrame();
    // Copies the frame to the window and presents it. Does nothing headless.
    void EndFrame();

    // Writes the last finished frame (or, between BeginFrame and EndFrame, the frame so far) to
    // `path` as an RGBA PNG. False, with a logged reason, when headless, before the first frame
    // or when the file cannot be written.
    bool SaveScreenshot(const std::string& path) const;

    void SetClearColor(const Color& color) { _clearColor = color; }
    const Color& clearColor() const { return _clearColor; }

    bool IsInitialized() const { return _initialized; }
    bool IsHeadless() const { return _options.headless; }
    // True when a GL context is current and drawing reaches the screen.
    bool HasGraphics() const { return _initialized && !_options.headless; }
    bool QuitRequested() const { return _quitRequested; }
    // The drawable size in pixels (headless: the configured size; 0 before Init).
    int ScreenWidth() const { return _width; }
    int ScreenHeight() const { return _height; }
    // The SDL window, null headless; for input and UI backends that need it.
    SDL_Window* window() const { return _window; }

    // Every SDL event PumpEvents takes, in order, before the Platform acts on it; the event is
    // only valid during the call.
    Signal<const SDL_Event&> EventReceived;

private:
    bool OpenWindow();
    bool CreateFrameBuffer(int width, int height);
    void DestroyFrameBuffer();
    void HandleEvent(const SDL_Event& event);

    PlatformOptions _options;
    bool _initialized = false;
    bool _quitRequested = false;
    bool _sdlStarted = false;
    bool _frameDrawn = false;
    SDL_Window* _window = nullptr;
    void* _glContext = nullptr;
    unsigned int _frameBuffer = 0;
    unsigned int _colorBuffer = 0;
    unsigned int _depthBuffer = 0;
    int _width = 0;
    int _height = 0;
    Color _clearColor = Color::black();
};

} // namespace engine
