/*
 * Compares and prints binding ids, reading only the fields that the id's kind puts to use.
 */
#include "engine/di/BindingId.h"

#include "engine/di/TypeName.h"

namespace engine {

bool BindingId::operator==(const BindingId& other) const {
    if (_kind != other._kind) return false;
    switch (_kind) {
    case Kind::None: return true;
    case Kind::String: return _name == other._name;
    case Kind::Enum: return _enumType == other._enumType && _value == other._value;
    }
    return false;
}

std::string BindingId::ToString() const {
    switch (_kind) {
    case Kind::None: return "";
    case Kind::String: return _name;
    // Prints the number, not the enumerator's name: value 2 ends in "(2)".
    case Kind::Enum: return TypeName(_enumType) + "(" + std::to_string(_value) + ")";
    }
    return "";
}

} // namespace engine
