#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Material;

// A rectangle in normalised screen coordinates: (0,0) is the bottom-left corner, (1,1) the
// top-right; width and height are fractions of the screen.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;

    static constexpr ScreenRect FullScreen() { return {}; }
    constexpr bool operator==(const ScreenRect& o) const = default;
};

// A flat image drawn over the 3D scene: a coloured rectangle, tinted by its material's
// "_BaseColor" when it has a material. Images draw by ascending sort order, then in the order
// they were created. Visible only while the component is active and enabled.
//
// With a material whose shader is LOADING_FADE_SHADER the image is a full-screen transition
// whatever its rect: a closing iris whose coverage follows the material's "_Scale", from 0 (open,
// nothing drawn) to 0.5 and above (the screen fully covered in the image's colour).
class ScreenImage : public Component {
public:
    static constexpr const char* LOADING_FADE_SHADER = "LoadingFade";

    ScreenImage();
    ~ScreenImage() override;

    const Color& color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    const ScreenRect& rect() const { return _rect; }
    void SetRect(const ScreenRect& rect) { _rect = rect; }
    int sortOrder() const { return _sortOrder; }
    // Moves the image among the others at once (it draws after every image of a lower order).
    void SetSortOrder(int sortOrder);
    // The shared material, or null (then the image is a plain colour).
    const std::shared_ptr<Material>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    // The image's colour times its material's "_BaseColor" (white when it has none).
    Color TintedColor() const;
    // True when the material asks for the loading-fade transition.
    bool IsLoadingFade() const;

    // Every active and enabled image in draw order; valid until an image is enabled, disabled or
    // re-sorted. The renderer walks it each frame.
    static const std::vector<ScreenImage*>& ActiveImages();

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    void Register();
    void Unregister();

    Color _color = Color::white();
    ScreenRect _rect;
    int _sortOrder = 0;
    std::uint64_t _creationIndex = 0;
    bool _registered = false;
    std::shared_ptr<Material> _material;
};

} // namespace engine
