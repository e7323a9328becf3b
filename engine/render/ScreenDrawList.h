#pragma once

#include "engine/math/Color.h"
#include "engine/render/RenderResource.h"

#include <cstdint>
#include <vector>

namespace engine {

class Font;
class Texture2D;

// One corner of an interface triangle: a position (screen pixels from the bottom-left for screen
// lists, world units for world lists), texture coordinates (0..1, v = 0 at the image's bottom) and
// a colour that multiplies the texture.
struct UiVertex {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float u = 0.0f, v = 0.0f;
    Color color;
};

// How a batch reads its texture.
enum class ScreenDrawMode {
    Texture,     // colour times the texture (white when none)
    Coverage,    // colour with its alpha times the font atlas's coverage
    LoadingFade, // the loading transition's iris over the quad, closed by `scale` (0 open, 0.5 closed)
};

// A run of triangles drawn with one texture, mode and clip rectangle.
struct ScreenDrawBatch {
    const Texture2D* texture = nullptr; // Texture and LoadingFade modes; null draws white
    const Font* font = nullptr;         // Coverage mode
    ScreenDrawMode mode = ScreenDrawMode::Texture;
    float scale = 0.0f;
    bool clipped = false;
    // The scissor rectangle in screen pixels from the bottom-left (when clipped).
    int clipX = 0, clipY = 0, clipWidth = 0, clipHeight = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// Triangles that an interface canvas hands to the renderer: drawn over the 3D scene, among the
// screen images by sort order (a list draws after the images and interface particle systems of a
// lower order, before those of an equal or higher one; the loading screen keeps the highest order).
// World lists draw through the main camera before every screen list. The owner fills the vectors
// and calls Commit after each change, so the renderer uploads them only then; a registered list
// draws while `visible`.
class ScreenDrawList : public RenderResource {
public:
    ScreenDrawList() = default;
    ~ScreenDrawList() override;

    int sortOrder = 0;
    bool worldSpace = false;
    bool visible = true;
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<ScreenDrawBatch> batches;

    // Tells the renderer that the vertices or indices changed.
    void Commit() { MarkChanged(); }
    // Joins the lists the renderer draws (again: re-sorts it after a change of sortOrder).
    void Register();
    void Unregister();
    bool IsRegistered() const { return _registered; }

    // Every registered list: by ascending sort order, then in the order they were first registered.
    static const std::vector<ScreenDrawList*>& Active();

private:
    bool _registered = false;
    std::uint64_t _registrationIndex = 0;
};

} // namespace engine
