/*
 * Shortens numbers for labels by repeated division by a thousand, with the count of divisions
 * choosing the suffix. The integer overload builds on the float one and only places the finished
 * text into a caller's format.
 */
#include "game/Module/Utils/Scripts/Extensions/FloatToUiExtension.h"

#include "engine/log/Log.h"
#include "engine/math/NumberFormat.h"

#include <fmt/format.h>

#include <cstddef>
#include <iterator>

namespace game {

std::string FloatToUiExtension::ToUiFormat(float value) {
    if (value >= THOUSAND) {
        constexpr std::size_t MAX_DIVISIONS = std::size(SUFFIXES);
        std::size_t divisions = 0;
        // For example, 2500000 becomes 2500 and then 2.5 after two divisions, so the suffix is
        // SUFFIXES[1], "M". The limit keeps the index below inside the array.
        while (value >= THOUSAND && divisions < MAX_DIVISIONS) {
            value /= THOUSAND;
            ++divisions;
        }
        if (value >= THOUSAND) {
            engine::Log::Error("[FloatToUiExtension] No suffix beyond \"{}\" for {}e12; shown in trillions", SUFFIXES[MAX_DIVISIONS - 1],
                               value);
        }
        return engine::NumberFormat::Format(value, "0.##") + SUFFIXES[divisions - 1];
    }
    return engine::NumberFormat::Format(value, value > 0.0f && value < 1.0f ? "F1" : "F0");
}

std::string FloatToUiExtension::ToUiFormat(int value, const std::string& format) {
    const std::string number = ToUiFormat(static_cast<float>(value));
    try {
        // The format is known only at run time, so fmt reports a bad one by throwing.
        return fmt::format(fmt::runtime(format), number);
    } catch (const fmt::format_error& error) {
        engine::Log::Error("[FloatToUiExtension] Format \"{}\" cannot be read ({}); the number is shown alone", format, error.what());
        return number;
    }
}

} // namespace game
