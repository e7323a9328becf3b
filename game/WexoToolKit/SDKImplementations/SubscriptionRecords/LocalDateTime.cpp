/*
 * Reads the current local time, and converts date-times to and from one fixed text pattern.
 * ParseExact checks the text's shape first, then converts the fields, then checks their ranges;
 * each stage relies on the one before.
 */
#include "game/WexoToolKit/SDKImplementations/SubscriptionRecords/LocalDateTime.h"

#include <fmt/format.h>

#include <cctype>
#include <chrono>
#include <ctime>

namespace game {

namespace {

// A 0 stands for any digit; every other character must match exactly.
constexpr const char* PATTERN_SHAPE = "0000-00-00 00:00:00";

// By this rule 2024 and 2000 are leap years, while 1900 is not.
bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysIn(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : DAYS[month - 1];
}

// Expects digits in the given range, since stoi throws when it finds no number.
int Number(const std::string& text, std::size_t from, std::size_t count) { return std::stoi(text.substr(from, count)); }

} // namespace

LocalDateTime LocalDateTime::Now() {
    if (_clock) return _clock();
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 124 and 2 become 2024 and 3.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string LocalDateTime::Format() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

std::optional<LocalDateTime> LocalDateTime::ParseExact(const std::string& text) {
    const std::string shape = PATTERN_SHAPE;
    if (text.size() != shape.size()) return std::nullopt;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (shape[i] == '0' ? !digit : text[i] != shape[i]) return std::nullopt;
    }
    LocalDateTime value{Number(text, 0, 4), Number(text, 5, 2), Number(text, 8, 2), Number(text, 11, 2), Number(text, 14, 2), Number(text, 17, 2)};
    if (value.year < 1 || value.month < 1 || value.month > 12) return std::nullopt;
    // The month is already known to be 1 to 12, which DaysIn needs for its array index. 2023-02-29
    // fails here because 29 is above 28.
    if (value.day < 1 || value.day > DaysIn(value.year, value.month)) return std::nullopt;
    // No lower bounds are needed: the shape check lets no minus sign through.
    if (value.hour > 23 || value.minute > 59 || value.second > 59) return std::nullopt;
    return value;
}

} // namespace game
