/*
 * Opens an SDL window with an OpenGL context, or only records a size when headless, and carries
 * each frame from drawing to the screen. Init comes first; then a frame runs from BeginFrame,
 * which binds and clears an off-screen buffer, to EndFrame, which copies that buffer to the window
 * and swaps. PumpEvents feeds window events in, and a size change replaces the buffer.
 * SaveScreenshot reads the same off-screen buffer, so it needs a frame begun since the buffer was
 * made.
 */
#include "engine/platform/Platform.h"

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace engine {

namespace {

// The GL the renderer is written against: 3.3 core.
constexpr int GL_MAJOR = 3;
constexpr int GL_MINOR = 3;

} // namespace

Platform::~Platform() { Shutdown(); }

bool Platform::Init(const PlatformOptions& options) {
    if (_initialized) {
        Log::Error("[Platform] Init called twice; call Shutdown first");
        return false;
    }
    if (options.width <= 0 || options.height <= 0) {
        Log::Error("[Platform] cannot open a {}x{} screen; width and height must be positive", options.width,
                   options.height);
        return false;
    }
    _options = options;
    _quitRequested = false;
    _frameDrawn = false;
    if (_options.headless) {
        _width = _options.width;
        _height = _options.height;
        _initialized = true;
        Log::Info("[Platform] headless, {}x{}: nothing is drawn", _width, _height);
        return true;
    }
    if (!OpenWindow()) {
        // OpenWindow may fail halfway, with a window but no context for example. Shutdown checks
        // each handle, so it can release whatever was made.
        Shutdown();
        return false;
    }
    _initialized = true;
    return true;
}

bool Platform::OpenWindow() {
    // Video stays started after Shutdown, so a later Init finds it running and does not start it
    // again.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("[Platform] SDL video could not start: {} (set SDL_VIDEODRIVER=offscreen to run without a display, "
                   "or pass --headless)",
                   SDL_GetError());
        return false;
    }
    _sdlStarted = true;
    // Hold one extra reference on the GL library for the whole process: SDL unloads it with the
    // last GL window otherwise, and reloading Mesa's driver for every window leaks inside it.
    static bool glLibraryHeld = false;
    if (!glLibraryHeld) {
        if (SDL_GL_LoadLibrary(nullptr) != 0) {
            Log::Error("[Platform] the OpenGL library could not be loaded: {}", SDL_GetError());
            return false;
        }
        // Set only after success, so a failed load is tried again by the next Init.
        glLibraryHeld = true;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, GL_MAJOR);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, GL_MINOR);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _options.width,
                               _options.height, flags);
    if (!_window) {
        Log::Error("[Platform] the window could not be opened: {}", SDL_GetError());
        return false;
    }
    _glContext = SDL_GL_CreateContext(_window);
    if (!_glContext) {
        Log::Error("[Platform] no OpenGL {}.{} core context on video driver '{}': {}", GL_MAJOR, GL_MINOR,
                   SDL_GetCurrentVideoDriver(), SDL_GetError());
        return false;
    }
    // epoxy reports the version as ten times the major plus the minor, so 3.3 is 33 and a 3.2
    // context, 32, is turned down.
    if (epoxy_gl_version() < GL_MAJOR * 10 + GL_MINOR) {
        Log::Error("[Platform] the driver gave OpenGL {}.{}; {}.{} core is needed", epoxy_gl_version() / 10,
                   epoxy_gl_version() % 10, GL_MAJOR, GL_MINOR);
        return false;
    }
    // A refused swap interval is only logged, since drawing works without it.
    if (_options.vsync && SDL_GL_SetSwapInterval(1) != 0) {
        Log::Info("[Platform] vsync unavailable ({}); frames are not paced by the display", SDL_GetError());
    }
    int width = 0;
    int height = 0;
    // With high DPI allowed, the drawable can have more pixels than the window's size suggests: an
    // 800x600 window at a scale of 2 has 1600x1200. The frame buffer is made to match the pixels.
    SDL_GL_GetDrawableSize(_window, &width, &height);
    if (!CreateFrameBuffer(width, height)) return false;
    Log::Info("[Platform] {}x{} window on '{}', {} ({})", _width, _height, SDL_GetCurrentVideoDriver(),
              reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return true;
}

bool Platform::CreateFrameBuffer(int width, int height) {
    // The old buffer goes first, so a failure below leaves none at all; BeginFrame and EndFrame
    // then do nothing. The recorded size changes only on success.
    DestroyFrameBuffer();
    if (width <= 0 || height <= 0) {
        Log::Error("[Platform] the drawable is {}x{}; nothing can be drawn", width, height);
        return false;
    }
    glGenTextures(1, &_colorBuffer);
    glBindTexture(GL_TEXTURE_2D, _colorBuffer);
    // The null pointer reserves storage without filling it; BeginFrame clears it before use.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, which this texture does not have.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);

    glGenRenderbuffers(1, &_depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);

    glGenFramebuffers(1, &_frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colorBuffer, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthBuffer);
    // The check applies to the bound framebuffer, so it must come before the unbinding.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("[Platform] the {}x{} frame buffer is incomplete (status 0x{:x})", width, height, status);
        DestroyFrameBuffer();
        return false;
    }
    _width = width;
    _height = height;
    // The new buffer holds no picture yet, so screenshots are refused until the next BeginFrame.
    _frameDrawn = false;
    return true;
}

void Platform::DestroyFrameBuffer() {
    if (_frameBuffer) glDeleteFramebuffers(1, &_frameBuffer);
    if (_colorBuffer) glDeleteTextures(1, &_colorBuffer);
    if (_depthBuffer) glDeleteRenderbuffers(1, &_depthBuffer);
    // Zero marks a buffer as absent, which makes a second call harmless and is what BeginFrame and
    // EndFrame test for.
    _frameBuffer = 0;
    _colorBuffer = 0;
    _depthBuffer = 0;
}

void Platform::Shutdown() {
    if (_glContext) {
        // GL deletes objects in the current context, so this window's context is made current
        // first. The buffers must go before the context, and the context before its window.
        SDL_GL_MakeCurrent(_window, static_cast<SDL_GLContext>(_glContext));
        DestroyFrameBuffer();
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_glContext));
        _glContext = nullptr;
    }
    if (_window) {
        SDL_DestroyWindow(_window);
        _window = nullptr;
    }
    // SDL's video (and with it the GL driver) stays loaded until the process ends: unloading
    // Mesa's driver leaks inside it, and a later Init (tests open many windows) starts faster.
    _sdlStarted = false;
    _initialized = false;
    _frameDrawn = false;
    _width = 0;
    _height = 0;
}

bool Platform::PumpEvents() {
    if (HasGraphics()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            // Subscribers see each event before the platform acts on it, so during a size change
            // they still find the old frame buffer.
            EventReceived.Invoke(event);
            HandleEvent(event);
        }
    }
    // A quit request is remembered: later calls keep returning false, and Init clears it.
    return !_quitRequested;
}

void Platform::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        _quitRequested = true;
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(_window, &width, &height);
        // An empty drawable, as a minimized window may report, keeps the present buffer, and an
        // unchanged size avoids a needless rebuild.
        if (width > 0 && height > 0 && (width != _width || height != _height) && !CreateFrameBuffer(width, height)) {
            Log::Error("[Platform] resizing to {}x{} failed; frames are not drawn until the next resize", width,
                       height);
        }
    }
}

void Platform::BeginFrame() {
    if (!HasGraphics() || !_frameBuffer) return;
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
    glViewport(0, 0, _width, _height);
    // glClear respects the depth mask, so if earlier drawing left depth writes off, the old depth
    // values would survive the clear.
    glDepthMask(GL_TRUE);
    glClearColor(_clearColor.r, _clearColor.g, _clearColor.b, _clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    _frameDrawn = true;
}

void Platform::EndFrame() {
    if (!HasGraphics() || !_frameBuffer) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frameBuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Source and target rectangles are the same size, so pixels are copied one to one and nearest
    // filtering loses nothing.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(_window);
}

bool Platform::SaveScreenshot(const std::string& path) const {
    if (!HasGraphics()) {
        Log::Error("[Platform] no screenshot '{}': nothing is drawn without a window", path);
        return false;
    }
    if (!_frameDrawn) {
        Log::Error("[Platform] no screenshot '{}': no frame has been drawn yet", path);
        return false;
    }
    // Four bytes a pixel: an 800x600 frame has rows of 3200 bytes and 1,920,000 bytes in all.
    // Widening before the multiplication keeps large sizes from overflowing an int.
    const std::size_t rowBytes = static_cast<std::size_t>(_width) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(_height));
    GLint previous = 0;
    // The read binding is put back afterwards, so a screenshot taken in the middle of a frame does
    // not disturb the caller's GL state.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frameBuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));

    // GL rows run bottom to top; PNG rows top to bottom.
    std::vector<std::uint8_t> row(rowBytes);
    // Swaps rows in pairs from the outside in. With a height of 5, rows 0 and 4 and rows 1 and 3
    // change places, while row 2 is already where it belongs.
    for (int y = 0; y < _height / 2; ++y) {
        std::uint8_t* top = pixels.data() + static_cast<std::size_t>(y) * rowBytes;
        std::uint8_t* bottom = pixels.data() + static_cast<std::size_t>(_height - 1 - y) * rowBytes;
        std::memcpy(row.data(), top, rowBytes);
        std::memcpy(top, bottom, rowBytes);
        std::memcpy(bottom, row.data(), rowBytes);
    }
    // Encoded in memory and written atomically: a full disk or a bad folder fails the call and
    // leaves no truncated image behind (writing through stb's own file calls checks nothing).
    std::string png;
    // stb may deliver the image in several pieces, so each one is appended. The lambda captures
    // nothing because stb takes a plain function pointer; the string arrives through target.
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    // The file is written only if the encoding succeeded, so a failed encoding leaves the path
    // untouched.
    if (!stbi_write_png_to_func(append, &png, _width, _height, 4, pixels.data(), static_cast<int>(rowBytes)) ||
        !AtomicFile::WriteAtomically(path, png)) {
        Log::Error("[Platform] the screenshot could not be written to '{}'", path);
        return false;
    }
    Log::Info("[Platform] screenshot {}x{} written to '{}'", _width, _height, path);
    return true;
}

} // namespace engine
