/*
 * Builds interface trees in code through a light handle around one RectTransform. Calls such as
 * Child, Panel and Label create an object under the current one and return a new handle to it,
 * while the setters change the current object and return the same handle for chaining. Larger
 * pieces are composed from smaller ones: TextButton uses ButtonNode, which uses Panel, which uses
 * Child. The handle keeps no other state, so what a setter does depends on the components already
 * present and on the order of calls.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAnimationComponent.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

// Anchors count y upwards from the bottom, whereas the enum's rows run from the top, hence the
// flip. UpperLeft gives (0, 1) and LowerCenter gives (0.5, 0).
Vector2 AnchorPoint(TextAnchor anchor) { return {HorizontalFraction(anchor), 1.0f - VerticalFractionFromTop(anchor)}; }

// Reuses the existing element, so Width, Height and Flexible on one object write to the same
// LayoutElement and do not compete.
LayoutElement* ElementOf(GameObject* object) {
    if (auto* element = object->GetComponent<LayoutElement>()) return element;
    return object->AddComponent<LayoutElement>();
}

} // namespace

UiBuilder UiBuilder::MakeCanvas(const std::string& name, const Vector2& referenceResolution, int sortingOrder, Transform* parent) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = object->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(referenceResolution);
    // Halfway between matching the width and matching the height of the reference resolution.
    scaler->SetMatchWidthOrHeight(0.5f);
    // The static cast holds because CreateWith made the object with a RectTransform.
    return UiBuilder(static_cast<RectTransform*>(object->transform()));
}

UiBuilder UiBuilder::Child(const std::string& name) const {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, _rect);
    return UiBuilder(static_cast<RectTransform*>(object->transform()));
}

UiBuilder UiBuilder::Panel(const std::string& name, std::shared_ptr<engine::Sprite> sprite, const Color& color) const {
    UiBuilder node = Child(name);
    auto* image = node.Add<Image>();
    image->SetColor(color);
    if (sprite) {
        // The border has to be read before the move below empties the pointer. A sprite with a
        // border is sliced, so its corners keep their size when the panel is resized; one without
        // is drawn simple.
        const bool sliced = !sprite->border().IsZero();
        image->SetSprite(std::move(sprite));
        image->SetType(sliced ? Image::Type::Sliced : Image::Type::Simple);
    }
    return node;
}

UiBuilder UiBuilder::Icon(const std::string& name, std::shared_ptr<engine::Sprite> sprite, const Color& color) const {
    UiBuilder node = Child(name);
    auto* image = node.Add<Image>();
    image->SetColor(color);
    image->SetSprite(std::move(sprite));
    image->SetPreserveAspect(true);
    // Icons are decoration: clicks pass through to whatever lies beneath, such as the button that
    // holds them.
    image->SetRaycastTarget(false);
    return node;
}

UiBuilder UiBuilder::Label(const std::string& name, const std::string& text) const {
    UiBuilder node = Child(name);
    auto* label = node.Add<Text>();
    label->SetText(text);
    // Keeps the text from taking clicks meant for the button or panel behind it.
    label->SetRaycastTarget(false);
    return node;
}

UiBuilder UiBuilder::ButtonNode(const std::string& name, std::shared_ptr<engine::Sprite> sprite, const Color& color) const {
    UiBuilder node = Panel(name, std::move(sprite), color);
    auto* button = node.Add<Button>();
    // Panel has already added the Image, so the button can use it as its target graphic.
    button->SetTargetGraphic(node.Get<Image>());
    return node;
}

UiBuilder UiBuilder::TextButton(const std::string& name, const std::string& label, std::shared_ptr<engine::Sprite> sprite,
                                const Color& color) const {
    UiBuilder node = ButtonNode(name, std::move(sprite), color);
    // The label's handle is temporary, but its setters act on the object, so the changes stay. The
    // returned handle is the button's, and further chained calls style the button and not its
    // label.
    node.Label("Label", label).Stretch().Align(TextAnchor::MiddleCenter);
    return node;
}

// The returned handle is the clipped viewport. Rows belong under its child named "Content", which
// can be reached with Find; anything added directly to the view lies outside the scrolled layout.
UiBuilder UiBuilder::ScrollView(const std::string& name, float spacing, std::shared_ptr<engine::Sprite> sprite, const Color& color) const {
    UiBuilder view = Panel(name, std::move(sprite), color);
    view.Add<RectMask2D>();
    auto* scroll = view.Add<ScrollRect>();
    scroll->SetHorizontal(false);
    UiBuilder content = view.Child("Content");
    // Pinned to the top edge across the full width of the view. With the zero size delta below,
    // the width follows the view, and the top pivot makes the content grow downwards as rows are
    // added.
    content.rect()->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.rect()->SetPivot({0.5f, 1.0f});
    content.rect()->SetSizeDelta({0.0f, 0.0f});
    content.rect()->SetAnchoredPosition({0.0f, 0.0f});
    auto* layout = content.Add<VerticalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlHeight(true);
    // The width is left to the anchors; only the height follows the rows, which gives the scroll
    // view its range.
    content.FitContent(false, true);
    scroll->SetContent(content.rect());
    return view;
}

UiBuilder& UiBuilder::Anchors(const Vector2& min, const Vector2& max) {
    _rect->SetAnchors(min, max);
    return *this;
}

UiBuilder& UiBuilder::Pivot(const Vector2& pivot) {
    _rect->SetPivot(pivot);
    return *this;
}

UiBuilder& UiBuilder::Position(float x, float y) {
    _rect->SetAnchoredPosition({x, y});
    return *this;
}

// Sizes are applied against the anchors in force at the time of the call, so set the anchors
// first.
UiBuilder& UiBuilder::Size(float width, float height) {
    _rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
    _rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
    return *this;
}

UiBuilder& UiBuilder::Width(float width) {
    _rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
    // The rectangle's own size serves objects placed by hand; the preferred width tells a parent
    // layout group to give the same size. Height does likewise for the other axis.
    ElementOf(object())->SetPreferredWidth(width);
    return *this;
}

UiBuilder& UiBuilder::Height(float height) {
    _rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
    ElementOf(object())->SetPreferredHeight(height);
    return *this;
}

UiBuilder& UiBuilder::Stretch(const RectOffset& margins) {
    // Offsets are measured from the parent's lower left and upper right corners, so the right and
    // top margins turn negative to point inwards. Margins of left 10, bottom 8, right 20 and top 5
    // give (10, 8) and (-20, -5).
    _rect->Stretch({margins.left, margins.bottom}, {-margins.right, -margins.top});
    return *this;
}

// Anchors and pivot share one point, so the object's own corner or edge is placed on the same one
// of its parent. UpperRight with (-10, -10) sits 10 units in from the right and the top.
UiBuilder& UiBuilder::At(TextAnchor anchor, float x, float y) {
    const Vector2 point = AnchorPoint(anchor);
    _rect->SetAnchors(point, point);
    _rect->SetPivot(point);
    _rect->SetAnchoredPosition({x, y});
    return *this;
}

UiBuilder& UiBuilder::Tint(const Color& color) {
    // Does nothing on an object without a graphic; the text setters and RaycastTarget skip a
    // missing component in the same way.
    if (auto* graphic = Get<Graphic>()) graphic->SetColor(color);
    return *this;
}

UiBuilder& UiBuilder::Sprite(std::shared_ptr<engine::Sprite> sprite, Image::Type type) {
    auto* image = Get<Image>();
    if (!image) image = Add<Image>();
    image->SetSprite(std::move(sprite));
    image->SetType(type);
    return *this;
}

UiBuilder& UiBuilder::FontSize(float size) {
    if (auto* text = Get<Text>()) text->SetFontSize(size);
    return *this;
}

UiBuilder& UiBuilder::Align(TextAnchor alignment) {
    if (auto* text = Get<Text>()) text->SetAlignment(alignment);
    return *this;
}

UiBuilder& UiBuilder::Bold() {
    if (auto* text = Get<Text>()) text->SetFontStyle(Text::FontStyle::Bold);
    return *this;
}

UiBuilder& UiBuilder::Alpha(float alpha) {
    auto* group = Get<CanvasGroup>();
    if (!group) group = Add<CanvasGroup>();
    group->SetAlpha(alpha);
    return *this;
}

UiBuilder& UiBuilder::Outline(const Color& color, float distance) {
    // The engine:: prefix is needed because this method's name hides the class. Each call adds
    // another outline and does not alter an earlier one; Shadow works alike.
    auto* outline = Add<engine::Outline>();
    outline->SetEffectColor(color);
    outline->SetEffectDistance({distance, distance});
    return *this;
}

UiBuilder& UiBuilder::Shadow(const Color& color, const Vector2& distance) {
    auto* shadow = Add<engine::Shadow>();
    shadow->SetEffectColor(color);
    shadow->SetEffectDistance(distance);
    return *this;
}

UiBuilder& UiBuilder::RaycastTarget(bool on) {
    if (auto* graphic = Get<Graphic>()) graphic->SetRaycastTarget(on);
    return *this;
}

UiBuilder& UiBuilder::VerticalLayout(float spacing, const RectOffset& padding, TextAnchor alignment) {
    auto* layout = Add<VerticalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetPadding(padding);
    layout->SetChildAlignment(alignment);
    // Spare height is not shared out among the children, so they stay packed at the given spacing.
    // HorizontalLayout does the same for width.
    layout->SetChildForceExpandHeight(false);
    return *this;
}

UiBuilder& UiBuilder::HorizontalLayout(float spacing, const RectOffset& padding, TextAnchor alignment) {
    auto* layout = Add<HorizontalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetPadding(padding);
    layout->SetChildAlignment(alignment);
    layout->SetChildForceExpandWidth(false);
    return *this;
}

UiBuilder& UiBuilder::GridLayout(const Vector2& cellSize, const Vector2& spacing, int columns, const RectOffset& padding) {
    auto* grid = Add<GridLayoutGroup>();
    grid->SetCellSize(cellSize);
    grid->SetSpacing(spacing);
    grid->SetPadding(padding);
    // Zero or a negative count leaves the grid's constraint as it was.
    if (columns > 0) {
        grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(columns);
    }
    return *this;
}

UiBuilder& UiBuilder::Flexible(float width, float height) {
    auto* element = ElementOf(object());
    element->SetFlexibleWidth(width);
    element->SetFlexibleHeight(height);
    return *this;
}

UiBuilder& UiBuilder::FitContent(bool width, bool height) {
    // Reuses a fitter already present, so a second call replaces both axes' modes; passing false
    // releases that axis.
    auto* fitter = Get<ContentSizeFitter>();
    if (!fitter) fitter = Add<ContentSizeFitter>();
    fitter->SetHorizontalFit(width ? ContentSizeFitter::FitMode::PreferredSize : ContentSizeFitter::FitMode::Unconstrained);
    fitter->SetVerticalFit(height ? ContentSizeFitter::FitMode::PreferredSize : ContentSizeFitter::FitMode::Unconstrained);
    return *this;
}

UiBuilder& UiBuilder::ClipChildren() {
    if (!Get<RectMask2D>()) Add<RectMask2D>();
    return *this;
}

UiBuilder& UiBuilder::OnClick(std::function<void()> handler) {
    // Without a Button the handler is dropped. Repeated calls subscribe further handlers and
    // replace none.
    if (auto* button = Get<Button>()) button->Clicked.Subscribe(std::move(handler));
    return *this;
}

UiBuilder& UiBuilder::Animation(const TweenAnimationSettings& settings) {
    // Adds a component per call, so one object can carry several animations, told apart by their
    // ids.
    Add<TweenAnimationComponent>()->SetSettings(settings);
    return *this;
}

UiBuilder& UiBuilder::With(const std::function<void(UiBuilder&)>& fill) {
    // Lets children be filled in without breaking the chain. An empty function throws when called.
    fill(*this);
    return *this;
}

// A missing child, or one with a plain Transform, gives a handle with a null rectangle. Check
// rect() before chaining, since the placement setters dereference it.
UiBuilder UiBuilder::Find(const std::string& name) const {
    Transform* child = _rect ? _rect->Find(name) : nullptr;
    return UiBuilder(dynamic_cast<RectTransform*>(child));
}

} // namespace engine
