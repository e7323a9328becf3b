/*
 * Turns the text of an enumerator list into name and value pairs, then looks them up in either
 * direction by scanning in declaration order. When two members share a value, NameOf gives the one
 * declared first.
 */
#include "engine/core/EnumNames.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

} // namespace

EnumNameTable EnumNameTable::Parse(std::string_view declaration) {
    EnumNameTable table;
    // The value an unmarked member takes. "A, B = 4, C" yields A 0, B 4 and C 5, since an explicit
    // value restarts the count.
    long long next = 0;
    while (!declaration.empty()) {
        const std::size_t comma = declaration.find(',');
        std::string_view member = Trim(declaration.substr(0, comma));
        declaration = comma == std::string_view::npos ? std::string_view{} : declaration.substr(comma + 1);
        // A trailing comma leaves an empty piece, which must not become a member or use up a
        // value.
        if (member.empty()) continue;
        const std::size_t equals = member.find('=');
        if (equals != std::string_view::npos) {
            // Base 0 lets the prefix choose the radix, so 0x10 reads as 16.
            next = std::strtoll(std::string(Trim(member.substr(equals + 1))).c_str(), nullptr, 0);
            member = Trim(member.substr(0, equals));
        }
        table.entries.push_back({std::string(member), next});
        ++next;
    }
    return table;
}

std::string EnumNameTable::NameOf(long long value) const {
    for (const Entry& entry : entries) {
        if (entry.value == value) return entry.name;
    }
    return std::to_string(value);
}

bool EnumNameTable::ValueOf(std::string_view name, long long& value) const {
    for (const Entry& entry : entries) {
        if (entry.name == name) {
            value = entry.value;
            return true;
        }
    }
    return false;
}

} // namespace engine
