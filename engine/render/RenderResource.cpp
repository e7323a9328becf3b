#include "engine/render/RenderResource.h"

namespace engine {

namespace {

std::uint64_t g_nextResourceId = 1;

std::vector<std::uint64_t>& Released() {
    // Never destroyed: resources held by other statics may die after it at exit.
    static auto* released = new std::vector<std::uint64_t>();
    return *released;
}

} // namespace

RenderResource::RenderResource() : _resourceId(g_nextResourceId++) {}

RenderResource::~RenderResource() {
    std::vector<std::uint64_t>& released = Released();
    // Without a renderer nobody drains the queue; keep it from growing without bound.
    if (released.size() > 65536) released.clear();
    released.push_back(_resourceId);
}

void RenderResource::TakeReleased(std::vector<std::uint64_t>& out) {
    out.clear();
    out.swap(Released());
}

} // namespace engine
