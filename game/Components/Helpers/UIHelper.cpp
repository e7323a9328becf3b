#include "game/Components/Helpers/UIHelper.h"

#include "engine/math/Mathf.h"

namespace game {

float UIHelper::TextRectWidth(float fontSize, std::string_view text) {
    int characters = 0;
    for (char c : text) {
        // Count code points: every byte that does not continue a UTF-8 sequence.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    }
    return fontSize * static_cast<float>(characters) * 0.6f;
}

int ValueConverter::ToMilliseconds(float seconds) { return engine::Mathf::TruncToInt(seconds * 1000.0f); }

} // namespace game
