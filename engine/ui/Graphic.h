#pragma once

#include "engine/math/Color.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIBehaviour.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {

class Font;
class Material;
class Texture2D;

// Something a mesh effect (shadow, outline) on the same object does to a graphic's quads.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    // `quads` holds four vertices a quad, in the graphic's local space; the effect may add quads.
    virtual void ModifyMesh(std::vector<UiVertex>& quads) = 0;
};

// The base of everything an interface canvas draws: a colour, a material, whether it catches the
// pointer, and a mesh of quads built in the rectangle's local space. The canvas rebuilds the mesh
// only when SetVerticesDirty was called or the rectangle's size changed; it places the mesh in
// the world, multiplies its colour by the state tint and the canvas groups' opacity, and batches it.
class Graphic : public UIBehaviour, public ITweenColor {
public:
    Color color() const override { return _color; }
    void SetColor(const Color& value) override;
    // Selectable transitions tint here, leaving `color` alone.
    const Color& stateTint() const { return _stateTint; }
    void SetStateTint(const Color& tint);
    // Whether the pointer hits it (the event system's raycast targets).
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value);
    // A shared material, or null: its "_BaseColor" tints the graphic and the shader "LoadingFade"
    // draws the loading iris, closed by its "_Scale" (0 open, 0.5 closed), over the rectangle.
    const std::shared_ptr<Material>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);

    // The mesh must be built again (content, colour or look changed).
    void SetVerticesDirty();
    // The preferred size may have changed: the layouts above are asked to rebuild.
    void SetLayoutDirty();
    void SetAllDirty();
    bool verticesDirty() const { return _verticesDirty; }

    // Builds the mesh now when it is dirty or the rectangle changed; the canvas calls it.
    void RebuildMeshIfNeeded();
    // The quads (four vertices each) in local space, as last built.
    const std::vector<UiVertex>& mesh() const { return _mesh; }
    // How the canvas batches it: the texture (null: white), the font for glyph coverage, the mode.
    virtual const Texture2D* mainTexture() const { return nullptr; }
    virtual const Font* glyphFont() const { return nullptr; }
    ScreenDrawMode drawMode() const;
    // The material's "_Scale" (0 without one).
    float materialScale() const;
    // The colour the material tints with (white without one).
    Color materialTint() const;

    Object* TweenLifetime() const override;
    // A quad (world corners) inside the rectangle that the pointer passes through; false when the
    // whole rectangle takes the pointer, as for most graphics.
    virtual bool RaycastHole(std::array<Vector3, 4>& worldCorners) const {
        (void)worldCorners;
        return false;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Fills `quads` (empty on entry) for the rectangle `rect`; the base draws the rect in `color`.
    virtual void OnPopulateMesh(std::vector<UiVertex>& quads, const Rect& rect);
    // Glyph coverage for text; textures otherwise.
    virtual bool UsesCoverage() const { return false; }

    // Appends one quad (lower-left, upper-left, upper-right, lower-right).
    static void AddQuad(std::vector<UiVertex>& quads, const Vector2& min, const Vector2& max, const Vector2& uvMin, const Vector2& uvMax,
                        const Color& color);

    Color _color = Color::white();

private:
    std::vector<UiVertex> _mesh;
    Rect _meshRect;
    bool _verticesDirty = true;
    bool _raycastTarget = true;
    Color _stateTint = Color::white();
    std::shared_ptr<Material> _material;
};

} // namespace engine
