/*
 * Parses processor lists such as "invertVector2(invertX=false);scaleVector2(x=2)" and applies
 * single processors to input values. Parse splits the text at semicolons, finds each name in
 * PROCESSOR_NAMES and lets SetParameter fill the matching fields of a fresh InputProcessor. Apply
 * later switches on the kind and changes the value in place. A new kind needs an entry in the
 * table, a case in Apply and, if it takes parameters, one in SetParameter.
 */
#include "engine/input/InputProcessor.h"

#include "engine/input/InputParameters.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct ProcessorName {
    const char* name;
    InputProcessor::Kind kind;
};

constexpr ProcessorName PROCESSOR_NAMES[] = {
    {"invert", InputProcessor::Kind::Invert},
    {"invertVector2", InputProcessor::Kind::InvertVector2},
    {"invertVector3", InputProcessor::Kind::InvertVector3},
    {"normalize", InputProcessor::Kind::Normalize},
    {"normalizeVector2", InputProcessor::Kind::NormalizeVector2},
    {"normalizeVector3", InputProcessor::Kind::NormalizeVector3},
    {"scale", InputProcessor::Kind::Scale},
    {"scaleVector2", InputProcessor::Kind::ScaleVector2},
    {"scaleVector3", InputProcessor::Kind::ScaleVector3},
    {"clamp", InputProcessor::Kind::Clamp},
};

// Returns false both for a name the kind does not take and for a value that does not convert;
// Parse reports the two with the same message. Names are compared without regard to case.
bool SetParameter(InputProcessor& processor, const InputParameter& parameter) {
    using Kind = InputProcessor::Kind;
    const auto is = [&](const char* name) { return InputParameters::NameEquals(parameter.name, name); };
    switch (processor.kind) {
    case Kind::InvertVector2:
    case Kind::InvertVector3:
        if (is("invertX")) return InputParameters::ToBool(parameter, processor.invertX);
        if (is("invertY")) return InputParameters::ToBool(parameter, processor.invertY);
        // The two vector kinds share these cases, so the z parameter needs its own check to be
        // refused for a Vector2.
        if (is("invertZ") && processor.kind == Kind::InvertVector3) return InputParameters::ToBool(parameter, processor.invertZ);
        return false;
    case Kind::Normalize:
        if (is("min")) return InputParameters::ToFloat(parameter, processor.min);
        if (is("max")) return InputParameters::ToFloat(parameter, processor.max);
        if (is("zero")) return InputParameters::ToFloat(parameter, processor.zero);
        return false;
    case Kind::Clamp:
        if (is("min")) return InputParameters::ToFloat(parameter, processor.min);
        if (is("max")) return InputParameters::ToFloat(parameter, processor.max);
        return false;
    case Kind::Scale:
        return is("factor") && InputParameters::ToFloat(parameter, processor.factor);
    case Kind::ScaleVector2:
    case Kind::ScaleVector3:
        if (is("x")) return InputParameters::ToFloat(parameter, processor.x);
        if (is("y")) return InputParameters::ToFloat(parameter, processor.y);
        if (is("z") && processor.kind == Kind::ScaleVector3) return InputParameters::ToFloat(parameter, processor.z);
        return false;
    // Kinds without parameters end here, so "normalizeVector2(x=1)" is an error rather than being
    // ignored.
    default:
        return false;
    }
}

} // namespace

// Maps each side of zero separately, so that min gives -1, zero gives 0 and max gives 1 when zero
// lies between them. With min 0, max 1 and zero 0.5, an input of 0.75 gives 0.25 / 0.5 = 0.5, and
// 0.25 gives -0.25 / 0.5 = -0.5. With zero equal to min the result runs from 0 to 1.
float InputProcessor::Normalize(float v, float min, float max, float zero) {
    // Rejects an empty or reversed range before std::clamp, which is undefined when its lower
    // bound exceeds the upper one.
    if (max <= min) return 0.0f;
    v = std::clamp(v, min, max);
    // When zero equals max, an input at max would otherwise divide 0 by 0.
    if (v >= zero) return zero >= max ? 0.0f : (v - zero) / (max - zero);
    return zero <= min ? 0.0f : (v - zero) / (zero - min);
}

// A value whose dimensions do not fit the kind passes through unchanged: a scalar scale leaves a
// stick's value alone, and no error is raised.
void InputProcessor::Apply(InputValue& value) const {
    switch (kind) {
    case Kind::Invert:
        if (value.dimensions == 1) value.x = -value.x;
        break;
    case Kind::InvertVector2:
        if (value.dimensions != 2) break;
        if (invertX) value.x = -value.x;
        if (invertY) value.y = -value.y;
        break;
    case Kind::InvertVector3:
        if (value.dimensions != 3) break;
        if (invertX) value.x = -value.x;
        if (invertY) value.y = -value.y;
        if (invertZ) value.z = -value.z;
        break;
    case Kind::Normalize:
        if (value.dimensions == 1) value.x = Normalize(value.x, min, max, zero);
        break;
    case Kind::NormalizeVector2:
    case Kind::NormalizeVector3: {
        const int wanted = kind == Kind::NormalizeVector2 ? 2 : 3;
        if (value.dimensions != wanted) break;
        const float length = value.Magnitude();
        // Leaves a vector near zero as it is, as dividing by its length would give huge or
        // undefined results. Otherwise (3, 4) with length 5 becomes (0.6, 0.8).
        if (length > 1e-6f) {
            value.x /= length;
            value.y /= length;
            value.z /= length;
        }
        break;
    }
    case Kind::Scale:
        if (value.dimensions == 1) value.x *= factor;
        break;
    case Kind::ScaleVector2:
        if (value.dimensions != 2) break;
        value.x *= x;
        value.y *= y;
        break;
    case Kind::ScaleVector3:
        if (value.dimensions != 3) break;
        value.x *= x;
        value.y *= y;
        value.z *= z;
        break;
    case Kind::Clamp:
        if (value.dimensions == 1) value.x = std::clamp(value.x, min, max);
        break;
    }
}

// Keeps the processors in text order. Empty text succeeds with an empty list. On failure the list
// still holds the processors parsed before the bad item, so callers should go by the return value.
bool InputProcessorList::Parse(std::string_view text, InputProcessorList& list, std::string& error) {
    list._processors.clear();
    for (std::string_view item : InputParameters::Split(text, ';')) {
        std::string name;
        std::vector<InputParameter> parameters;
        if (!InputParameters::ParseCall(item, name, parameters, error)) return false;
        const ProcessorName* known = nullptr;
        for (const ProcessorName& candidate : PROCESSOR_NAMES) {
            if (InputParameters::NameEquals(candidate.name, name)) known = &candidate;
        }
        if (!known) {
            error = fmt::format("unknown processor \"{}\"", name);
            return false;
        }
        // Starts from the field defaults, which stay in force for every parameter the text leaves
        // out.
        InputProcessor processor;
        processor.kind = known->kind;
        for (const InputParameter& parameter : parameters) {
            if (!SetParameter(processor, parameter)) {
                error = fmt::format("processor \"{}\" has no parameter \"{}\" taking \"{}\"", name, parameter.name,
                                    parameter.value);
                return false;
            }
        }
        list._processors.push_back(processor);
    }
    return true;
}

} // namespace engine
