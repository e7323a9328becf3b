#pragma once

namespace engine {

// Something with a size a layout can ask for, per axis: the least it needs, what it would like,
// and how much of the space left over it takes (relative to its siblings). The calculate calls run
// children first, horizontally before vertically; the answers are read after them.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    // -1 (or below) means "no opinion" for every value but minimum sizes.
    virtual float minWidth() const { return 0.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return 0.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // Of two elements on one object, the higher priority answers (ties: the larger value).
    virtual int layoutPriority() const { return 1; }
};

// Something that sets rectangles during a layout pass (horizontal first, then vertical).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller that places its children.
class ILayoutGroup : public ILayoutController {};

// A controller that sizes its own rectangle (it runs before the groups on the same object).
class ILayoutSelfController : public ILayoutController {};

// An object that layouts leave alone when it answers true.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

} // namespace engine
