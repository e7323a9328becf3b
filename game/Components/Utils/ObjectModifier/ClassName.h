#pragma once

#include "engine/di/TypeName.h"

#include <string>
#include <typeinfo>

namespace game {

// The unqualified class name of an object's dynamic type ("SizeConfig"), for log lines; empty for null.
template <typename T>
std::string ClassName(const T* object) {
    if (!object) return {};
    std::string full = engine::TypeName(typeid(*object));
    const std::size_t templateStart = full.find('<');
    const std::size_t scope = full.rfind("::", templateStart);
    return scope == std::string::npos ? full : full.substr(scope + 2);
}

} // namespace game
