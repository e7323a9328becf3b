#pragma once

#include <compare>
#include <functional>
#include <optional>
#include <string>

namespace game {

// A local calendar date and time to the second, written "yyyy-MM-dd HH:mm:ss".
struct LocalDateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const LocalDateTime&) const = default;

    // 0001-01-01 00:00:00.
    static LocalDateTime MinValue() { return {}; }
    // What Now reads: the device's local clock unless another clock is set.
    using Clock = std::function<LocalDateTime()>;
    // The time of the clock set, or the device's local time.
    static LocalDateTime Now();
    // Makes Now read `clock`; an empty clock goes back to the device's.
    static void SetClock(Clock clock) { _clock = std::move(clock); }

    // "yyyy-MM-dd HH:mm:ss", zero-padded.
    std::string Format() const;
    // The text read exactly in that pattern (two-digit fields, a real calendar date); nullopt otherwise.
    static std::optional<LocalDateTime> ParseExact(const std::string& text);

private:
    static inline Clock _clock;
};

} // namespace game
