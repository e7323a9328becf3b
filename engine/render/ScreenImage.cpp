/*
 * Keeps the enabled images in one shared vector, ordered by sort order and then by creation.
 * Enabling an image inserts it at its place, and disabling or destroying it takes it out.
 */
#include "engine/render/ScreenImage.h"

#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<ScreenImage*>& Registry() {
    static std::vector<ScreenImage*> images;
    return images;
}

std::uint64_t g_nextCreationIndex = 0;

} // namespace

ScreenImage::ScreenImage() : _creationIndex(g_nextCreationIndex++) {}

ScreenImage::~ScreenImage() { Unregister(); }

void ScreenImage::SetSortOrder(int sortOrder) {
    if (sortOrder == _sortOrder) return;
    const bool wasRegistered = _registered;
    // Leaves before the key changes, because the binary search in Register needs a vector that is
    // sorted by its current keys.
    Unregister();
    _sortOrder = sortOrder;
    if (wasRegistered) Register();
}

Color ScreenImage::TintedColor() const {
    return _material ? _color * _material->GetColor("_BaseColor") : _color;
}

bool ScreenImage::IsLoadingFade() const { return _material && _material->shaderName() == LOADING_FADE_SHADER; }

const std::vector<ScreenImage*>& ScreenImage::ActiveImages() { return Registry(); }

void ScreenImage::OnEnable() { Register(); }

void ScreenImage::OnDisable() { Unregister(); }

void ScreenImage::Register() {
    if (_registered) return;
    std::vector<ScreenImage*>& images = Registry();
    // Kept sorted on insert so the renderer never sorts per frame.
    const auto position = std::upper_bound(images.begin(), images.end(), this, [](const ScreenImage* a, const ScreenImage* b) {
        // Creation indices differ, so a re-enabled image returns to its old place among equals:
        // index 1 goes between 0 and 2.
        return a->_sortOrder != b->_sortOrder ? a->_sortOrder < b->_sortOrder : a->_creationIndex < b->_creationIndex;
    });
    images.insert(position, this);
    _registered = true;
}

void ScreenImage::Unregister() {
    // Lets the destructor call this whether or not OnDisable has already removed the image.
    if (!_registered) return;
    std::vector<ScreenImage*>& images = Registry();
    images.erase(std::remove(images.begin(), images.end(), this), images.end());
    _registered = false;
}

} // namespace engine
