#pragma once

#include <string>

namespace engine {
class Object;
}

namespace game {

// A text on screen that the currency bindings write into. The interface's text widget implements
// it (or an adapter over it does); TextLifetime names the scene object whose destruction ends the
// text, so holders stop writing once it is gone.
class ITextTarget {
public:
    virtual ~ITextTarget() = default;
    virtual engine::Object* TextLifetime() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

} // namespace game
