#pragma once

#include "engine/core/Object.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIBehaviour.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class CanvasGroup;
class Graphic;
class Mask;
class RectMask2D;
class Transform;

enum class RenderMode {
    ScreenSpaceOverlay, // covers the screen, drawn over the 3D scene
    ScreenSpaceCamera,  // laid out on its camera's pixel size, drawn like an overlay
    WorldSpace,         // a rectangle placed in the world, drawn through the main camera
};

// What the pointer hit on a canvas.
struct UiRaycastHit {
    Graphic* graphic = nullptr;
    const class Canvas* canvas = nullptr;
    int sortingOrder = 0;
    int depth = 0; // draw position within its canvas: higher draws later (on top)
};

// What the last update of a canvas did (for tests and the benchmark).
struct CanvasUpdateStats {
    int nodes = 0;           // objects walked
    int placed = 0;          // objects whose place, opacity or clip was worked out again
    int meshesBuilt = 0;     // graphics whose quads were built again
    bool merged = false;     // the whole vertex list was rewritten
    bool structureChanged = false;
    int vertices = 0;
    int batches = 0;
};

// The root of an interface tree: it lays its tree out on the screen (or in the world), rebuilds
// only what changed and hands the batched quads to the renderer. Every root canvas keeps the
// flattened tree of its last update; each update (the engine's late-update phase, after the
// pending layouts) walks the tree and compares each object's local position, rotation, scale and
// rect stamp with that record: an object that moved is placed again with everything under it,
// a graphic marked dirty builds its quads again, and nothing else is touched. Quads of the same
// texture and clip that follow each other in hierarchy order share one draw call.
//
// A canvas below another canvas is a switch: while it is disabled its subtree is neither drawn nor
// hit. Only root canvases sort (sortingOrder), scale and draw.
class Canvas : public UIBehaviour {
public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    // Draw order among root canvases and screen images (higher on top).
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    // The camera of a camera-mode canvas, and the camera world canvases are hit through (null: the main camera).
    Camera* worldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { _worldCamera = Ref<Camera>(camera); }
    // Screen pixels per canvas unit; a CanvasScaler on the object sets it at each update.
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float value) { _scaleFactor = value < 0.01f ? 0.01f : value; }

    // True when no canvas sits above this one.
    bool isRootCanvas() const;
    // The topmost canvas of this one's tree (itself for a root).
    Canvas* rootCanvas() const;
    // The camera pointer positions are read through: null for screen-space canvases.
    const Camera* eventCamera() const;

    // Appends the raycast targets under a screen point, topmost first.
    void Raycast(const Vector2& screenPoint, std::vector<UiRaycastHit>& hits) const;
    // Every root canvas's targets under the point, topmost first (higher sorting order first).
    static void RaycastAll(const Vector2& screenPoint, std::vector<UiRaycastHit>& hits);

    // The batched quads this canvas hands to the renderer.
    const ScreenDrawList& drawList() const { return _drawList; }
    const CanvasUpdateStats& lastUpdateStats() const { return _stats; }

    // Runs the pending layouts, then updates every root canvas (the engine's late-update phase).
    static void UpdateCanvases();
    // The same, at once (after building a screen in a test, before reading rectangles or hitting it).
    static void ForceUpdateCanvases() { UpdateCanvases(); }
    // Tells the root canvas above `node` to walk its tree afresh (components switched on or off).
    static void MarkStructureChanged(const Transform* node);
    // Every enabled root canvas, in the order they were enabled.
    static const std::vector<Canvas*>& RootCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct BatchKey {
        const Texture2D* texture = nullptr;
        const Font* font = nullptr;
        ScreenDrawMode mode = ScreenDrawMode::Texture;
        float scale = 0.0f;
        bool clipped = false;
        int clipX = 0, clipY = 0, clipWidth = 0, clipHeight = 0;
        bool operator==(const BatchKey&) const = default;
    };
    struct Node {
        Transform* transform = nullptr;
        class RectTransform* rect = nullptr;
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        Canvas* nested = nullptr;
        bool rectMask = false;
        Mask* mask = nullptr;
        bool layoutController = false;
        int parent = -1;
        std::uint32_t subtreeEnd = 0;
        // What the node looked like when last placed.
        Vector3 localPosition;
        Quaternion localRotation;
        Vector3 localScale;
        std::uint64_t stamp = 0;
        float materialScale = 0.0f;
        Color materialTint;
        Vector2 layoutSize;
        bool dirty = true;
        // Worked out when placed.
        Matrix4x4 toWorld;
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        bool clipped = false;      // the node's own graphic is clipped to `clip`
        Rect clip;
        bool childClipped = false; // children are clipped to `childClip`
        Rect childClip;
        std::array<Vector3, 4> corners{};
        std::uint32_t vertexStart = 0;
        std::uint32_t vertexCount = 0;
        BatchKey key;
        bool rewrite = true; // placed this update: its vertices are written anew at a merge
    };

    void Register();
    void Unregister();
    void UpdateRootRect();
    void UpdateGeometry();
    void RecordLayoutSizes();
    void Collect();
    void CollectNode(Transform* node, int parent);
    bool WalkAndMark();
    bool Visit(Transform* node, bool parentDirty, std::size_t& index);
    void PlaceDirtyNodes(bool& needMerge);
    void Place(Node& node);
    std::uint32_t VisibleVertexCount(const Node& node) const;
    BatchKey KeyFor(const Node& node) const;
    void WriteVertices(const Node& node, UiVertex* out) const;
    // Puts the vertex list together again: nodes placed this update are written anew, the others
    // copied from the previous list (everything is written anew after a structure change).
    void Merge(bool everything);
    bool HitsNode(const Node& node, const Vector2& screenPoint) const;
    Vector2 ToScreen(const Vector3& world) const;

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    Ref<Camera> _worldCamera;
    float _scaleFactor = 1.0f;
    bool _registered = false;
    bool _structureDirty = true;
    std::vector<Node> _nodes;
    ScreenDrawList _drawList;
    std::vector<UiVertex> _previousVertices;
    CanvasUpdateStats _stats;
};

} // namespace engine
