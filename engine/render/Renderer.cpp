#include "engine/render/Renderer.h"

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenImage.h"

#include <epoxy/gl.h>

#include <array>

namespace engine {

namespace {

// Shading modes of the overlay program.
constexpr int MODE_FLAT = 0;
constexpr int MODE_LOADING_FADE = 1;

constexpr const char* OVERLAY_VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
uniform vec4 uRect;          // x, y, width, height in 0..1 screen units, origin bottom-left
out vec2 vScreen;
void main() {
    vScreen = uRect.xy + aCorner * uRect.zw;
    gl_Position = vec4(vScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* OVERLAY_FRAGMENT_SHADER = R"(#version 330 core
in vec2 vScreen;
uniform vec4 uColor;
uniform int uMode;
uniform float uScale;        // loading fade: 0 open .. 0.5 closed
uniform vec2 uScreenSize;    // pixels, to keep the iris round on any aspect
out vec4 fragColor;

const float EDGE = 0.035;    // softness of the iris edge, in half-diagonals

void main() {
    if (uMode == 1) {
        float closed = clamp(uScale * 2.0, 0.0, 1.0);
        // Ease so the iris moves quickly at first and settles as it shuts.
        closed = 1.0 - (1.0 - closed) * (1.0 - closed);
        float halfDiagonal = 0.5 * length(uScreenSize);
        float distance = length((vScreen - 0.5) * uScreenSize) / halfDiagonal;
        float radius = (1.0 - closed) * (1.0 + EDGE);
        float cover = smoothstep(radius - EDGE, radius, distance);
        // A faint shadow just outside the opening gives the edge some depth; it fades as it shuts.
        float shade = 1.0 - 0.3 * (1.0 - closed) * (1.0 - smoothstep(radius, radius + 0.12, distance));
        fragColor = vec4(uColor.rgb * shade, uColor.a * cover);
    } else {
        fragColor = uColor;
    }
}
)";

GLuint CompileShader(GLenum type, const char* source, const char* label) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::array<char, 1024> info{};
        glGetShaderInfoLog(shader, static_cast<GLsizei>(info.size()), nullptr, info.data());
        Log::Error("[Renderer] the {} shader does not compile: {}", label, info.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint LinkProgram(const char* vertexSource, const char* fragmentSource, const char* label) {
    const GLuint vertex = CompileShader(GL_VERTEX_SHADER, vertexSource, label);
    const GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, fragmentSource, label);
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::array<char, 1024> info{};
        glGetProgramInfoLog(program, static_cast<GLsizei>(info.size()), nullptr, info.data());
        Log::Error("[Renderer] the {} program does not link: {}", label, info.data());
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

} // namespace

Renderer::~Renderer() { Shutdown(); }

bool Renderer::Init(const Platform& platform) {
    Shutdown();
    if (!platform.IsInitialized()) {
        Log::Error("[Renderer] Init needs an initialised Platform");
        return false;
    }
    _platform = &platform;
    if (!platform.HasGraphics()) return true;

    _program = LinkProgram(OVERLAY_VERTEX_SHADER, OVERLAY_FRAGMENT_SHADER, "overlay");
    if (!_program) {
        _platform = nullptr;
        return false;
    }
    _rectLocation = glGetUniformLocation(_program, "uRect");
    _colorLocation = glGetUniformLocation(_program, "uColor");
    _modeLocation = glGetUniformLocation(_program, "uMode");
    _scaleLocation = glGetUniformLocation(_program, "uScale");
    _screenSizeLocation = glGetUniformLocation(_program, "uScreenSize");

    static constexpr float QUAD[] = {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f};
    glGenVertexArrays(1, &_quadArray);
    glGenBuffers(1, &_quadBuffer);
    glBindVertexArray(_quadArray);
    glBindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(QUAD), QUAD, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return true;
}

void Renderer::Shutdown() {
    if (_quadBuffer) glDeleteBuffers(1, &_quadBuffer);
    if (_quadArray) glDeleteVertexArrays(1, &_quadArray);
    if (_program) glDeleteProgram(_program);
    _quadBuffer = 0;
    _quadArray = 0;
    _program = 0;
    _platform = nullptr;
}

void Renderer::Render() {
    if (!IsDrawing() || !_platform->HasGraphics()) return;
    DrawScreenImages();
}

void Renderer::DrawScreenImages() {
    const std::vector<ScreenImage*>& images = ScreenImage::ActiveImages();
    if (images.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colour blends by alpha; the frame's own alpha only ever grows towards opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_program);
    glUniform2f(_screenSizeLocation, static_cast<float>(_platform->ScreenWidth()),
                static_cast<float>(_platform->ScreenHeight()));
    glBindVertexArray(_quadArray);
    for (const ScreenImage* image : images) DrawScreenImage(*image);
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void Renderer::DrawScreenImage(const ScreenImage& image) {
    const Color color = image.TintedColor();
    if (color.a <= 0.0f) return;
    ScreenRect rect = image.rect();
    int mode = MODE_FLAT;
    float scale = 0.0f;
    if (image.IsLoadingFade()) {
        scale = image.material()->GetFloat("_Scale");
        if (scale <= 0.0f) return; // fully open: nothing covers the screen
        rect = ScreenRect::FullScreen();
        mode = MODE_LOADING_FADE;
    }
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    glUniform4f(_rectLocation, rect.x, rect.y, rect.width, rect.height);
    glUniform4f(_colorLocation, color.r, color.g, color.b, color.a);
    glUniform1i(_modeLocation, mode);
    glUniform1f(_scaleLocation, scale);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

} // namespace engine
