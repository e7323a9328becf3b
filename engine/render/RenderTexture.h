#pragma once

#include "engine/render/RenderResource.h"

namespace engine {

// An off-screen colour and depth target a camera can draw into instead of the screen. The GPU
// copy is made by the renderer the first time a camera draws into it; Renderer::ReadPixels reads
// it back. Headless it has a size and nothing else.
class RenderTexture : public RenderResource {
public:
    // A target of width x height pixels (each at least 1).
    RenderTexture(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    // Changes the size; the GPU copy is remade on next use.
    void SetSize(int width, int height);

private:
    int _width = 1;
    int _height = 1;
};

} // namespace engine
