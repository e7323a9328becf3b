#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace engine {

// Tells apart several bindings of one type: no id, a string, or an enumeration value. An
// enumeration id keeps its type, so Color::Red and Team::Red with equal values are different ids.
class BindingId {
public:
    // No id (the default binding of a type).
    BindingId() = default;
    BindingId(std::string name) : _kind(Kind::String), _name(std::move(name)) {}
    BindingId(const char* name) : _kind(Kind::String), _name(name ? name : "") {}
    template <typename E>
        requires std::is_enum_v<E>
    BindingId(E value) : _kind(Kind::Enum), _enumType(typeid(E)), _value(static_cast<std::int64_t>(value)) {}
    // An enumeration id from its type and value (what IdLiteral turns into).
    BindingId(const std::type_info& enumType, std::int64_t value) : _kind(Kind::Enum), _enumType(enumType), _value(value) {}

    bool IsNone() const { return _kind == Kind::None; }
    bool operator==(const BindingId& other) const;
    // "" for no id, the string itself, or "<enum type>(<value>)"; for log lines.
    std::string ToString() const;

private:
    enum class Kind { None, String, Enum };
    Kind _kind = Kind::None;
    std::string _name;
    std::type_index _enumType = typeid(void);
    std::int64_t _value = 0;
};

// An id written as a template argument: WithId<T, "Left">, WithId<T, Side::Left>, or nothing
// (the default, meaning no id). Strings are limited to MAX_LENGTH characters.
struct IdLiteral {
    static constexpr std::size_t MAX_LENGTH = 63;

    constexpr IdLiteral() = default;
    template <std::size_t N>
    consteval IdLiteral(const char (&name)[N]) : isString(true) {
        static_assert(N - 1 <= MAX_LENGTH, "id string too long for IdLiteral");
        for (std::size_t i = 0; i < N; ++i) text[i] = name[i];
    }
    template <typename E>
        requires std::is_enum_v<E>
    consteval IdLiteral(E value) : enumType(&TYPE_OF<E>), enumValue(static_cast<std::int64_t>(value)) {}

    // The runtime id this literal names.
    BindingId ToBindingId() const {
        if (isString) return BindingId(std::string(text));
        if (enumType) return BindingId(**enumType, enumValue);
        return BindingId();
    }

    // A variable per enumeration type: a template argument may point to a variable, not to typeid.
    template <typename E>
    static constexpr const std::type_info* TYPE_OF = &typeid(E);

    // Public because a class used as a template argument must be structural.
    char text[MAX_LENGTH + 1] = {};
    bool isString = false;
    const std::type_info* const* enumType = nullptr;
    std::int64_t enumValue = 0;
};

} // namespace engine
