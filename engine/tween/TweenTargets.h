#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class Object;

// What the interface shortcuts of Tweens animate. Interface types (rectangles, graphics, canvas
// groups, sliders, skinned meshes) implement these; TweenLifetime names the scene object whose
// destruction ends the tween (null: the tween is not bound to one).
class ITweenTarget {
public:
    virtual ~ITweenTarget() = default;
    virtual Object* TweenLifetime() const = 0;
};

// A user-interface rectangle: anchored position, size delta and pivot.
class ITweenRect : public virtual ITweenTarget {
public:
    virtual Vector2 anchoredPosition() const = 0;
    virtual void SetAnchoredPosition(const Vector2& value) = 0;
    virtual Vector2 sizeDelta() const = 0;
    virtual void SetSizeDelta(const Vector2& value) = 0;
    virtual Vector2 pivot() const = 0;
    virtual void SetPivot(const Vector2& value) = 0;
};

// Something with a colour (a graphic); its alpha is the colour's.
class ITweenColor : public virtual ITweenTarget {
public:
    virtual Color color() const = 0;
    virtual void SetColor(const Color& value) = 0;
};

// Something with one opacity (a canvas group).
class ITweenAlpha : public virtual ITweenTarget {
public:
    virtual float alpha() const = 0;
    virtual void SetAlpha(float value) = 0;
};

// Something with one number value (a slider).
class ITweenValue : public virtual ITweenTarget {
public:
    virtual float value() const = 0;
    virtual void SetValue(float value) = 0;
};

// Numbered blend-shape weights (a skinned mesh).
class ITweenBlendShapes : public virtual ITweenTarget {
public:
    virtual float GetBlendShapeWeight(int index) const = 0;
    virtual void SetBlendShapeWeight(int index, float weight) = 0;
};

} // namespace engine
