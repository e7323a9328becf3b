#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The member names of an enumeration, read once from the text of its declaration.
struct EnumNameTable {
    struct Entry {
        std::string name;
        long long value;
    };
    std::vector<Entry> entries;

    // Parses "A, B = 4, C" (explicit values must be integer literals).
    static EnumNameTable Parse(std::string_view declaration);
    // The member's name, or its number as text when no member has that value.
    std::string NameOf(long long value) const;
    // False when no member has this name.
    bool ValueOf(std::string_view name, long long& value) const;
};

} // namespace engine

// Declares `enum class Name : int { members }` with a name table: EnumName(value) gives the
// member's name and ParseEnumName(text, value) reads one (configuration assets use it).
#define ENGINE_ENUM(Name, ...)                                                                     \
    enum class Name : int { __VA_ARGS__ };                                                         \
    inline const ::engine::EnumNameTable& EnumNames(Name) {                                        \
        static const ::engine::EnumNameTable table = ::engine::EnumNameTable::Parse(#__VA_ARGS__); \
        return table;                                                                              \
    }                                                                                              \
    inline std::string EnumName(Name value) { return EnumNames(value).NameOf(static_cast<int>(value)); } \
    inline bool ParseEnumName(std::string_view text, Name& value) {                                \
        long long number = 0;                                                                      \
        if (!EnumNames(Name{}).ValueOf(text, number)) return false;                                \
        value = static_cast<Name>(number);                                                         \
        return true;                                                                               \
    }
