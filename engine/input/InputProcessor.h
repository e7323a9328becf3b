#pragma once

#include "engine/input/InputValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A processor applied to a control's or an action's value, written in bindings as
// "invertVector2(invertX=false)" (names match without regard to case).
struct InputProcessor {
    enum class Kind { Invert, InvertVector2, InvertVector3, Normalize, NormalizeVector2, NormalizeVector3, Scale,
                      ScaleVector2, ScaleVector3, Clamp };

    Kind kind = Kind::Invert;
    bool invertX = true;
    bool invertY = true;
    bool invertZ = true;
    float min = 0.0f;  // Normalize, Clamp
    float max = 1.0f;  // Normalize, Clamp
    float zero = 0.0f; // Normalize: the raw value that reads as 0
    float factor = 1.0f;
    float x = 1.0f;    // ScaleVector*
    float y = 1.0f;
    float z = 1.0f;

    // Changes `value` in place; a processor of another shape leaves it as it is.
    void Apply(InputValue& value) const;
    // Maps v from [min, max] so that `zero` reads 0: to [0, 1] when zero is min, to [-1, 1] when
    // zero is the middle, piecewise linear otherwise.
    static float Normalize(float v, float min, float max, float zero);
};

// The processors of one binding or action, applied in order.
class InputProcessorList {
public:
    // Parses "a;b(x=1)"; false, with `error` naming the fault, for an unknown processor or parameter.
    static bool Parse(std::string_view text, InputProcessorList& list, std::string& error);

    void Apply(InputValue& value) const {
        for (const InputProcessor& processor : _processors) processor.Apply(value);
    }
    bool empty() const { return _processors.empty(); }
    const std::vector<InputProcessor>& processors() const { return _processors; }

private:
    std::vector<InputProcessor> _processors;
};

} // namespace engine
