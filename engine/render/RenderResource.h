#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Something the GPU keeps a copy of (a mesh, a render target, a glyph atlas). Each has an id for
// the whole run and a version that grows when its data changes, so the renderer knows when to
// upload again; when one is destroyed its id is queued and the renderer frees the GPU copy at the
// start of its next frame. Headless nothing is uploaded and the queue is simply dropped.
class RenderResource {
public:
    RenderResource();
    virtual ~RenderResource();
    RenderResource(const RenderResource&) = delete;
    RenderResource& operator=(const RenderResource&) = delete;

    std::uint64_t resourceId() const { return _resourceId; }
    std::uint64_t version() const { return _version; }

    // Moves the ids of destroyed resources into `out` (cleared first); for the renderer.
    static void TakeReleased(std::vector<std::uint64_t>& out);

protected:
    // Call after changing data the GPU copy is made from.
    void MarkChanged() { ++_version; }

private:
    std::uint64_t _resourceId = 0;
    std::uint64_t _version = 1;
};

} // namespace engine
