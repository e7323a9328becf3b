/*
 * Turns a tree of interface objects into one list of vertices and batches per root canvas, and
 * answers which graphics lie under a screen point. Each update sizes the roots, runs layout, then
 * checks the live tree against a flat, parent-first node list kept from the update before. A
 * mismatch collects the list anew; otherwise only nodes marked dirty are placed again, and their
 * vertices are written in place unless a vertex count or batch key changed, which calls for a
 * merge. Raycasts read the same node list, so they see the placement of the last update.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Registered root canvases in the order they were registered; RaycastAll relies on that order to
// settle equal sorting orders.
std::vector<Canvas*>& Roots() {
    static std::vector<Canvas*> roots;
    return roots;
}

Matrix4x4 LocalMatrix(const Transform& transform) {
    return Matrix4x4::TRS(transform.localPosition(), transform.localRotation(), transform.localScale());
}

// Climbs to the top of the hierarchy, multiplying each parent on the left so that the innermost
// transform applies first.
Matrix4x4 LocalToWorld(const Transform& transform) {
    Matrix4x4 m = LocalMatrix(transform);
    for (const Transform* parent = transform.parent(); parent; parent = parent->parent()) m = LocalMatrix(*parent) * m;
    return m;
}

// The axis-aligned box around the corners, so a rotated mask clips to its bounding box and not to
// its tilted outline.
Rect Bounds(const std::array<Vector3, 4>& corners) {
    float x0 = corners[0].x, y0 = corners[0].y, x1 = corners[0].x, y1 = corners[0].y;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x);
        y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x);
        y1 = std::max(y1, c.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

// Positive when p lies left of the line from a to b, negative on the right, zero on it: a (0,0), b
// (2,0), p (1,1) gives 2.
float Cross(const Vector2& a, const Vector2& b, const Vector2& p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// True when p lies inside (or on) the convex quad a-b-c-d, whichever way it winds.
bool InQuad(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d, const Vector2& p) {
    const float s0 = Cross(a, b, p), s1 = Cross(b, c, p), s2 = Cross(c, d, p), s3 = Cross(d, a, p);
    const bool allNonNegative = s0 >= 0 && s1 >= 0 && s2 >= 0 && s3 >= 0;
    const bool allNonPositive = s0 <= 0 && s1 <= 0 && s2 <= 0 && s3 <= 0;
    return allNonNegative || allNonPositive;
}

bool IsLayoutController(const GameObject& object) {
    for (const auto& component : object.components()) {
        auto* controller = dynamic_cast<const ILayoutController*>(component.get());
        if (controller && component->enabled()) return true;
    }
    return false;
}

} // namespace

Canvas::Canvas() = default;

// Takes the canvas off the root list, which holds plain pointers; it does nothing if OnDisable
// already did so.
Canvas::~Canvas() { Unregister(); }

// The mode decides both the root matrix and whether masks clip, so every node has to be collected
// and placed again.
void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    _drawList.worldSpace = mode == RenderMode::WorldSpace;
    _structureDirty = true;
}

void Canvas::SetSortingOrder(int order) {
    _sortingOrder = order;
    _drawList.sortOrder = order;
    // A list that is already registered is registered again with its new order; otherwise
    // Register() hands the order over later.
    if (_drawList.IsRegistered()) _drawList.Register();
}

bool Canvas::isRootCanvas() const {
    for (const Transform* node = transform() ? transform()->parent() : nullptr; node; node = node->parent()) {
        if (node->gameObject()->GetComponent<Canvas>()) return false;
    }
    return true;
}

// The topmost canvas among this one and its ancestors: the climb goes on after a match, so the
// last one found wins.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const Transform* node = transform() ? transform()->parent() : nullptr; node; node = node->parent()) {
        if (Canvas* canvas = node->gameObject()->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

// The root's mode and camera decide, not those of a nested canvas. Both screen-space modes answer
// null, and world space falls back to the main camera when none was set.
const Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->_renderMode != RenderMode::WorldSpace) return nullptr;
    return root->_worldCamera ? root->_worldCamera.Get() : Camera::main();
}

const std::vector<Canvas*>& Canvas::RootCanvases() { return Roots(); }

void Canvas::OnEnable() {
    UIBehaviour::OnEnable();
    // A nested canvas stays unregistered; its objects are collected as nodes of the root and drawn
    // through the root's list.
    if (isRootCanvas()) Register();
}

void Canvas::OnDisable() {
    UIBehaviour::OnDisable();
    Unregister();
}

void Canvas::Register() {
    if (_registered) return;
    Roots().push_back(this);
    _registered = true;
    // Unregister() emptied the node list, so the first update after enabling has to collect it
    // again.
    _structureDirty = true;
    _drawList.sortOrder = _sortingOrder;
    _drawList.worldSpace = _renderMode == RenderMode::WorldSpace;
    _drawList.Register();
}

void Canvas::Unregister() {
    if (!_registered) return;
    auto& roots = Roots();
    roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    _registered = false;
    _drawList.Unregister();
    _nodes.clear();
}

// Flags the topmost canvas at or above the node, since that one owns the node list. A null node,
// or one under no canvas, changes nothing.
void Canvas::MarkStructureChanged(const Transform* node) {
    Canvas* root = nullptr;
    for (; node; node = node->parent()) {
        if (Canvas* canvas = node->gameObject()->GetComponent<Canvas>()) root = canvas;
    }
    if (root) root->_structureDirty = true;
}

void Canvas::UpdateCanvases() {
    // Copies: a layout callback may switch canvases on or off.
    auto& roots = Roots();
    // Roots get their size before layout runs, and geometry comes last because it reads what
    // layout produced. Both loops index the live list and check its size at each step, so a change
    // to the list in a callback leaves no stale iterator.
    for (std::size_t i = 0; i < roots.size(); ++i) roots[i]->UpdateRootRect();
    CanvasUpdateRegistry::PerformLayoutUpdate();
    for (std::size_t i = 0; i < roots.size(); ++i) roots[i]->UpdateGeometry();
}

void Canvas::UpdateRootRect() {
    auto* rect = rectTransform();
    // A world-space canvas keeps the transform it was given; only screen-space roots are driven by
    // the screen.
    if (!rect || _renderMode == RenderMode::WorldSpace) return;
    Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (_renderMode == RenderMode::ScreenSpaceCamera && _worldCamera) {
        screen = {static_cast<float>(_worldCamera->pixelWidth()), static_cast<float>(_worldCamera->pixelHeight())};
    }
    // Without an enabled scaler the present scale factor stays in use.
    if (const auto* scaler = gameObject()->GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        SetScaleFactor(scaler->ScaleFactorFor(screen));
    }
    rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect->SetPivot({0.5f, 0.5f});
    // The size is in canvas units and the scale below turns it back into pixels: a 1920 by 1080
    // screen at factor 2 gives a 960 by 540 rect, scaled by 2 and centred at (960, 540). World x
    // and y of a screen-space canvas are therefore screen pixels, which ToScreen() counts on.
    rect->SetSizeDelta({screen.x / _scaleFactor, screen.y / _scaleFactor});
    const Vector3 position{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
    if (rect->localPosition() != position) rect->SetLocalPosition(position);
    if (rect->localRotation() != Quaternion::identity()) rect->SetLocalRotation(Quaternion::identity());
    const Vector3 scale{_scaleFactor, _scaleFactor, 1.0f};
    if (rect->localScale() != scale) rect->SetLocalScale(scale);
}

void Canvas::UpdateGeometry() {
    _stats = {};
    // The walk is skipped when a change is already flagged. Otherwise it marks moved nodes dirty
    // and may queue layout rebuilds, which the next step looks for.
    bool structure = _structureDirty || !WalkAndMark();
    if (!structure && LayoutRebuilder::HasPending()) {
        // A layout controller whose size changed from outside lays out again before drawing.
        LayoutRebuilder::RebuildPending();
        RecordLayoutSizes();
        // The rebuild may have moved rects or changed the tree, so the nodes are compared again.
        // Sizes were recorded first, or this walk would queue the same layouts once more.
        structure = !WalkAndMark();
    }
    if (structure) {
        // Cleared before the layout below, so that a change flagged while it runs survives until
        // the next update.
        _structureDirty = false;
        _stats.structureChanged = true;
        Collect();
        for (const Node& node : _nodes) {
            if (node.layoutController && node.rect) LayoutRebuilder::MarkLayoutForRebuild(node.rect);
        }
        LayoutRebuilder::RebuildPending();
        RecordLayoutSizes();
        // Stores the transforms as layout left them; without this the next update would take fresh
        // nodes for moved ones.
        WalkAndMark();
        for (Node& node : _nodes) node.dirty = true;
    }
    bool needMerge = structure;
    PlaceDirtyNodes(needMerge);
    if (needMerge) {
        Merge(structure);
        _drawList.Commit();
    }
    // Reset only here because Merge() reads the flag to tell new vertices from ones it can copy.
    for (Node& node : _nodes) node.rewrite = false;
    _stats.nodes = static_cast<int>(_nodes.size());
    _stats.merged = needMerge;
    _stats.vertices = static_cast<int>(_drawList.vertices.size());
    _stats.batches = static_cast<int>(_drawList.batches.size());
}

void Canvas::RecordLayoutSizes() {
    // Sizes a layout pass gave are its own doing, not a reason for another pass.
    for (Node& node : _nodes) {
        if (node.layoutController && node.rect) node.layoutSize = node.rect->rect().size();
    }
}

void Canvas::Collect() {
    _nodes.clear();
    CollectNode(transform(), -1);
}

// Appends the transform and then its subtree, so a parent always sits before its children. Place()
// depends on this for inherited matrices, and Raycast() for drawing order.
void Canvas::CollectNode(Transform* transform, int parent) {
    const int index = static_cast<int>(_nodes.size());
    _nodes.emplace_back();
    {
        Node& node = _nodes.back();
        node.transform = transform;
        node.rect = dynamic_cast<RectTransform*>(transform);
        if (node.rect) node.rect->anchoredPosition(); // a new rect settles at anchored position 0
        node.parent = parent;
        for (const auto& component : transform->gameObject()->components()) {
            Component* c = component.get();
            if (!c->enabled()) continue;
            // The first enabled graphic and the first enabled group on an object count; further
            // ones are ignored.
            if (auto* graphic = dynamic_cast<Graphic*>(c); graphic && !node.graphic) node.graphic = graphic;
            if (auto* group = dynamic_cast<CanvasGroup*>(c); group && !node.group) node.group = group;
            if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && canvas != this) node.nested = canvas;
            if (dynamic_cast<RectMask2D*>(c)) node.rectMask = true;
            if (auto* mask = dynamic_cast<Mask*>(c)) node.mask = mask;
        }
        node.layoutController = IsLayoutController(*transform->gameObject());
        node.stamp = 0; // forces the first walk to record it
    }
    // An object whose nested canvas is disabled keeps its own node, but its children are left out.
    const bool nestedOff = [&] {
        for (const auto& component : transform->gameObject()->components()) {
            auto* canvas = dynamic_cast<Canvas*>(component.get());
            if (canvas && canvas != this && !canvas->enabled()) return true;
        }
        return false;
    }();
    if (!nestedOff) {
        for (Transform* child : transform->children()) {
            if (child->gameObject()->activeSelf() && !child->gameObject()->IsDestroying()) CollectNode(child, index);
        }
    }
    // Looked up by index, because the recursion may have moved the vector's storage. The end is
    // one past the last descendant: node 3 with two childless children ends at 6.
    _nodes[static_cast<std::size_t>(index)].subtreeEnd = static_cast<std::uint32_t>(_nodes.size());
}

// True when the live tree still matches the node list exactly. An empty list, or nodes left over
// after the walk, count as a mismatch.
bool Canvas::WalkAndMark() {
    std::size_t index = 0;
    return !_nodes.empty() && Visit(transform(), false, index) && index == _nodes.size();
}

// Walks the live tree in step with the node list, with index naming the next expected node. The
// first difference returns false and stops the walk, so nodes after it stay unchecked; the caller
// then collects again.
bool Canvas::Visit(Transform* transform, bool parentDirty, std::size_t& index) {
    if (index >= _nodes.size() || _nodes[index].transform != transform) return false;
    Node& node = _nodes[index++];
    bool moved = node.localPosition != transform->localPosition() || node.localRotation != transform->localRotation() ||
                 node.localScale != transform->localScale() || (node.rect && node.stamp != node.rect->changeStamp()) ||
                 (!node.rect && node.stamp == 0);
    // Material scale and tint are compared by value at each walk. A change dirties this node
    // alone, since children do not inherit them.
    if (node.graphic && node.graphic->material()) {
        const float scale = node.graphic->materialScale();
        const Color tint = node.graphic->materialTint();
        if (scale != node.materialScale || !(tint == node.materialTint)) {
            node.materialScale = scale;
            node.materialTint = tint;
            node.dirty = true;
        }
    }
    if (moved) {
        node.localPosition = transform->localPosition();
        node.localRotation = transform->localRotation();
        node.localScale = transform->localScale();
        node.stamp = node.rect ? node.rect->changeStamp() : 1;
        // A controller's layout is queued only when its size changed; a mere move needs new
        // vertices but no new layout.
        if (node.layoutController && node.rect) {
            const Rect r = node.rect->rect();
            if (r.size() != node.layoutSize) {
                node.layoutSize = r.size();
                LayoutRebuilder::MarkLayoutForRebuild(node.rect);
            }
        }
    }
    // Only movement passes down to children, as their matrices build on this one. Dirty vertices
    // concern the node alone.
    const bool subtreeDirty = parentDirty || moved;
    if (subtreeDirty || (node.graphic && node.graphic->verticesDirty())) node.dirty = true;
    // If the nested canvas was switched off after its children were collected, the index falls
    // short of the end and the mismatch is reported.
    if (node.nested && !node.nested->enabled()) return index == node.subtreeEnd;
    for (Transform* child : transform->children()) {
        if (!child->gameObject()->activeSelf() || child->gameObject()->IsDestroying()) continue;
        if (!Visit(child, subtreeDirty, index)) return false;
    }
    // Stopping short of the recorded end means that a child was removed or deactivated.
    return index == node.subtreeEnd;
}

// Runs in list order, so a dirty parent is placed before its children read its matrix, alpha and
// clip. Sets needMerge when the shared vertex list can no longer be patched in place.
void Canvas::PlaceDirtyNodes(bool& needMerge) {
    for (Node& node : _nodes) {
        if (!node.dirty) continue;
        node.dirty = false;
        node.rewrite = true;
        Place(node);
        ++_stats.placed;
        if (!node.graphic) continue;
        // Read ahead of the rebuild so that the statistics count only meshes that were due for
        // one.
        const bool wasDirty = node.graphic->verticesDirty();
        node.graphic->RebuildMeshIfNeeded();
        if (wasDirty) ++_stats.meshesBuilt;
        const std::uint32_t count = VisibleVertexCount(node);
        const BatchKey key = KeyFor(node);
        // Another count would shift all later vertices, and another key may split or join batches.
        // The stored values stay as they are here; Merge() updates them.
        if (count != node.vertexCount || !(key == node.key)) {
            needMerge = true;
            continue;
        }
        // With count and key unchanged the node's slot still fits, so it is overwritten. Once a
        // merge is due this is skipped, as Merge() writes every node flagged for rewrite.
        if (!needMerge && count > 0) {
            WriteVertices(node, _drawList.vertices.data() + node.vertexStart);
            _drawList.Commit();
        }
    }
}

void Canvas::Place(Node& node) {
    const Node* parent = node.parent >= 0 ? &_nodes[static_cast<std::size_t>(node.parent)] : nullptr;
    if (parent) {
        node.toWorld = parent->toWorld * LocalMatrix(*node.transform);
    } else {
        // A screen-space root ignores any transforms above it; a world-space root takes them in.
        node.toWorld = _renderMode == RenderMode::WorldSpace ? LocalToWorld(*node.transform) : LocalMatrix(*node.transform);
    }
    float alpha = parent ? parent->alpha : 1.0f;
    bool blocks = parent ? parent->blocksRaycasts : true;
    if (node.group) {
        // Drops what the ancestors passed down before applying the group's own values: under a
        // parent alpha of 0.5, a group at 0.5 gives 0.25, or 0.5 when it ignores parent groups.
        if (node.group->ignoreParentGroups()) {
            alpha = 1.0f;
            blocks = true;
        }
        alpha *= node.group->alpha();
        blocks = blocks && node.group->blocksRaycasts();
    }
    node.alpha = alpha;
    node.blocksRaycasts = blocks;
    // The clip a node obeys comes from its ancestors. Its own mask only narrows the clip handed to
    // its children, further down.
    node.clipped = parent ? parent->childClipped : false;
    node.clip = parent ? parent->childClip : Rect{};
    if (node.rect) {
        const std::array<Vector3, 4> local = node.rect->GetLocalCorners();
        for (std::size_t i = 0; i < 4; ++i) node.corners[i] = node.toWorld.MultiplyPoint3x4(local[i]);
    } else {
        const Vector3 origin = node.toWorld.GetPosition();
        // Without a rect there is no area, so all four corners fall on the origin.
        node.corners = {origin, origin, origin, origin};
    }
    node.childClipped = node.clipped;
    node.childClip = node.clip;
    if ((node.rectMask || node.mask) && node.rect && _renderMode != RenderMode::WorldSpace) {
        const Rect bounds = Bounds(node.corners);
        // Nested masks intersect, so a child is never shown outside an outer mask.
        node.childClip = node.childClipped ? Rect::Intersect(node.childClip, bounds) : bounds;
        node.childClipped = true;
    }
}

// Returns 0 for a node that would show nothing, which keeps it out of both the vertices and the
// batches.
std::uint32_t Canvas::VisibleVertexCount(const Node& node) const {
    const Graphic* graphic = node.graphic;
    if (!graphic || graphic->mesh().empty() || node.alpha <= 0.0f) return 0;
    if (node.mask && !node.mask->showMaskGraphic()) return 0;
    if (graphic->drawMode() == ScreenDrawMode::LoadingFade && graphic->materialScale() <= 0.0f) return 0;
    if (node.clipped) {
        const Rect bounds = Bounds(node.corners);
        // A node of zero width is kept if its lowest corner lies inside the clip, so that rectless
        // nodes, whose bounds are a single point, can still draw.
        if (!node.clip.Overlaps(bounds) && !(bounds.width == 0.0f && node.clip.Contains(bounds.min()))) return 0;
        if (node.clip.width <= 0.0f || node.clip.height <= 0.0f) return 0;
    }
    return static_cast<std::uint32_t>(graphic->mesh().size());
}

// Neighbouring nodes with equal keys share one batch, so whatever has to differ between draws
// belongs here. Tint and alpha do not, as they are written into the vertices.
Canvas::BatchKey Canvas::KeyFor(const Node& node) const {
    BatchKey key;
    if (!node.graphic) return key;
    key.mode = node.graphic->drawMode();
    if (key.mode == ScreenDrawMode::Coverage) {
        key.font = node.graphic->glyphFont();
    } else {
        key.texture = node.graphic->mainTexture();
    }
    if (key.mode == ScreenDrawMode::LoadingFade) key.scale = node.graphic->materialScale();
    if (node.clipped) {
        key.clipped = true;
        // Rounded outward to whole pixels so no partly covered pixel is lost: x from 10.4 to 20.2
        // becomes start 10, width 11.
        key.clipX = static_cast<int>(std::floor(node.clip.x));
        key.clipY = static_cast<int>(std::floor(node.clip.y));
        key.clipWidth = static_cast<int>(std::ceil(node.clip.xMax())) - key.clipX;
        key.clipHeight = static_cast<int>(std::ceil(node.clip.yMax())) - key.clipY;
    }
    return key;
}

// Writes as many vertices as the mesh holds; the caller makes sure that the slot at out has that
// room.
void Canvas::WriteVertices(const Node& node, UiVertex* out) const {
    const Graphic& graphic = *node.graphic;
    const Color tint = graphic.stateTint() * graphic.materialTint();
    for (const UiVertex& v : graphic.mesh()) {
        const Vector3 p = node.toWorld.MultiplyPoint3x4({v.x, v.y, v.z});
        Color color = v.color * tint;
        color.a *= node.alpha;
        *out++ = {p.x, p.y, p.z, v.u, v.v, color};
    }
}

// Rebuilds the vertex and batch lists in node order. With everything set, each node is written
// anew, as freshly collected nodes have no earlier slot to copy from.
void Canvas::Merge(bool everything) {
    std::vector<UiVertex>& vertices = _drawList.vertices;
    std::vector<ScreenDrawBatch>& batches = _drawList.batches;
    // The old vertices move aside so that unchanged nodes can be copied from their former slots.
    _previousVertices.swap(vertices);
    vertices.clear();
    batches.clear();
    bool open = false;
    BatchKey openKey;
    for (Node& node : _nodes) {
        // Saved before vertexStart is overwritten below, because it is where this node's vertices
        // sit in the previous list.
        const std::uint32_t oldStart = node.vertexStart;
        const bool rewrite = everything || node.rewrite;
        if (rewrite) {
            node.vertexCount = VisibleVertexCount(node);
            node.key = KeyFor(node);
        }
        node.vertexStart = static_cast<std::uint32_t>(vertices.size());
        if (node.vertexCount == 0) continue;
        vertices.resize(vertices.size() + node.vertexCount);
        if (rewrite) {
            WriteVertices(node, vertices.data() + node.vertexStart);
        } else {
            std::copy_n(_previousVertices.data() + oldStart, node.vertexCount, vertices.data() + node.vertexStart);
        }
        // Four vertices make a quad of six indices, so 8 vertices give 12.
        const std::uint32_t quadIndices = node.vertexCount / 4 * 6;
        // Only the latest batch can be extended. Joining an earlier one would change the drawing
        // order of overlapping nodes.
        if (open && node.key == openKey) {
            batches.back().indexCount += quadIndices;
            continue;
        }
        ScreenDrawBatch batch;
        batch.texture = node.key.texture;
        batch.font = node.key.font;
        batch.mode = node.key.mode;
        batch.scale = node.key.scale;
        batch.clipped = node.key.clipped;
        batch.clipX = node.key.clipX;
        batch.clipY = node.key.clipY;
        batch.clipWidth = node.key.clipWidth;
        batch.clipHeight = node.key.clipHeight;
        // The index list follows the vertex list quad by quad: a node starting at vertex 8 begins
        // at index 12.
        batch.firstIndex = node.vertexStart / 4 * 6;
        batch.indexCount = quadIndices;
        batches.push_back(batch);
        openKey = node.key;
        open = true;
    }
    // The two lists take turns: the one let go grows with the one kept, so a canvas whose mesh
    // goes up and down grows them only when it is larger than ever.
    if (_previousVertices.capacity() < vertices.capacity()) {
        _previousVertices.clear();
        _previousVertices.reserve(vertices.capacity());
    }
    std::vector<std::uint32_t>& indices = _drawList.indices;
    const std::size_t quads = vertices.size() / 4;
    const std::size_t had = indices.size() / 6;
    indices.resize(quads * 6);
    // The pattern depends only on the quad's number, so existing entries stay valid and only added
    // quads are filled in. Quad 2 gets 8, 9, 10, 10, 11, 8.
    for (std::size_t q = had; q < quads; ++q) {
        const auto base = static_cast<std::uint32_t>(q * 4);
        std::uint32_t* out = indices.data() + q * 6;
        out[0] = base;
        out[1] = base + 1;
        out[2] = base + 2;
        out[3] = base + 2;
        out[4] = base + 3;
        out[5] = base;
    }
}

Vector2 Canvas::ToScreen(const Vector3& world) const {
    if (_renderMode != RenderMode::WorldSpace) return {world.x, world.y};
    const Camera* camera = eventCamera();
    if (!camera) return {world.x, world.y};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// Tests a point in screen pixels. The cheap flags and the clip come first, then the quad, and last
// the hole: a point inside the hole misses, letting nodes beneath take the hit.
bool Canvas::HitsNode(const Node& node, const Vector2& point) const {
    if (!node.graphic || !node.graphic->raycastTarget() || !node.blocksRaycasts || !node.rect) return false;
    if (node.clipped && !node.clip.Contains(point)) return false;
    if (!InQuad(ToScreen(node.corners[0]), ToScreen(node.corners[1]), ToScreen(node.corners[2]), ToScreen(node.corners[3]), point)) return false;
    std::array<Vector3, 4> hole;
    if (!node.graphic->RaycastHole(hole)) return true;
    return !InQuad(ToScreen(hole[0]), ToScreen(hole[1]), ToScreen(hole[2]), ToScreen(hole[3]), point);
}

void Canvas::Raycast(const Vector2& screenPoint, std::vector<UiRaycastHit>& hits) const {
    // Goes backwards because later nodes draw on top, so the uppermost hit comes first.
    for (std::size_t i = _nodes.size(); i-- > 0;) {
        const Node& node = _nodes[i];
        // The list dates from the last update; this leaves out graphics that were switched off
        // since then.
        if (!node.graphic || !node.graphic->isActiveAndEnabled() || !node.transform->gameObject()->activeInHierarchy()) continue;
        if (HitsNode(node, screenPoint)) hits.push_back({node.graphic, this, _sortingOrder, static_cast<int>(i)});
    }
}

void Canvas::RaycastAll(const Vector2& screenPoint, std::vector<UiRaycastHit>& hits) {
    hits.clear();
    // Of two canvases with one sorting order the later draws on top, so it is asked first.
    const auto& roots = Roots();
    for (std::size_t i = roots.size(); i-- > 0;) roots[i]->Raycast(screenPoint, hits);
    // Highest sorting order first, ties kept in the order asked. An insertion sort: stable like
    // std::stable_sort without its scratch buffer, and the hits are few.
    for (std::size_t i = 1; i < hits.size(); ++i) {
        const UiRaycastHit hit = hits[i];
        std::size_t j = i;
        // The strict comparison keeps ties in place. Hits asked in the order C 5, B 0, A 5 end as
        // C, A, B: A passes B but stops behind C.
        for (; j > 0 && hits[j - 1].sortingOrder < hit.sortingOrder; --j) hits[j] = hits[j - 1];
        hits[j] = hit;
    }
}

} // namespace engine
