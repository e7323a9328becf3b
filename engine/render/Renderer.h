#pragma once

#include "engine/math/Matrix4x4.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Camera;
class Font;
class Material;
class Mesh;
class MeshRenderer;
class Platform;
class RenderTexture;
class ScreenDrawList;
class ScreenImage;
class Texture2D;
class TextMesh;
class Transform;
class UiParticleSystem;

// What the last Render drew.
struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int batches = 0;        // instanced mesh draws
    int instances = 0;      // mesh renderers drawn
    int culled = 0;         // mesh renderers outside every camera's view
    int particles = 0;
    int texts = 0;
    int screenImages = 0;
    int uiLists = 0;        // interface canvases drawn
    int uiBatches = 0;      // their draw calls
};

// Draws a frame with OpenGL 3.3 core. Every active camera (in ascending depth, those with a
// render texture first) draws the scene it sees: mesh renderers lit by the main directional
// light and the ambient light, renderers that share a mesh and a material drawn together as
// instanced batches of at most MAX_INSTANCES_PER_BATCH (one draw call each), then particles and
// world-space text. Then the overlay: world-space interface lists through the main camera, then
// every screen-space interface list (ScreenDrawList), ScreenImage and interface particle system by
// sort order, on top of the 3D scene. Headless it draws nothing (and succeeds), so the same game
// code runs with and without a window.
//
// Call Render between Platform::BeginFrame and Platform::EndFrame. GPU copies of meshes, render
// textures and glyph atlases are made on first use and freed when their owner is destroyed; the
// per-frame lists are kept between frames, so a steady frame allocates nothing.
class Renderer {
public:
    static constexpr int MAX_INSTANCES_PER_BATCH = 4096;

    Renderer() = default;
    // Releases the GL objects if Shutdown was not called (the context must still be current).
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Builds the shaders and buffers on the platform's context and records the screen's size (and
    // dpi, where the display reports one). Returns true headless (nothing will be drawn); false,
    // logged, when the platform is not initialised or a shader fails to build. The platform must
    // outlive the renderer.
    bool Init(const Platform& platform);
    // Frees the GL objects; call before the Platform shuts down. Safe when not initialised.
    void Shutdown();

    // Draws the frame into the platform's frame buffer; nothing headless or before Init.
    void Render();

    // True when Render draws (initialised on a platform with graphics).
    bool IsDrawing() const { return _program != 0; }
    const RenderStats& lastFrameStats() const { return _stats; }

    // Reads a render texture a camera drew into: width x height RGBA bytes, top row first.
    // False (logged) when nothing has been drawn into it or the renderer is not drawing.
    bool ReadPixels(const RenderTexture& texture, std::vector<std::uint8_t>& rgba) const;

private:
    struct GpuMesh {
        unsigned int vertexArray = 0;
        unsigned int vertexBuffer = 0;
        unsigned int indexBuffer = 0;
        int indexCount = 0;
        std::uint64_t version = 0;
    };
    struct GpuTarget {
        unsigned int frameBuffer = 0;
        unsigned int colorTexture = 0;
        unsigned int depthBuffer = 0;
        int width = 0;
        int height = 0;
        std::uint64_t version = 0;
    };
    struct GpuTexture {
        unsigned int texture = 0;
        std::uint64_t version = 0;
    };
    struct DrawItem {
        MeshRenderer* renderer = nullptr;
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        bool transparent = false;
        float blendShape0Weight = 0.0f; // morphed on the GPU
        std::uint32_t key = 0; // index into _batchKeys
        Matrix4x4 model;
    };
    struct BatchKey {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        bool transparent = false;
        int count = 0;
        int start = 0;
    };

    bool BuildPrograms();
    void ReleaseDestroyed();
    void FreeMesh(GpuMesh& mesh);
    void FreeTarget(GpuTarget& target);
    const GpuMesh* EnsureMesh(const Mesh& mesh);
    const GpuTarget* EnsureTarget(const RenderTexture& texture);
    unsigned int EnsureFontTexture(const Font& font);

    void RenderCamera(Camera& camera, unsigned int screenFrameBuffer);
    void CollectRenderers(const Camera& camera, const Matrix4x4& viewProjection);
    void DrawMeshBatches(const Matrix4x4& viewProjection, const Camera& camera);
    void DrawParticles(const Matrix4x4& viewProjection, const Camera& camera);
    void DrawTexts(const Matrix4x4& viewProjection, const Camera& camera);
    void DrawOverlay();
    void DrawScreenImage(const ScreenImage& image);
    void DrawUiParticles(const UiParticleSystem& system);
    void FlushParticleInstances(int count);
    unsigned int EnsureImageTexture(const Texture2D& texture);
    void DrawUiList(const ScreenDrawList& list, const Matrix4x4& matrix);

    const Platform* _platform = nullptr;
    // The overlay program.
    unsigned int _program = 0;
    unsigned int _quadArray = 0;
    unsigned int _quadBuffer = 0;
    int _rectLocation = -1;
    int _colorLocation = -1;
    int _modeLocation = -1;
    int _scaleLocation = -1;
    int _screenSizeLocation = -1;
    // The lit (and unlit) instanced mesh program.
    unsigned int _litProgram = 0;
    unsigned int _instanceBuffer = 0;
    int _litViewProjection = -1;
    int _litLightDirection = -1;
    int _litLightColor = -1;
    int _litAmbient = -1;
    int _litCameraPosition = -1;
    int _litUnlit = -1;
    // Camera-facing particles.
    unsigned int _particleProgram = 0;
    unsigned int _particleArray = 0;
    unsigned int _particleCornerBuffer = 0;
    unsigned int _particleInstanceBuffer = 0;
    int _particleViewProjection = -1;
    int _particleModel = -1;
    int _particleRight = -1;
    int _particleUp = -1;
    int _particleSizeScale = -1;
    int _particleTint = -1;
    // World-space text.
    unsigned int _textProgram = 0;
    unsigned int _textArray = 0;
    unsigned int _textBuffer = 0;
    int _textMvp = -1;
    int _textColor = -1;
    int _textAtlas = -1;

    // Interface lists.
    unsigned int _uiProgram = 0;
    int _uiMatrix = -1;
    int _uiTexture = -1;
    int _uiMode = -1;
    int _uiScale = -1;
    struct GpuUiList {
        unsigned int vertexArray = 0;
        unsigned int vertexBuffer = 0;
        unsigned int indexBuffer = 0;
        std::uint64_t version = 0;
    };
    std::unordered_map<std::uint64_t, GpuUiList> _uiLists;
    std::unordered_map<std::uint64_t, GpuTexture> _imageTextures;

    std::unordered_map<std::uint64_t, GpuMesh> _meshes;
    std::unordered_map<std::uint64_t, GpuTarget> _targets;
    std::unordered_map<std::uint64_t, GpuTexture> _fontTextures;
    std::vector<std::uint64_t> _released;
    std::vector<DrawItem> _drawItems;
    std::vector<DrawItem> _sortedItems;
    std::vector<BatchKey> _batchKeys;
    std::vector<float> _instanceData;
    std::vector<float> _particleData;
    std::vector<UiParticleSystem*> _uiSystems;
    RenderStats _stats;
};

} // namespace engine
