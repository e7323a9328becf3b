#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One "name=value" (or bare "name") of a parameter list such as "invertX=false,invertY".
struct InputParameter {
    std::string name;
    std::string value; // empty for a bare name
};

// Parsing of the small text forms that bindings and layouts use for parameters, processors and
// composites: "name(a=1,b=false);other" lists and "a,b=2" parameter lists.
class InputParameters {
public:
    // Splits "a=1,b" into parameters; false (with `error` set) for an empty name.
    static bool ParseList(std::string_view text, std::vector<InputParameter>& parameters, std::string& error);
    // Splits "name(params)" into the name and its parameters; false (with `error`) when the text
    // is malformed.
    static bool ParseCall(std::string_view text, std::string& name, std::vector<InputParameter>& parameters,
                          std::string& error);
    // Splits on `separator`, dropping empty items and trimming spaces.
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    // The parameter's value as a float or bool; false when the text is neither.
    static bool ToFloat(const InputParameter& parameter, float& value);
    static bool ToBool(const InputParameter& parameter, bool& value);
    // Case-insensitive equality of ASCII names.
    static bool NameEquals(std::string_view a, std::string_view b);
    static std::string_view Trim(std::string_view text);
};

} // namespace engine
