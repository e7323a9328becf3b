/*
 * Draws a frame with OpenGL. Render frees the GPU copies of destroyed resources, runs the cameras,
 * those with a target texture first, and lays the overlay on top. For each camera, renderers are
 * culled and grouped into batches, then meshes, particles and texts are drawn in that order. The
 * Ensure methods keep GPU copies in maps by resource id and upload again when the version differs.
 * Scratch vectors are shared between the steps, so CollectRenderers must run before
 * DrawMeshBatches. Init has to succeed before anything can be drawn.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderResource.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/ScreenImage.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextMesh.h"
#include "engine/render/UiParticleSystem.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace engine {

namespace {

// Shading modes of the overlay program.
constexpr int MODE_FLAT = 0;
// Must equal the value that the overlay fragment shader compares uMode with. The interface program
// has its own numbering, in which the loading fade is 2.
constexpr int MODE_LOADING_FADE = 1;

// Floats per mesh instance: a 4x4 model matrix, a colour, and (emission, smoothness, blend shape 0 weight, -).
constexpr int INSTANCE_FLOATS = 24;
// Floats per particle: position and size, colour.
constexpr int PARTICLE_FLOATS = 8;
// Fixes the size of the particle instance buffer: 8192 particles of 8 floats take 262144 bytes. A
// system with 10000 live particles is drawn as 8192 and then 1808.
constexpr int MAX_PARTICLES_PER_DRAW = 8192;
// Beyond this many distinct mesh-and-material pairs per camera, batches are found by sorting.
constexpr std::size_t MAX_LINEAR_BATCH_KEYS = 64;

// These names are matched against a material's shader name and are not GL programs. Both kinds of
// mesh go through the lit program: the first sets uUnlit, the second switches on blending and
// stops depth writes.
constexpr const char* UNLIT_SHADER = "Unlit";
constexpr const char* TRANSPARENT_SHADER = "Transparent";

// Places the unit quad on the screen. For a rectangle at (0.25, 0.5) of size (0.5, 0.25), corner
// (1, 1) gives vScreen (0.75, 0.75), which becomes (0.5, 0.5) in clip space, where the axes run
// from -1 to 1.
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

// Locations 0 to 2, 9 and 10 advance per vertex, and 3 to 8 per instance; EnsureMesh sets up the
// same numbers, so both must change together. The blend shape offset is added before the model
// matrix, in the mesh's own space, and a weight of 0 leaves the mesh at rest.
constexpr const char* LIT_VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aParams;
layout(location = 9) in vec3 aDeltaPosition; // blend shape 0, scaled by aParams.z
layout(location = 10) in vec3 aDeltaNormal;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
out vec4 vParams;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition + aDeltaPosition * aParams.z, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(model) * (aNormal + aDeltaNormal * aParams.z);
    vColor = aColor;
    vParams = aParams;
    gl_Position = uViewProjection * world;
}
)";

// Unlit materials leave before any lighting, so emission and smoothness do not affect them.
// Otherwise smoothness sets both the strength and the sharpness of the highlight: 0.3 gives an
// exponent of 8 + 0.3 * 88 = 34.4. The step term removes the highlight where the surface faces
// away from the light. uLightDirection is normalised here and so must not be zero.
constexpr const char* LIT_FRAGMENT_SHADER = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
in vec4 vParams;             // x emission, y smoothness
uniform vec3 uLightDirection; // the way the light travels
uniform vec3 uLightColor;     // colour times intensity; black without a light
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uUnlit;
out vec4 fragColor;
void main() {
    if (uUnlit == 1) {
        fragColor = vColor;
        return;
    }
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toLight = -normalize(uLightDirection);
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    vec3 halfway = normalize(toLight + toEye);
    float smoothness = clamp(vParams.y, 0.0, 1.0);
    float specular = pow(max(dot(n, halfway), 0.0), mix(8.0, 96.0, smoothness)) * smoothness * step(0.0001, diffuse);
    vec3 base = vColor.rgb;
    vec3 color = base * (uAmbient + uLightColor * diffuse) + uLightColor * specular * 0.6 + base * vParams.x;
    fragColor = vec4(color, vColor.a);
}
)";

// The quad is spread along the camera's right and up after the centre has been placed, so the
// system's rotation moves the particles but does not tilt their discs. For the same reason the
// model's scale does not reach the size, and uSizeScale brings it in separately.
constexpr const char* PARTICLE_VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec2 aCorner;     // -0.5 .. 0.5
layout(location = 1) in vec4 aParticle;   // position, size
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform vec3 uRight;
uniform vec3 uUp;
uniform float uSizeScale;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec3 centre = (uModel * vec4(aParticle.xyz, 1.0)).xyz;
    vec3 world = centre + (uRight * aCorner.x + uUp * aCorner.y) * aParticle.w * uSizeScale;
    gl_Position = uViewProjection * vec4(world, 1.0);
    vCorner = aCorner;
    vColor = aColor;
}
)";

// d is 1 at the middle of each side of the quad. The disc is solid up to 0.55 and fades out at 1;
// the corners, at about 1.41, are discarded.
constexpr const char* PARTICLE_FRAGMENT_SHADER = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
uniform vec4 uTint;
out vec4 fragColor;
void main() {
    float d = length(vCorner) * 2.0;
    float alpha = 1.0 - smoothstep(0.55, 1.0, d);
    if (alpha <= 0.0) discard;
    vec4 c = vColor * uTint;
    fragColor = vec4(c.rgb, c.a * alpha);
}
)";

// Glyph quads lie flat in the text object's z = 0 plane, and the single matrix takes them straight
// from there to clip space.
constexpr const char* TEXT_VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uMvp;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uMvp * vec4(aPosition, 0.0, 1.0);
}
)";

// The atlas has one channel, read as red, which holds how much of each texel the glyph covers. It
// scales alpha and leaves the colour alone, so edges stay smooth against any background.
constexpr const char* TEXT_FRAGMENT_SHADER = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uAtlas;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    float coverage = texture(uAtlas, vUv).r;
    if (coverage <= 0.0) discard;
    fragColor = vec4(uColor.rgb, uColor.a * coverage);
}
)";

// One shader serves both kinds of list: DrawOverlay passes a camera's view-projection for lists in
// the world and a pixel projection for lists on the screen.
constexpr const char* UI_VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// Here the fade is measured in texture coordinates, where 0.7071 is the half-diagonal of the unit
// square, so the opening follows the shape of the quad instead of staying round in pixels. Glyph
// coverage is sampled without the vertical flip that images get.
constexpr const char* UI_FRAGMENT_SHADER = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;           // 0 texture, 1 glyph coverage, 2 loading fade
uniform float uScale;        // loading fade: 0 open .. 0.5 closed
out vec4 fragColor;
void main() {
    if (uMode == 1) {
        float coverage = texture(uTexture, vUv).r;
        if (coverage <= 0.0) discard;
        fragColor = vec4(vColor.rgb, vColor.a * coverage);
    } else if (uMode == 2) {
        float closed = clamp(uScale * 2.0, 0.0, 1.0);
        closed = 1.0 - (1.0 - closed) * (1.0 - closed);
        float distance = length(vUv - 0.5) / 0.7071;
        float radius = (1.0 - closed) * 1.035;
        float cover = smoothstep(radius - 0.035, radius, distance);
        fragColor = vec4(vColor.rgb, vColor.a * cover);
    } else {
        // Images are stored top row first; v = 0 is the image's bottom.
        fragColor = vColor * texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
    }
}
)";

// Returns 0 on failure, which GL does not use as a shader name, so callers can test the result
// directly. On success the caller owns the shader and must delete it.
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
    // Both stages are compiled before this test, so errors in both are logged in one run. The
    // stage that did compile has to be deleted here, since no program will take it over.
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Deleting an attached shader just marks it; GL keeps it until the program goes. Doing it
    // before the link check covers the success and failure paths alike.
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

// The object's local-to-world matrix, as its transform keeps it.
const Matrix4x4& LocalToWorld(const Transform* transform) { return transform->localToWorldMatrix(); }

// The first three columns are the images of the local axes, so their lengths are the scales along
// them. A scale of (1, 3, 2) gives 3, which is large enough for a sphere that has to enclose the
// scaled mesh.
float MaxAxisScale(const Matrix4x4& m) {
    auto column = [&m](int c) { return std::sqrt(m(0, c) * m(0, c) + m(1, c) * m(1, c) + m(2, c) * m(2, c)); };
    return std::max({column(0), column(1), column(2)});
}

using Planes = std::array<std::array<float, 4>, 6>;

// The six planes (a, b, c, d with a*x + b*y + c*z + d >= 0 inside) of a view-projection.
Planes FrustumPlanes(const Matrix4x4& vp) {
    Planes planes{};
    const int rows[3] = {0, 1, 2};
    int index = 0;
    for (int row : rows) {
        for (float sign : {1.0f, -1.0f}) {
            auto& plane = planes[static_cast<std::size_t>(index++)];
            // A point is inside when -w <= x <= w in clip space, and likewise for y and z. Written
            // as w + x >= 0 and w - x >= 0, each side is the matrix's last row plus or minus the
            // row of that axis.
            for (int c = 0; c < 4; ++c) plane[static_cast<std::size_t>(c)] = vp(3, c) + sign * vp(row, c);
            const float length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
            // Scaling the normal to length 1 turns the plane's value into a distance in world
            // units, which SphereVisible compares with a radius. A degenerate matrix may give a
            // zero normal, which must not be divided by.
            if (length > 0.0f) {
                for (float& v : plane) v /= length;
            }
        }
    }
    return planes;
}

// A sphere is rejected once it lies wholly behind one plane: with radius 3, a centre 2 units
// outside still counts as visible and one 4 units outside does not. Near the frustum's corners a
// sphere may pass although no part of it is in view, which costs a draw but loses nothing.
bool SphereVisible(const Planes& planes, const Vector3& centre, float radius) {
    for (const auto& p : planes) {
        if (p[0] * centre.x + p[1] * centre.y + p[2] * centre.z + p[3] < -radius) return false;
    }
    return true;
}

// A layer outside 0 to 31 has no bit and counts as included; testing the range first also avoids a
// shift by 32 or more, which is undefined. With mask 5, layers 0 and 2 are drawn and layer 1 is
// not.
bool InMask(std::uint32_t mask, int layer) { return layer < 0 || layer > 31 || (mask & (1u << layer)) != 0; }

// A renderer without a material counts as opaque. Any material can ask for blending through the
// float, whatever its shader name.
bool IsTransparent(const Material* material) {
    return material && (material->shaderName() == TRANSPARENT_SHADER || material->GetFloat("_Transparent") > 0.5f);
}

} // namespace

Renderer::~Renderer() { Shutdown(); }

bool Renderer::Init(const Platform& platform) {
    // A second Init drops the GL objects of the first before making new ones, so none are lost. A
    // failing Init therefore also leaves the renderer shut down.
    Shutdown();
    if (!platform.IsInitialized()) {
        Log::Error("[Renderer] Init needs an initialised Platform");
        return false;
    }
    _platform = &platform;
    Screen::SetSize(platform.ScreenWidth(), platform.ScreenHeight());
    // Without graphics Init still succeeds, with the screen size set but no programs built, so no
    // GL call is made on that path.
    if (!platform.HasGraphics()) return true;

    if (SDL_Window* window = platform.window()) {
        float dpi = 0.0f;
        const int display = SDL_GetWindowDisplayIndex(window);
        // SDL reports failure with a negative display index or a non-zero result; the screen then
        // keeps the density it had.
        if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) Screen::SetDpi(dpi);
    }
    // BuildPrograms may have made some of the programs before it fails. Shutdown deletes whichever
    // handles are non-zero, so a partial result is cleaned up too.
    if (!BuildPrograms()) {
        Shutdown();
        _platform = nullptr;
        return false;
    }
    return true;
}

bool Renderer::BuildPrograms() {
    _program = LinkProgram(OVERLAY_VERTEX_SHADER, OVERLAY_FRAGMENT_SHADER, "overlay");
    _litProgram = LinkProgram(LIT_VERTEX_SHADER, LIT_FRAGMENT_SHADER, "lit");
    _particleProgram = LinkProgram(PARTICLE_VERTEX_SHADER, PARTICLE_FRAGMENT_SHADER, "particle");
    _textProgram = LinkProgram(TEXT_VERTEX_SHADER, TEXT_FRAGMENT_SHADER, "text");
    _uiProgram = LinkProgram(UI_VERTEX_SHADER, UI_FRAGMENT_SHADER, "interface");
    // All five are tried before this check, so one run logs the errors of every broken shader.
    if (!_program || !_litProgram || !_particleProgram || !_textProgram || !_uiProgram) return false;

    // Locations are looked up once, as they stay fixed for a linked program. A uniform the driver
    // has dropped gives -1, and setting that location is ignored by GL.
    _uiMatrix = glGetUniformLocation(_uiProgram, "uMatrix");
    _uiTexture = glGetUniformLocation(_uiProgram, "uTexture");
    _uiMode = glGetUniformLocation(_uiProgram, "uMode");
    _uiScale = glGetUniformLocation(_uiProgram, "uScale");

    _rectLocation = glGetUniformLocation(_program, "uRect");
    _colorLocation = glGetUniformLocation(_program, "uColor");
    _modeLocation = glGetUniformLocation(_program, "uMode");
    _scaleLocation = glGetUniformLocation(_program, "uScale");
    _screenSizeLocation = glGetUniformLocation(_program, "uScreenSize");
    _litViewProjection = glGetUniformLocation(_litProgram, "uViewProjection");
    _litLightDirection = glGetUniformLocation(_litProgram, "uLightDirection");
    _litLightColor = glGetUniformLocation(_litProgram, "uLightColor");
    _litAmbient = glGetUniformLocation(_litProgram, "uAmbient");
    _litCameraPosition = glGetUniformLocation(_litProgram, "uCameraPosition");
    _litUnlit = glGetUniformLocation(_litProgram, "uUnlit");
    _particleViewProjection = glGetUniformLocation(_particleProgram, "uViewProjection");
    _particleModel = glGetUniformLocation(_particleProgram, "uModel");
    _particleRight = glGetUniformLocation(_particleProgram, "uRight");
    _particleUp = glGetUniformLocation(_particleProgram, "uUp");
    _particleSizeScale = glGetUniformLocation(_particleProgram, "uSizeScale");
    _particleTint = glGetUniformLocation(_particleProgram, "uTint");
    _textMvp = glGetUniformLocation(_textProgram, "uMvp");
    _textColor = glGetUniformLocation(_textProgram, "uColor");
    _textAtlas = glGetUniformLocation(_textProgram, "uAtlas");

    // Corners are in triangle strip order: bottom left, bottom right, top left, top right. They
    // span 0 to 1 because the overlay shader scales them by a rectangle's size; particle corners
    // span -0.5 to 0.5 so that they centre on a position.
    static constexpr float QUAD[] = {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f};
    glGenVertexArrays(1, &_quadArray);
    glGenBuffers(1, &_quadBuffer);
    glBindVertexArray(_quadArray);
    glBindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(QUAD), QUAD, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The vertex array records the array buffer bound at the moment of this call, so the buffer
    // has to be bound first. That holds for each attribute set up below.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);

    // One instance buffer serves every mesh's vertex array.
    glGenBuffers(1, &_instanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // Allocates room without data. DrawMeshBatches fills it with glBufferSubData, which cannot
    // grow a buffer, so a batch must stay within MAX_INSTANCES_PER_BATCH instances of 96 bytes.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(MAX_INSTANCES_PER_BATCH * INSTANCE_FLOATS * sizeof(float)), nullptr,
                 GL_STREAM_DRAW);

    static constexpr float CORNERS[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glGenVertexArrays(1, &_particleArray);
    glGenBuffers(1, &_particleCornerBuffer);
    glGenBuffers(1, &_particleInstanceBuffer);
    glBindVertexArray(_particleArray);
    glBindBuffer(GL_ARRAY_BUFFER, _particleCornerBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(CORNERS), CORNERS, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, _particleInstanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(MAX_PARTICLES_PER_DRAW * PARTICLE_FLOATS * sizeof(float)), nullptr,
                 GL_STREAM_DRAW);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, PARTICLE_FLOATS * sizeof(float), nullptr);
    // A divisor of 1 advances the attribute once per instance, so the four corners share one
    // particle's position, size and colour. The corners keep the default of 0 and advance per
    // vertex.
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, PARTICLE_FLOATS * sizeof(float), reinterpret_cast<void*>(4 * sizeof(float)));
    glVertexAttribDivisor(2, 1);

    glGenVertexArrays(1, &_textArray);
    glGenBuffers(1, &_textBuffer);
    glBindVertexArray(_textArray);
    // This buffer has no storage yet. The vertex array remembers the buffer itself, so DrawTexts
    // can give it new storage for each text without repeating this setup.
    glBindBuffer(GL_ARRAY_BUFFER, _textBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));

    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // The CPU-side copies get full capacity up front, so filling a batch does not reallocate them.
    _instanceData.reserve(static_cast<std::size_t>(MAX_INSTANCES_PER_BATCH) * INSTANCE_FLOATS);
    _particleData.reserve(static_cast<std::size_t>(MAX_PARTICLES_PER_DRAW) * PARTICLE_FLOATS);
    return true;
}

void Renderer::Shutdown() {
    // GL may be called here just when at least one program was built. A renderer set up without
    // graphics has none, and skips straight to clearing the maps.
    if (_program || _litProgram || _particleProgram || _textProgram || _uiProgram) {
        for (auto& [id, mesh] : _meshes) FreeMesh(mesh);
        for (auto& [id, target] : _targets) FreeTarget(target);
        for (auto& [id, texture] : _fontTextures) glDeleteTextures(1, &texture.texture);
        for (auto& [id, texture] : _imageTextures) glDeleteTextures(1, &texture.texture);
        for (auto& [id, list] : _uiLists) {
            glDeleteVertexArrays(1, &list.vertexArray);
            glDeleteBuffers(1, &list.vertexBuffer);
            glDeleteBuffers(1, &list.indexBuffer);
        }
    }
    _meshes.clear();
    _targets.clear();
    _fontTextures.clear();
    _imageTextures.clear();
    _uiLists.clear();
    // Zeroing each handle after deletion makes a repeated Shutdown harmless, which matters because
    // Init and the destructor both call it. The context the objects were made in must still be
    // current.
    auto deleteBuffer = [](unsigned int& buffer) {
        if (buffer) glDeleteBuffers(1, &buffer);
        buffer = 0;
    };
    auto deleteArray = [](unsigned int& array) {
        if (array) glDeleteVertexArrays(1, &array);
        array = 0;
    };
    auto deleteProgram = [](unsigned int& program) {
        if (program) glDeleteProgram(program);
        program = 0;
    };
    deleteBuffer(_quadBuffer);
    deleteBuffer(_instanceBuffer);
    deleteBuffer(_particleCornerBuffer);
    deleteBuffer(_particleInstanceBuffer);
    deleteBuffer(_textBuffer);
    deleteArray(_quadArray);
    deleteArray(_particleArray);
    deleteArray(_textArray);
    deleteProgram(_program);
    deleteProgram(_litProgram);
    deleteProgram(_particleProgram);
    deleteProgram(_textProgram);
    deleteProgram(_uiProgram);
    _platform = nullptr;
}

// The shared instance buffer is not part of a mesh and stays. Resetting the record clears its
// vertex array, which is what makes EnsureMesh build everything afresh.
void Renderer::FreeMesh(GpuMesh& mesh) {
    if (mesh.vertexArray) glDeleteVertexArrays(1, &mesh.vertexArray);
    if (mesh.vertexBuffer) glDeleteBuffers(1, &mesh.vertexBuffer);
    if (mesh.indexBuffer) glDeleteBuffers(1, &mesh.indexBuffer);
    mesh = {};
}

// Also serves a record that holds nothing yet or is half built, because each handle is tested.
// EnsureTarget relies on this both before it builds and after a failure.
void Renderer::FreeTarget(GpuTarget& target) {
    if (target.frameBuffer) glDeleteFramebuffers(1, &target.frameBuffer);
    if (target.colorTexture) glDeleteTextures(1, &target.colorTexture);
    if (target.depthBuffer) glDeleteRenderbuffers(1, &target.depthBuffer);
    target = {};
}

// Resource ids come from one counter shared by all kinds of resource, so an id can be in at most
// one of these maps and the search may stop at the first hit. A resource that was destroyed before
// it was drawn is in none of them and is passed over.
void Renderer::ReleaseDestroyed() {
    RenderResource::TakeReleased(_released);
    for (std::uint64_t id : _released) {
        if (auto mesh = _meshes.find(id); mesh != _meshes.end()) {
            FreeMesh(mesh->second);
            _meshes.erase(mesh);
        } else if (auto target = _targets.find(id); target != _targets.end()) {
            FreeTarget(target->second);
            _targets.erase(target);
        } else if (auto texture = _fontTextures.find(id); texture != _fontTextures.end()) {
            glDeleteTextures(1, &texture->second.texture);
            _fontTextures.erase(texture);
        } else if (auto image = _imageTextures.find(id); image != _imageTextures.end()) {
            glDeleteTextures(1, &image->second.texture);
            _imageTextures.erase(image);
        } else if (auto list = _uiLists.find(id); list != _uiLists.end()) {
            glDeleteVertexArrays(1, &list->second.vertexArray);
            glDeleteBuffers(1, &list->second.vertexBuffer);
            glDeleteBuffers(1, &list->second.indexBuffer);
            _uiLists.erase(list);
        }
    }
}

const Renderer::GpuMesh* Renderer::EnsureMesh(const Mesh& mesh) {
    // The lookup creates an empty record for a mesh not seen before; its zero vertex array then
    // selects the setup branch below.
    GpuMesh& gpu = _meshes[mesh.resourceId()];
    if (gpu.vertexArray && gpu.version == mesh.version()) return &gpu;
    if (!gpu.vertexArray) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
        glBindVertexArray(gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        // A vertex takes 14 floats, 56 bytes: position at float 0, normal at 3, texture
        // coordinates at 6, and the blend shape's position and normal offsets at 8 and 11. The
        // loop that interleaves the data must write them in this order.
        constexpr GLsizei stride = 14 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
        glEnableVertexAttribArray(9);
        glVertexAttribPointer(9, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
        glEnableVertexAttribArray(10);
        glVertexAttribPointer(10, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(11 * sizeof(float)));
        // From here on the attribute pointers refer to the shared instance buffer, not the mesh's
        // own. Six groups of four floats make up the 24 of an instance; the matrix takes the first
        // four, as an attribute holds at most four floats.
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        constexpr GLsizei instanceStride = INSTANCE_FLOATS * sizeof(float);
        for (GLuint i = 0; i < 6; ++i) {
            glEnableVertexAttribArray(3 + i);
            glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, instanceStride, reinterpret_cast<void*>(i * 4 * sizeof(float)));
            glVertexAttribDivisor(3 + i, 1);
        }
        // The index buffer binding is stored in the vertex array, so it must be made while that
        // array is bound. Drawing then needs just the vertex array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    } else {
        // Binding the array also brings back this mesh's index buffer, which the index upload
        // below writes to. Without it, the indices could land in another mesh's buffer.
        glBindVertexArray(gpu.vertexArray);
    }
    // Interleave position, normal, uv and blend shape 0's offsets (upload time only).
    const BlendShape* shape = mesh.blendShapes().empty() ? nullptr : &mesh.blendShapes().front();
    std::vector<float> interleaved;
    interleaved.reserve(mesh.vertices().size() * 14);
    for (std::size_t i = 0; i < mesh.vertices().size(); ++i) {
        const Vector3& p = mesh.vertices()[i];
        // Shorter arrays are filled up: a missing normal points up, and missing texture
        // coordinates or offsets are zero. A mesh without blend shapes thus ignores its weight,
        // since the shader scales zeros.
        const Vector3 n = i < mesh.normals().size() ? mesh.normals()[i] : Vector3::up();
        const Vector2 uv = i < mesh.uv().size() ? mesh.uv()[i] : Vector2{};
        const Vector3 dp = shape && i < shape->deltaPositions.size() ? shape->deltaPositions[i] : Vector3{};
        const Vector3 dn = shape && i < shape->deltaNormals.size() ? shape->deltaNormals[i] : Vector3{};
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, dp.x, dp.y, dp.z, dn.x, dn.y, dn.z});
    }
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles().size() * sizeof(std::uint32_t)),
                 mesh.triangles().data(), GL_STATIC_DRAW);
    gpu.indexCount = static_cast<int>(mesh.triangles().size());
    // Recorded after the upload, so the next call returns early until the mesh changes again.
    gpu.version = mesh.version();
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return &gpu;
}

const Renderer::GpuTarget* Renderer::EnsureTarget(const RenderTexture& texture) {
    GpuTarget& gpu = _targets[texture.resourceId()];
    if (gpu.frameBuffer && gpu.version == texture.version()) return &gpu;
    // Size is fixed when the storage is made, so a changed texture is rebuilt from nothing. For a
    // new record this frees nothing.
    FreeTarget(gpu);
    glGenTextures(1, &gpu.colorTexture);
    glBindTexture(GL_TEXTURE_2D, gpu.colorTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and this texture has none; without this line
    // it would count as incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &gpu.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, gpu.depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, texture.width(), texture.height());
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &gpu.frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.frameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.colorTexture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gpu.depthBuffer);
    // On failure the record is emptied, so the next frame tries again, and the null result makes
    // RenderCamera skip this camera. Version and size are stored just for a target that works.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("[Renderer] a {}x{} render texture could not be made", texture.width(), texture.height());
        FreeTarget(gpu);
        return nullptr;
    }
    gpu.width = texture.width();
    gpu.height = texture.height();
    gpu.version = texture.version();
    return &gpu;
}

unsigned int Renderer::EnsureFontTexture(const Font& font) {
    GpuTexture& gpu = _fontTextures[font.resourceId()];
    if (gpu.texture && gpu.version == font.version()) return gpu.texture;
    if (!gpu.texture) glGenTextures(1, &gpu.texture);
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    // Rows of one-byte texels need not be a multiple of four bytes long, which is what GL assumes
    // by default. With that default, a width such as 510 would shift each row by two more bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The atlas's first row is its top; texture coordinates were made to match as it stands.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::ATLAS_SIZE, Font::ATLAS_SIZE, 0, GL_RED, GL_UNSIGNED_BYTE, font.atlas().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Without clamping, filtering at the border would mix in texels from the opposite side of the
    // atlas.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    gpu.version = font.version();
    return gpu.texture;
}

void Renderer::Render() {
    if (!IsDrawing() || !_platform->HasGraphics()) return;
    Screen::SetSize(_platform->ScreenWidth(), _platform->ScreenHeight());
    // Must come before any drawing, so that GPU memory of resources gone since the last frame is
    // returned before new copies are made.
    ReleaseDestroyed();
    _stats = {};
    GLint screenFrameBuffer = 0;
    // The framebuffer bound on entry is taken as the screen, since it need not be number 0 on
    // every platform.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screenFrameBuffer);
    const std::vector<Camera*>& cameras = Camera::AllCameras();
    // Cameras that fill render textures first, so the screen's cameras could show their result.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < cameras.size(); ++i) {
            Camera* camera = cameras[i];
            // The first pass skips cameras without a target texture and the second skips those
            // with one, so each camera is drawn in one of them. Within a pass the order of the
            // camera list holds.
            if ((camera->targetTexture() != nullptr) != (pass == 0)) continue;
            RenderCamera(*camera, static_cast<unsigned int>(screenFrameBuffer));
        }
    }
    // The last camera may have left a texture's framebuffer and size behind, so both are set again
    // for the overlay.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screenFrameBuffer));
    glViewport(0, 0, _platform->ScreenWidth(), _platform->ScreenHeight());
    DrawOverlay();
}

void Renderer::RenderCamera(Camera& camera, unsigned int screenFrameBuffer) {
    int width = _platform->ScreenWidth();
    int height = _platform->ScreenHeight();
    if (const auto& texture = camera.targetTexture()) {
        const GpuTarget* target = EnsureTarget(*texture);
        if (!target) return;
        glBindFramebuffer(GL_FRAMEBUFFER, target->frameBuffer);
        width = target->width;
        height = target->height;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, screenFrameBuffer);
    }
    ++_stats.cameras;
    glViewport(0, 0, width, height);
    // glClear obeys the depth mask, so with depth writes off the depth buffer would keep its old
    // contents.
    glDepthMask(GL_TRUE);
    if (camera.clearFlags() == CameraClearFlags::SolidColor) {
        const Color& c = camera.backgroundColor();
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags() == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Points are column vectors, so the rightmost matrix acts first: world to camera, then camera
    // to clip space.
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    CollectRenderers(camera, viewProjection);
    // Meshes come first because they fill the depth buffer. Particles and texts are then tested
    // against it without writing to it, so they vanish behind solid objects but do not hide one
    // another.
    DrawMeshBatches(viewProjection, camera);
    DrawParticles(viewProjection, camera);
    DrawTexts(viewProjection, camera);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

void Renderer::CollectRenderers(const Camera& camera, const Matrix4x4& viewProjection) {
    const Planes planes = FrustumPlanes(viewProjection);
    _drawItems.clear();
    _batchKeys.clear();
    // While true, each item is given a batch key by searching a short list. Once more than 64
    // distinct pairs turn up, the keys are abandoned and the items are sorted instead, since a
    // linear search per item would cost too much.
    bool linear = true;
    std::size_t lastKey = 0;
    const std::vector<MeshRenderer*>& renderers = MeshRenderer::ActiveRenderers();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        MeshRenderer* renderer = renderers[i];
        if (!InMask(camera.cullingMask(), renderer->gameObject()->layer())) continue;
        float blendShape0Weight = 0.0f;
        // The call also sets the weight through its argument, and that weight goes to the shader
        // and into the culling radius. A renderer without a mesh or with no triangles is left out
        // before any matrix work.
        const Mesh* mesh = renderer->BatchedMesh(blendShape0Weight);
        if (!mesh || mesh->triangles().empty()) continue;
        DrawItem item;
        item.renderer = renderer;
        item.mesh = mesh;
        item.blendShape0Weight = blendShape0Weight;
        item.material = renderer->material().get();
        item.transparent = IsTransparent(item.material);
        item.model = LocalToWorld(renderer->transform());
        const Bounds& bounds = mesh->bounds();
        // A GPU-morphed mesh may reach past its rest bounds; its offsets are taken as at most its size.
        const float radius = bounds.extents.Magnitude() * MaxAxisScale(item.model) * (1.0f + std::abs(blendShape0Weight));
        if (!SphereVisible(planes, item.model.MultiplyPoint3x4(bounds.center), radius)) {
            ++_stats.culled;
            continue;
        }
        if (linear) {
            // Neighbours usually share a batch: try the last key before searching.
            std::size_t found = _batchKeys.size();
            if (lastKey < _batchKeys.size() && _batchKeys[lastKey].mesh == mesh && _batchKeys[lastKey].material == item.material) {
                found = lastKey;
            } else {
                for (std::size_t k = 0; k < _batchKeys.size(); ++k) {
                    if (_batchKeys[k].mesh == mesh && _batchKeys[k].material == item.material) {
                        found = k;
                        break;
                    }
                }
            }
            if (found == _batchKeys.size()) {
                // The 65th distinct pair ends the keyed mode. The item is still added below,
                // without a key, because the sorting path looks at material and mesh directly.
                if (_batchKeys.size() >= MAX_LINEAR_BATCH_KEYS) {
                    linear = false;
                } else {
                    _batchKeys.push_back({mesh, item.material, item.transparent, 0, 0});
                }
            }
            // Tested again because the block above may just have switched the mode off, in which
            // case found points past the end of the keys.
            if (linear) {
                ++_batchKeys[found].count;
                item.key = static_cast<std::uint32_t>(found);
                lastKey = found;
            }
        }
        _drawItems.push_back(item);
    }
    _sortedItems.resize(_drawItems.size());
    if (linear) {
        // Opaque batches first, then transparent ones; items placed by a counting pass.
        int start = 0;
        for (int transparentPass = 0; transparentPass < 2; ++transparentPass) {
            for (BatchKey& key : _batchKeys) {
                if (key.transparent != (transparentPass == 1)) continue;
                key.start = start;
                start += key.count;
                // The count is reset to serve as the fill position in the next loop. With opaque A
                // holding 3 items, transparent B 2 and opaque C 1, the starts become A 0, C 3 and
                // B 4.
                key.count = 0;
            }
        }
        for (const DrawItem& item : _drawItems) {
            BatchKey& key = _batchKeys[item.key];
            _sortedItems[static_cast<std::size_t>(key.start + key.count++)] = item;
        }
    } else {
        std::copy(_drawItems.begin(), _drawItems.end(), _sortedItems.begin());
        // Comparing pointers gives no meaningful order; it just brings items of equal material and
        // mesh together, which is what DrawMeshBatches looks for. Opaque items must still precede
        // transparent ones.
        std::sort(_sortedItems.begin(), _sortedItems.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.transparent != b.transparent) return !a.transparent;
            if (a.material != b.material) return a.material < b.material;
            return a.mesh < b.mesh;
        });
    }
}

void Renderer::DrawMeshBatches(const Matrix4x4& viewProjection, const Camera& camera) {
    if (_sortedItems.empty()) return;
    glUseProgram(_litProgram);
    glUniformMatrix4fv(_litViewProjection, 1, GL_FALSE, viewProjection.data());
    const Light* light = Light::MainDirectional();
    // Without a light the colour is black, but the direction still needs a length, as the shader
    // normalises it.
    const Vector3 direction = light ? light->direction() : Vector3::down();
    const Color lightColor = light ? light->color() : Color::black();
    const float intensity = light ? light->intensity() : 0.0f;
    glUniform3f(_litLightDirection, direction.x, direction.y, direction.z);
    glUniform3f(_litLightColor, lightColor.r * intensity, lightColor.g * intensity, lightColor.b * intensity);
    const Color& ambient = RenderSettings::ambientLight();
    glUniform3f(_litAmbient, ambient.r, ambient.g, ambient.b);
    const Vector3 eye = camera.transform()->position();
    glUniform3f(_litCameraPosition, eye.x, eye.y, eye.z);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // front faces run clockwise in the engine's frame

    std::size_t begin = 0;
    while (begin < _sortedItems.size()) {
        const DrawItem& first = _sortedItems[begin];
        std::size_t end = begin + 1;
        // Takes the longest run of neighbours with the same mesh and material, up to the room in
        // the instance buffer. A longer run is split, and the rest starts the next batch.
        while (end < _sortedItems.size() && end - begin < static_cast<std::size_t>(MAX_INSTANCES_PER_BATCH) &&
               _sortedItems[end].mesh == first.mesh && _sortedItems[end].material == first.material) {
            ++end;
        }
        const GpuMesh* gpu = EnsureMesh(*first.mesh);
        _instanceData.clear();
        // The material's values once per batch; each renderer's own overrides on top.
        const Color materialColor = first.material ? first.material->GetColor("_BaseColor") : Color::white();
        const float materialEmission = first.material ? first.material->GetFloat("_Emission", 0.0f) : 0.0f;
        const float materialSmoothness = first.material ? first.material->GetFloat("_Smoothness", 0.3f) : 0.3f;
        for (std::size_t i = begin; i < end; ++i) {
            const DrawItem& item = _sortedItems[i];
            // Each value starts from the material's and stays so unless the renderer's override
            // call writes to it.
            Color color = materialColor;
            float emission = materialEmission;
            float smoothness = materialSmoothness;
            item.renderer->FindColorOverride("_BaseColor", color);
            item.renderer->FindFloatOverride("_Emission", emission);
            item.renderer->FindFloatOverride("_Smoothness", smoothness);
            // The order has to match the shader's instance inputs: four matrix columns, the
            // colour, then emission, smoothness and blend weight. The closing zero pads the
            // instance to 24 floats.
            _instanceData.insert(_instanceData.end(), item.model.m.begin(), item.model.m.end());
            _instanceData.insert(_instanceData.end(), {color.r, color.g, color.b, color.a, emission, smoothness, item.blendShape0Weight, 0.0f});
        }
        if (first.transparent) {
            glEnable(GL_BLEND);
            // Alpha gets its own factors so that drawing over a surface makes it more opaque: 0.5
            // over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. The colour's factors would give 0.5 and leave
            // a render texture partly see-through.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            // A transparent surface that wrote depth would hide things behind it that are drawn
            // later. The depth test stays on, so solid objects in front still cover it.
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        glUniform1i(_litUnlit, first.material && first.material->shaderName() == UNLIT_SHADER ? 1 : 0);
        // EnsureMesh may have left no array buffer bound, so the instance buffer is bound here,
        // after it. The upload reuses the buffer from its start; GL runs commands in order, so
        // earlier batches are drawn with their own data.
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(_instanceData.size() * sizeof(float)), _instanceData.data());
        glBindVertexArray(gpu->vertexArray);
        glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(end - begin));
        ++_stats.drawCalls;
        ++_stats.batches;
        _stats.instances += static_cast<int>(end - begin);
        begin = end;
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

// Draws what has gathered in _particleData and empties it. The caller must have set the program,
// its uniforms, the blending and the particle vertex array, and count must equal the number of
// particles in the vector, 8 floats each.
void Renderer::FlushParticleInstances(int count) {
    if (count <= 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, _particleInstanceBuffer);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(_particleData.size() * sizeof(float)), _particleData.data());
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
    ++_stats.drawCalls;
    _stats.particles += count;
    _particleData.clear();
}

void Renderer::DrawParticles(const Matrix4x4& viewProjection, const Camera& camera) {
    const std::vector<ParticleSystem*>& systems = ParticleSystem::ActiveSystems();
    bool started = false;
    for (std::size_t s = 0; s < systems.size(); ++s) {
        const ParticleSystem* system = systems[s];
        if (system->drawsInScreenSpace() || system->particleCount() == 0) continue;
        if (!InMask(camera.cullingMask(), system->gameObject()->layer())) continue;
        // Shared state is set up by the first system that is really drawn, so a camera that sees
        // no particles changes nothing and has nothing to restore.
        if (!started) {
            started = true;
            glUseProgram(_particleProgram);
            glUniformMatrix4fv(_particleViewProjection, 1, GL_FALSE, viewProjection.data());
            const Vector3 right = camera.transform()->right();
            const Vector3 up = camera.transform()->up();
            glUniform3f(_particleRight, right.x, right.y, right.z);
            glUniform3f(_particleUp, up.x, up.y, up.z);
            glBindVertexArray(_particleArray);
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
        }
        const Matrix4x4 model = LocalToWorld(system->transform());
        const bool local = system->settings().simulationSpace == ParticleSimulationSpace::Local;
        // World particles already have world positions, and applying the transform again would
        // move them twice. The size still follows the emitter's scale in both modes.
        glUniformMatrix4fv(_particleModel, 1, GL_FALSE, local ? model.data() : Matrix4x4::identity().data());
        glUniform1f(_particleSizeScale, MaxAxisScale(model));
        const Color tint = system->material() ? system->material()->GetColor("_BaseColor") : Color::white();
        glUniform4f(_particleTint, tint.r, tint.g, tint.b, tint.a);
        if (system->settings().additive) {
            // Additive particles add their light to what is there, weighted by their alpha, so the
            // order in which they are drawn does not matter for the colour.
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        } else {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        int count = 0;
        for (const Particle& p : system->particles()) {
            _particleData.insert(_particleData.end(), {p.position.x, p.position.y, p.position.z, p.size, p.color.r, p.color.g,
                                                       p.color.b, p.color.a});
            // A full chunk is drawn at once because the instance buffer holds no more. When the
            // count is an exact multiple of the chunk size, the final flush receives 0 and does
            // nothing.
            if (++count == MAX_PARTICLES_PER_DRAW) {
                FlushParticleInstances(count);
                count = 0;
            }
        }
        FlushParticleInstances(count);
    }
    if (started) {
        glBindVertexArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

void Renderer::DrawTexts(const Matrix4x4& viewProjection, const Camera& camera) {
    const std::vector<TextMesh*>& texts = TextMesh::ActiveTexts();
    if (texts.empty()) return;
    glUseProgram(_textProgram);
    // The sampler is given the number of the texture unit, not the texture; unit 0 is the one made
    // active on the next line.
    glUniform1i(_textAtlas, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_textArray);
    glBindBuffer(GL_ARRAY_BUFFER, _textBuffer);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        TextMesh* text = texts[i];
        if (!text->font() || !InMask(camera.cullingMask(), text->gameObject()->layer())) continue;
        // Geometry is fetched before the font texture, so if building it changes the font's
        // version, the new atlas is uploaded before the draw.
        const std::vector<float>& geometry = text->Geometry();
        if (geometry.empty()) continue;
        glBindTexture(GL_TEXTURE_2D, EnsureFontTexture(*text->font()));
        const Matrix4x4 mvp = viewProjection * LocalToWorld(text->transform());
        glUniformMatrix4fv(_textMvp, 1, GL_FALSE, mvp.data());
        const Color& c = text->color();
        glUniform4f(_textColor, c.r, c.g, c.b, c.a);
        // Storage is made anew for each text, so its length has no fixed limit.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.size() * sizeof(float)), geometry.data(), GL_STREAM_DRAW);
        // A vertex is four floats, position and texture coordinates, so 24 floats make one glyph
        // quad of two triangles.
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(geometry.size() / 4));
        ++_stats.drawCalls;
        ++_stats.texts;
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void Renderer::DrawOverlay() {
    const std::vector<ScreenImage*>& images = ScreenImage::ActiveImages();
    const std::vector<ScreenDrawList*>& lists = ScreenDrawList::Active();
    UiParticleSystem::CollectActiveUiSystems(_uiSystems);
    if (images.empty() && _uiSystems.empty() && lists.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    const float width = static_cast<float>(_platform->ScreenWidth());
    const float height = static_cast<float>(_platform->ScreenHeight());
    // World lists are drawn with the main camera's view, before everything else in the overlay and
    // with the depth test off. They therefore cover the scene and lie under the screen's
    // interface; without a main camera they are left out.
    if (Camera* camera = Camera::main()) {
        const Matrix4x4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
        for (const ScreenDrawList* list : lists) {
            if (list->worldSpace) DrawUiList(*list, viewProjection);
        }
    }
    // One unit is one pixel, with the origin at the bottom left. The depth range keeps vertices
    // that lie somewhat off the z = 0 plane from being clipped.
    const Matrix4x4 pixels = Matrix4x4::Orthographic(0.0f, width, 0.0f, height, -1000.0f, 1000.0f);
    std::size_t nextSystem = 0;
    std::size_t nextList = 0;
    // Lists and particle systems of a lower order than `sortOrder` (all of them with `all`).
    auto drawUpTo = [&](int sortOrder, bool all) {
        for (;;) {
            while (nextList < lists.size() && lists[nextList]->worldSpace) ++nextList;
            // Merges two sequences and relies on both being in ascending sort order. With an image
            // at 5, a list at 3, a system at 3 and a list at 5, the first list comes first since
            // lists win ties, then the system, then the image; the second list waits because 5 is
            // not below 5.
            const bool listDue = nextList < lists.size() && (all || lists[nextList]->sortOrder < sortOrder);
            const bool systemDue = nextSystem < _uiSystems.size() && (all || _uiSystems[nextSystem]->sortOrder() < sortOrder);
            if (!listDue && !systemDue) return;
            if (listDue && (!systemDue || lists[nextList]->sortOrder <= _uiSystems[nextSystem]->sortOrder())) {
                DrawUiList(*lists[nextList++], pixels);
            } else {
                DrawUiParticles(*_uiSystems[nextSystem++]);
            }
        }
    };
    for (const ScreenImage* image : images) {
        drawUpTo(image->sortOrder(), false);
        // Colour blends by alpha; the frame's own alpha only ever grows towards opaque.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Program and vertex array are set for each image, since drawing lists and particles in
        // between replaces them.
        glUseProgram(_program);
        glUniform2f(_screenSizeLocation, width, height);
        glBindVertexArray(_quadArray);
        DrawScreenImage(*image);
    }
    // Draws what is left at or above the last image's order; the 0 is ignored because the flag is
    // true.
    drawUpTo(0, true);
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

unsigned int Renderer::EnsureImageTexture(const Texture2D& texture) {
    GpuTexture& gpu = _imageTextures[texture.resourceId()];
    if (gpu.texture && gpu.version == texture.version()) return gpu.texture;
    if (!gpu.texture) glGenTextures(1, &gpu.texture);
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Respecifies the whole image, so the same texture name can take a new size. Rows go up as
    // they are stored, top first, which GL treats as the bottom; the interface shader turns v
    // round to make up for it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, texture.pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    gpu.version = texture.version();
    return gpu.texture;
}

void Renderer::DrawUiList(const ScreenDrawList& list, const Matrix4x4& matrix) {
    if (!list.visible || list.batches.empty() || list.indices.empty()) return;
    GpuUiList& gpu = _uiLists[list.resourceId()];
    if (!gpu.vertexArray) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
        glBindVertexArray(gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        // Stride and offsets are taken from the struct itself, so padding or reordered fields stay
        // correct. The types and component counts still have to match the shader's inputs.
        constexpr GLsizei stride = sizeof(UiVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, x)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, u)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    } else {
        glBindVertexArray(gpu.vertexArray);
    }
    // The buffers are refilled just when the list has changed, so an idle interface costs no
    // upload. The vertex array bound above makes the index upload reach this list's buffer.
    if (gpu.version != list.version()) {
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)), list.vertices.data(), GL_DYNAMIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)), list.indices.data(),
                     GL_DYNAMIC_DRAW);
        gpu.version = list.version();
    }
    ++_stats.uiLists;
    glUseProgram(_uiProgram);
    glUniformMatrix4fv(_uiMatrix, 1, GL_FALSE, matrix.data());
    glUniform1i(_uiTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    // Set for each list, because an additive particle system drawn before it would otherwise make
    // the interface glow.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const ScreenDrawBatch& batch : list.batches) {
        if (batch.indexCount == 0) continue;
        unsigned int texture = 0;
        if (batch.mode == ScreenDrawMode::Coverage) {
            if (!batch.font) continue;
            texture = EnsureFontTexture(*batch.font);
        } else {
            // A batch without a texture uses the white one, so the same shader path gives the
            // plain vertex colour.
            texture = EnsureImageTexture(batch.texture ? *batch.texture : *Texture2D::White());
        }
        glBindTexture(GL_TEXTURE_2D, texture);
        // The enum's numbers go straight to the shader, so their order must agree with the values
        // it tests.
        glUniform1i(_uiMode, static_cast<int>(batch.mode));
        glUniform1f(_uiScale, batch.scale);
        if (batch.clipped) {
            // An empty clip area shows nothing, and GL rejects a negative width or height, so the
            // batch is skipped.
            if (batch.clipWidth <= 0 || batch.clipHeight <= 0) continue;
            glEnable(GL_SCISSOR_TEST);
            glScissor(batch.clipX, batch.clipY, batch.clipWidth, batch.clipHeight);
        } else {
            // The previous batch may have left its clip switched on, which would cut this one.
            glDisable(GL_SCISSOR_TEST);
        }
        // With an index buffer bound, the last argument is an offset in bytes: starting at index 6
        // means byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(batch.firstIndex) * sizeof(std::uint32_t)));
        ++_stats.uiBatches;
        ++_stats.drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindVertexArray(0);
}

// Expects DrawOverlay to have bound the overlay program, the quad and the blending. An image that
// would leave no mark returns before it is counted.
void Renderer::DrawScreenImage(const ScreenImage& image) {
    const Color color = image.TintedColor();
    if (color.a <= 0.0f) return;
    ScreenRect rect = image.rect();
    int mode = MODE_FLAT;
    float scale = 0.0f;
    if (image.IsLoadingFade()) {
        scale = image.material()->GetFloat("_Scale");
        if (scale <= 0.0f) return; // fully open: nothing covers the screen
        // A fade covers the whole screen whatever rectangle the image has, because the shader
        // measures the opening from the screen's centre.
        rect = ScreenRect::FullScreen();
        mode = MODE_LOADING_FADE;
    }
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    glUniform4f(_rectLocation, rect.x, rect.y, rect.width, rect.height);
    glUniform4f(_colorLocation, color.r, color.g, color.b, color.a);
    glUniform1i(_modeLocation, mode);
    glUniform1f(_scaleLocation, scale);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++_stats.drawCalls;
    ++_stats.screenImages;
}

void Renderer::DrawUiParticles(const UiParticleSystem& system) {
    if (system.particleCount() == 0) return;
    const float width = static_cast<float>(_platform->ScreenWidth());
    const float height = static_cast<float>(_platform->ScreenHeight());
    const ScreenRect& rect = system.rect();
    glEnable(GL_SCISSOR_TEST);
    // The rectangle is in fractions of the screen and the scissor in pixels: on a screen 1920
    // wide, x = 0.25 becomes 480. Particles that leave the rectangle are cut off at its border.
    glScissor(static_cast<GLint>(rect.x * width), static_cast<GLint>(rect.y * height), static_cast<GLsizei>(rect.width * width),
              static_cast<GLsizei>(rect.height * height));
    glUseProgram(_particleProgram);
    const Matrix4x4 pixels = Matrix4x4::Orthographic(0.0f, width, 0.0f, height, -1.0f, 1.0f);
    glUniformMatrix4fv(_particleViewProjection, 1, GL_FALSE, pixels.data());
    const Vector3 position = system.transform()->position();
    const bool local = system.settings().simulationSpace == ParticleSimulationSpace::Local;
    // Local positions are pixels relative to the object, so just its x and y are added; its
    // rotation and scale have no effect here. World positions are screen pixels already.
    const Matrix4x4 model = local ? Matrix4x4::Translate({position.x, position.y, 0.0f}) : Matrix4x4::identity();
    glUniformMatrix4fv(_particleModel, 1, GL_FALSE, model.data());
    glUniform3f(_particleRight, 1.0f, 0.0f, 0.0f);
    glUniform3f(_particleUp, 0.0f, 1.0f, 0.0f);
    glUniform1f(_particleSizeScale, 1.0f);
    const Color tint = system.material() ? system.material()->GetColor("_BaseColor") : Color::white();
    glUniform4f(_particleTint, tint.r, tint.g, tint.b, tint.a);
    if (system.settings().additive) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    } else {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glBindVertexArray(_particleArray);
    int count = 0;
    for (const Particle& p : system.particles()) {
        // Depth is flattened to zero, which lies inside the projection's narrow range of -1 to 1,
        // so no particle is clipped by its z.
        _particleData.insert(_particleData.end(), {p.position.x, p.position.y, 0.0f, p.size, p.color.r, p.color.g, p.color.b, p.color.a});
        if (++count == MAX_PARTICLES_PER_DRAW) {
            FlushParticleInstances(count);
            count = 0;
        }
    }
    FlushParticleInstances(count);
    glDisable(GL_SCISSOR_TEST);
}

bool Renderer::ReadPixels(const RenderTexture& texture, std::vector<std::uint8_t>& rgba) const {
    if (!IsDrawing()) {
        Log::Error("[Renderer] ReadPixels: nothing is drawn without a window");
        return false;
    }
    const auto found = _targets.find(texture.resourceId());
    // The copy exists from the moment a camera first draws into the texture; before that there is
    // nothing to read.
    if (found == _targets.end() || !found->second.frameBuffer) {
        Log::Error("[Renderer] ReadPixels: no camera has drawn into this render texture yet");
        return false;
    }
    const GpuTarget& target = found->second;
    // The size comes from the GPU copy and not from the texture, because after SetSize the two
    // differ until a camera draws again.
    const std::size_t row = static_cast<std::size_t>(target.width) * 4;
    rgba.resize(row * static_cast<std::size_t>(target.height));
    GLint previous = 0;
    // The read binding is put back afterwards, so a call in the middle of other GL work does not
    // disturb it.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.frameBuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    std::vector<std::uint8_t> line(row);
    // GL returns the bottom row first, and the swap makes the result start with the top one. With
    // 5 rows, 0 trades with 4 and 1 with 3, while row 2 is already in place.
    for (int y = 0; y < target.height / 2; ++y) {
        std::uint8_t* top = rgba.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* bottom = rgba.data() + static_cast<std::size_t>(target.height - 1 - y) * row;
        std::memcpy(line.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, line.data(), row);
    }
    return true;
}

} // namespace engine
