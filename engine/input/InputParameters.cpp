/*
 * Parses the small text forms for the layout, path and processor code. Split is the base:
 * ParseList uses it on commas, and ParseCall strips the name and parentheses before passing the
 * inside to ParseList. The conversions ToFloat and ToBool come last, when the caller knows which
 * type a parameter takes. Split and Trim return views into the caller's text, which must outlive
 * them, while parsed parameters own their strings.
 */
#include "engine/input/InputParameters.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cstdlib>

namespace engine {

std::string_view InputParameters::Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> InputParameters::Split(std::string_view text, char separator) {
    std::vector<std::string_view> items;
    std::size_t start = 0;
    int depth = 0;
    // Runs one step past the end so that the last item, which has no separator behind it, is
    // stored too.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size()) {
            if (text[i] == '(') ++depth;
            if (text[i] == ')') --depth;
            // Separators inside parentheses belong to the item: "f(a;b);c" split at ';' gives
            // "f(a;b)" and "c".
            if (text[i] != separator || depth > 0) continue;
        }
        std::string_view item = Trim(text.substr(start, i - start));
        if (!item.empty()) items.push_back(item);
        start = i + 1;
    }
    return items;
}

bool InputParameters::ParseList(std::string_view text, std::vector<InputParameter>& parameters, std::string& error) {
    parameters.clear();
    for (std::string_view item : Split(text, ',')) {
        InputParameter parameter;
        // The first '=' divides the item, so "a=1=2" has the value "1=2". Without one, find
        // returns npos, and substr takes the whole item as the name.
        const std::size_t equals = item.find('=');
        parameter.name = std::string(Trim(item.substr(0, equals)));
        if (equals != std::string_view::npos) parameter.value = std::string(Trim(item.substr(equals + 1)));
        if (parameter.name.empty()) {
            error = fmt::format("a parameter without a name in \"{}\"", text);
            return false;
        }
        parameters.push_back(std::move(parameter));
    }
    return true;
}

bool InputParameters::ParseCall(std::string_view text, std::string& name, std::vector<InputParameter>& parameters,
                                std::string& error) {
    text = Trim(text);
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos) {
        name = std::string(text);
        parameters.clear();
        if (name.empty()) error = "an empty name";
        return !name.empty();
    }
    if (text.back() != ')') {
        error = fmt::format("\"{}\" lacks its closing parenthesis", text);
        return false;
    }
    name = std::string(Trim(text.substr(0, open)));
    if (name.empty()) {
        error = fmt::format("\"{}\" has no name before its parameters", text);
        return false;
    }
    // Drops the two parentheses: "scale(factor=2)" has 15 characters with '(' at 5, so 15 - 5 - 2
    // = 8 characters remain, "factor=2". Empty parentheses give an empty list and succeed.
    return ParseList(text.substr(open + 1, text.size() - open - 2), parameters, error);
}

bool InputParameters::ToFloat(const InputParameter& parameter, float& value) {
    // Needed because strtof stops at the start of an empty string, which is also its end, and the
    // check below would accept that as 0.
    if (parameter.value.empty()) return false;
    char* end = nullptr;
    const float parsed = std::strtof(parameter.value.c_str(), &end);
    // The number must use up the whole text, so "2x" fails and leaves the output untouched.
    if (end != parameter.value.c_str() + parameter.value.size()) return false;
    value = parsed;
    return true;
}

bool InputParameters::ToBool(const InputParameter& parameter, bool& value) {
    // A bare name counts as true, which lets "invertY" work as a switch.
    if (parameter.value.empty() || NameEquals(parameter.value, "true") || parameter.value == "1") {
        value = true;
        return true;
    }
    if (NameEquals(parameter.value, "false") || parameter.value == "0") {
        value = false;
        return true;
    }
    return false;
}

bool InputParameters::NameEquals(std::string_view a, std::string_view b) {
    // Also keeps the index into b within range in the loop.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace engine
