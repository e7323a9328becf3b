#pragma once

#include <string>
#include <typeindex>

namespace engine {

// The readable (demangled) name of a type, for log lines; the raw name when demangling fails.
std::string TypeName(std::type_index type);

} // namespace engine
