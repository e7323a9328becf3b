#pragma once

namespace engine {

class Platform;
class ScreenImage;

// Draws a frame with OpenGL 3.3 core: for now the overlay pass, every active ScreenImage in
// draw order over whatever was drawn before it. Headless it does nothing (and succeeds), so the
// same game code runs with and without a window.
//
// Call Render between Platform::BeginFrame and Platform::EndFrame. GL objects are made once in
// Init; a frame allocates nothing.
class Renderer {
public:
    Renderer() = default;
    // Releases the GL objects if Shutdown was not called (the context must still be current).
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Builds the shaders and buffers on the platform's context. Returns true headless (nothing
    // will be drawn); false, logged, when the platform is not initialised or a shader fails to
    // build. The platform must outlive the renderer.
    bool Init(const Platform& platform);
    // Frees the GL objects; call before the Platform shuts down. Safe when not initialised.
    void Shutdown();

    // Draws the frame into the platform's frame buffer; nothing headless or before Init.
    void Render();

    // True when Render draws (initialised on a platform with graphics).
    bool IsDrawing() const { return _program != 0; }

private:
    void DrawScreenImages();
    void DrawScreenImage(const ScreenImage& image);

    const Platform* _platform = nullptr;
    unsigned int _program = 0;
    unsigned int _quadArray = 0;
    unsigned int _quadBuffer = 0;
    int _rectLocation = -1;
    int _colorLocation = -1;
    int _modeLocation = -1;
    int _scaleLocation = -1;
    int _screenSizeLocation = -1;
};

} // namespace engine
