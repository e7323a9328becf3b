#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A four-character code naming a state layout or a control's storage format ("MVDV", "BYTE").
// Shorter codes are padded with spaces ("BIT" is "BIT ").
struct FourCC {
    std::uint32_t code = 0;

    constexpr FourCC() = default;
    template <std::size_t N>
        requires(N >= 2 && N <= 5)
    constexpr FourCC(const char (&text)[N]) {
        for (std::size_t i = 0; i < 4; ++i) {
            const char c = i + 1 < N ? text[i] : ' ';
            code = (code << 8) | static_cast<std::uint8_t>(c);
        }
    }
    constexpr bool operator==(const FourCC& other) const = default;
    // The four characters, trailing spaces trimmed.
    std::string ToString() const {
        std::string text;
        for (int shift = 24; shift >= 0; shift -= 8) text.push_back(static_cast<char>((code >> shift) & 0xFF));
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }
};

// The storage formats a control can read from its device's state.
struct StateFormat {
    static constexpr FourCC BIT{"BIT"};   // one bit; 0 or 1
    static constexpr FourCC BYTE{"BYTE"}; // one unsigned byte; reads as b / 255
    static constexpr FourCC INT{"INT"};   // a 32-bit signed integer
    static constexpr FourCC FLT{"FLT"};   // a 32-bit float
    static constexpr FourCC VEC2{"VEC2"}; // two floats
    static constexpr FourCC VEC3{"VEC3"}; // three floats
    static constexpr FourCC QUAT{"QUAT"}; // four floats (x, y, z, w)
    static constexpr FourCC VC2B{"VC2B"}; // two unsigned bytes
    static constexpr FourCC NONE{"NONE"}; // a container that stores nothing itself
};

} // namespace engine
