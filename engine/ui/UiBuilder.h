#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Button;
class Canvas;
class ScrollRect;
class Text;
struct TweenAnimationSettings;

// A fluent handle on one interface object, so that a screen reads as its tree:
//
//   UiBuilder root = UiBuilder::MakeCanvas("Lobby", {1080, 1920});
//   root.Panel("Window", panelSprite).Size(800, 600)
//       .VerticalLayout(20, {40, 40, 40, 40})
//       .With([&](UiBuilder& window) {
//           window.Label("Title", "Shop").FontSize(48).Align(TextAnchor::MiddleCenter).Height(80);
//           window.TextButton("Play", "Play", buttonSprite).Height(120).OnClick([] { ... });
//       });
//
// The creating calls (Child, Panel, Label, ...) make a child and answer its builder; the shaping
// calls change this object and answer the same builder. Builders are small values; copy freely.
class UiBuilder {
public:
    // Wraps an existing interface object.
    explicit UiBuilder(RectTransform* rect) : _rect(rect) {}
    // A root overlay canvas scaled from a reference resolution (matching width and height evenly).
    static UiBuilder MakeCanvas(const std::string& name, const Vector2& referenceResolution, int sortingOrder = 0,
                                Transform* parent = nullptr);

    // Children.
    UiBuilder Child(const std::string& name) const;
    UiBuilder Panel(const std::string& name, std::shared_ptr<Sprite> sprite = nullptr, const Color& color = Color::white()) const;
    UiBuilder Icon(const std::string& name, std::shared_ptr<Sprite> sprite, const Color& color = Color::white()) const;
    UiBuilder Label(const std::string& name, const std::string& text) const;
    // A button with an image; a sliced sprite stretches as the button grows.
    UiBuilder ButtonNode(const std::string& name, std::shared_ptr<Sprite> sprite = nullptr, const Color& color = Color::white()) const;
    // A button with a centred label child named "Label".
    UiBuilder TextButton(const std::string& name, const std::string& label, std::shared_ptr<Sprite> sprite = nullptr,
                         const Color& color = Color::white()) const;
    // A clipped, vertically scrolling view (the answer); its content child ("Content", see
    // Content()) stacks its children from the top and grows with them.
    UiBuilder ScrollView(const std::string& name, float spacing = 0.0f, std::shared_ptr<Sprite> sprite = nullptr,
                         const Color& color = Color::white()) const;

    // Placement.
    UiBuilder& Anchors(const Vector2& min, const Vector2& max);
    UiBuilder& Pivot(const Vector2& pivot);
    UiBuilder& Position(float x, float y);
    UiBuilder& Size(float width, float height);
    UiBuilder& Width(float width);  // also the preferred width inside a layout
    UiBuilder& Height(float height); // also the preferred height inside a layout
    // Fills the parent with these margins.
    UiBuilder& Stretch(const RectOffset& margins = {});
    // Anchored at one point of the parent (pivot there too), with an offset.
    UiBuilder& At(TextAnchor anchor, float x = 0.0f, float y = 0.0f);

    // Looks.
    UiBuilder& Tint(const Color& color);
    UiBuilder& Sprite(std::shared_ptr<engine::Sprite> sprite, Image::Type type = Image::Type::Sliced);
    UiBuilder& FontSize(float size);
    UiBuilder& Align(TextAnchor alignment);
    UiBuilder& Bold();
    UiBuilder& Alpha(float alpha); // a canvas group's
    UiBuilder& Outline(const Color& color, float distance = 2.0f);
    UiBuilder& Shadow(const Color& color, const Vector2& distance = {3.0f, -3.0f});
    UiBuilder& RaycastTarget(bool on);

    // Layout.
    UiBuilder& VerticalLayout(float spacing = 0.0f, const RectOffset& padding = {}, TextAnchor alignment = TextAnchor::UpperCenter);
    UiBuilder& HorizontalLayout(float spacing = 0.0f, const RectOffset& padding = {}, TextAnchor alignment = TextAnchor::MiddleLeft);
    UiBuilder& GridLayout(const Vector2& cellSize, const Vector2& spacing = {}, int columns = 0, const RectOffset& padding = {});
    UiBuilder& Flexible(float width = 1.0f, float height = -1.0f);
    UiBuilder& FitContent(bool width, bool height);
    UiBuilder& ClipChildren();

    // Behaviour.
    UiBuilder& OnClick(std::function<void()> handler); // of the button on this object
    UiBuilder& Animation(const TweenAnimationSettings& settings);
    // Runs `fill` with this builder (to add children in place).
    UiBuilder& With(const std::function<void(UiBuilder&)>& fill);

    // Adds a component to this object.
    template <typename T>
    T* Add() const {
        return _rect->gameObject()->AddComponent<T>();
    }
    // A component of this object, or null.
    template <typename T>
    T* Get() const {
        return _rect->gameObject()->GetComponent<T>();
    }
    RectTransform* rect() const { return _rect; }
    GameObject* object() const { return _rect->gameObject(); }
    // The content of a scroll view made by ScrollView.
    UiBuilder Content() const { return Find("Content"); }
    // A child by name (direct), or an empty builder.
    UiBuilder Find(const std::string& name) const;
    bool IsValid() const { return _rect != nullptr; }

private:
    RectTransform* _rect = nullptr;
};

} // namespace engine
