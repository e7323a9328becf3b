/*
 * Turns floating-point numbers and integers into text by way of a decimal digit string, so
 * rounding and padding work on characters and not on binary fractions. ToDecimal builds a Decimal,
 * ParseStandard decides whether the format is a letter with a precision or a custom pattern, and
 * the matching writer rounds the Decimal and prints it. NaN and infinity have no digits, so they
 * are answered before the conversion. The helpers share no state and hand their results on by
 * value or through output arguments.
 */
#include "engine/math/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace engine {

namespace {

// |value| as decimal digits: value = 0.d1d2d3... x 10^point. No leading zeros; "" for zero.
struct Decimal {
    // Trailing zeros are stripped as well: 1200 is "12" with point 4, and 0.05 is "5" with point
    // -1. Whoever prints the digits has to put the missing zeros back.
    std::string digits;
    int point = 0;
    // May be true for a zero, as with -0.0 or a small negative that was rounded away, so the
    // writers test IsZero before they print a minus.
    bool negative = false;
};

template <typename T>
Decimal ToDecimal(T value) {
    Decimal d;
    d.negative = std::signbit(value);
    char buffer[64];
    // Without a precision, to_chars gives the shortest text that reads back as the same T.
    // std::fabs keeps a float a float, so the digits are not those of the widened double.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value), std::chars_format::scientific);
    const std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    // atoi takes the sign and the leading zero of the exponent, so "e-01" gives -1.
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string digits;
    for (char c : mantissa) {
        if (c != '.') digits.push_back(c);
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) return d; // zero
    d.digits = digits;
    // Scientific text has one digit before its point and Decimal has none, hence the extra one:
    // "1.25e-01" becomes digits "125" with point 0.
    d.point = exponent + 1;
    return d;
}

// Being no template, this overload wins over the one above for a long long, so integers never pass
// through floating point and keep all their digits.
Decimal ToDecimal(long long value) {
    Decimal d;
    d.negative = value < 0;
    // The negation is done in unsigned arithmetic because the magnitude of the smallest long long
    // does not fit in a long long.
    const unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    if (digits == "0") return d;
    // Taken before the trailing zeros go, since they count towards the size: "1200" has point 4
    // although only "12" is kept.
    d.point = static_cast<int>(digits.size());
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    d.digits = digits;
    return d;
}

bool IsZero(const Decimal& d) { return d.digits.empty(); }

// Multiplies by 10^shift.
Decimal Shift(Decimal d, int shift) {
    // Only the point moves, so scaling for percent or thousands is exact. A zero keeps point 0.
    if (!IsZero(d)) d.point += shift;
    return d;
}

// Keeps `keep` digits (counted from the first), rounding halves away from zero.
Decimal RoundToDigitCount(Decimal d, int keep) {
    if (IsZero(d) || keep >= static_cast<int>(d.digits.size())) return d;
    // The first digit lies at least two places below the last one kept, so the value is under half
    // a unit and rounds to zero: 0.0004 at two fraction digits has keep -1.
    if (keep < 0) {
        d.digits.clear();
        return d;
    }
    // The first dropped digit alone decides. This also holds for keep 0: 0.5 without fraction
    // digits drops its '5', finds no digit to raise and becomes 1 through the carry below.
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        // The carry ran past the first digit. 9.99 kept to two digits turns "99" into "00", then
        // "100" with the point moved from 1 to 2, which is 10 once the zeros are stripped.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
    return d;
}

// Rounds to `fraction` digits after the decimal point.
Decimal RoundToFraction(const Decimal& d, int fraction) { return RoundToDigitCount(d, d.point + fraction); }

// The digits before the point ("" for none) and exactly `fraction` digits after it.
void SplitFixed(const Decimal& d, int fraction, std::string& integer, std::string& fractional) {
    integer.clear();
    fractional.clear();
    const int count = static_cast<int>(d.digits.size());
    // Places past the stored digits are zeros: "12" with point 4 gives "1200". The text is cut,
    // not rounded, so callers round first.
    for (int i = 0; i < d.point; ++i) integer.push_back(i < count ? d.digits[static_cast<std::size_t>(i)] : '0');
    for (int i = 0; i < fraction; ++i) {
        // Negative while still in the zeros between the point and the first digit: 0.05 has point
        // -1, so two fraction digits read indexes -1 and 0 and give "05".
        const int index = d.point + i;
        fractional.push_back(index >= 0 && index < count ? d.digits[static_cast<std::size_t>(index)] : '0');
    }
}

std::string Group(const std::string& integer) {
    std::string grouped;
    const int length = static_cast<int>(integer.size());
    for (int i = 0; i < length; ++i) {
        // Counts from the right: in "1234567" a comma goes in where six and three digits remain,
        // giving "1,234,567".
        if (i > 0 && (length - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(integer[static_cast<std::size_t>(i)]);
    }
    return grouped;
}

// The integer part is padded with zeros up to minimumInteger, and the sign is not counted: -7 with
// a minimum of 3 gives "-007". The default of 1 puts the zero in "0.5".
std::string Fixed(const Decimal& value, int fraction, bool grouped, int minimumInteger = 1) {
    const Decimal d = RoundToFraction(value, fraction);
    std::string integer;
    std::string fractional;
    SplitFixed(d, fraction, integer, fractional);
    while (static_cast<int>(integer.size()) < minimumInteger) integer.insert(integer.begin(), '0');
    // Tests the rounded number, not the input, so -0.001 at two digits prints "0.00".
    std::string text = (d.negative && !IsZero(d)) ? "-" : "";
    text += grouped ? Group(integer) : integer;
    if (fraction > 0) {
        text.push_back('.');
        text += fractional;
    }
    return text;
}

std::string Scientific(const Decimal& value, int fraction, char letter) {
    // The digit before the point counts too. 1234.5 with fraction 2 keeps "123" and prints
    // "1.23E+003".
    const Decimal d = RoundToDigitCount(value, fraction + 1);
    std::string text = (d.negative && !IsZero(d)) ? "-" : "";
    std::string digits = d.digits.empty() ? "0" : d.digits;
    // Restores the zeros that Decimal drops, so the fraction has its full width even for zero.
    digits.resize(static_cast<std::size_t>(fraction + 1), '0');
    text.push_back(digits[0]);
    if (fraction > 0) {
        text.push_back('.');
        text += digits.substr(1);
    }
    const int exponent = IsZero(d) ? 0 : d.point - 1;
    std::string exponentText = std::to_string(std::abs(exponent));
    while (exponentText.size() < 3) exponentText.insert(exponentText.begin(), '0');
    text.push_back(letter);
    text.push_back(exponent < 0 ? '-' : '+');
    text += exponentText;
    return text;
}

// Shortest text (or `significant` digits, 0: all), fixed unless the exponent is out of range.
std::string General(const Decimal& value, int significant) {
    // Rounding comes before the exponent is read because a carry can raise it: 9999.6 at four
    // digits becomes 10000, whose exponent 4 reaches the limit, so it prints "1E+04".
    const Decimal d = significant > 0 ? RoundToDigitCount(value, significant) : value;
    if (IsZero(d)) return "0";
    const int limit = significant > 0 ? significant : 15;
    const int exponent = d.point - 1;
    std::string text = d.negative ? "-" : "";
    if (exponent >= limit || exponent < -5) {
        text.push_back(d.digits[0]);
        if (d.digits.size() > 1) {
            text.push_back('.');
            text += d.digits.substr(1);
        }
        std::string exponentText = std::to_string(std::abs(exponent));
        if (exponentText.size() < 2) exponentText.insert(exponentText.begin(), '0');
        text.push_back('E');
        text.push_back(exponent < 0 ? '-' : '+');
        text += exponentText;
        return text;
    }
    // As many fraction digits as are stored after the point: "125" with point 1 needs two, while
    // "12" with point 4 needs none.
    const int fraction = std::max(0, static_cast<int>(d.digits.size()) - d.point);
    std::string integer;
    std::string fractional;
    SplitFixed(d, fraction, integer, fractional);
    text += integer.empty() ? "0" : integer;
    if (!fractional.empty()) {
        text.push_back('.');
        text += fractional;
    }
    return text;
}

// A custom format section ("#,0.##"), already chosen for the sign.
struct CustomSection {
    std::string text;
};

// Splits at semicolons outside quotes and escapes. Quotes and backslashes stay in the pieces
// because Custom reads them again, and the result has at least one section, possibly empty.
std::vector<std::string> SplitSections(std::string_view format) {
    std::vector<std::string> sections(1);
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
            sections.back().push_back(c);
        } else if (c == '\'' || c == '"') {
            quote = c;
            sections.back().push_back(c);
        } else if (c == '\\' && i + 1 < format.size()) {
            sections.back().push_back(c);
            sections.back().push_back(format[++i]);
        } else if (c == ';') {
            sections.emplace_back();
        } else {
            sections.back().push_back(c);
        }
    }
    return sections;
}

std::string Custom(const Decimal& input, const std::string& section, bool writeSign) {
    // First pass: read the placeholders.
    int integerPlaceholders = 0;
    // Every place from the first '0' to the point must be filled, even where a '#' follows it.
    int firstZero = -1; // index among integer placeholders of the first '0'
    int fractionPlaceholders = 0;
    int lastFractionZero = 0;
    bool inFraction = false;
    bool grouping = false;
    bool sawIntegerDigit = false;
    int scaleDivisions = 0;
    int percent = 0;
    char quote = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            // Skips the escaped character, so an escaped '0' or '%' is plain text and not a
            // placeholder.
            ++i;
        } else if (c == '0' || c == '#') {
            if (inFraction) {
                ++fractionPlaceholders;
                if (c == '0') lastFractionZero = fractionPlaceholders;
            } else {
                if (c == '0' && firstZero < 0) firstZero = integerPlaceholders;
                ++integerPlaceholders;
                sawIntegerDigit = true;
            }
        } else if (c == '.' && !inFraction) {
            inFraction = true;
        } else if (c == ',' && !inFraction && sawIntegerDigit) {
            // Grouping when a placeholder follows; otherwise each trailing comma divides by 1000.
            std::size_t j = i + 1;
            while (j < section.size() && section[j] == ',') ++j;
            if (j < section.size() && (section[j] == '0' || section[j] == '#')) {
                grouping = true;
            } else {
                scaleDivisions += static_cast<int>(j - i);
            }
            // Leaves i on the last comma of the run; the loop's own step then moves past it, so no
            // comma is counted twice.
            i = j - 1;
        } else if (c == '%') {
            ++percent;
        }
    }
    // Scaling has to precede rounding: 0.125 under "0%" becomes 12.5 and then "13%", and 1500000
    // under "0,," becomes 1.5 and then "2".
    Decimal d = Shift(input, 2 * percent - 3 * scaleDivisions);
    d = RoundToFraction(d, fractionPlaceholders);
    std::string integer;
    std::string fractional;
    SplitFixed(d, fractionPlaceholders, integer, fractional);
    // "#00" has three placeholders with the first zero at index 1, so at least two digits are
    // written. With '#' alone the minimum is 0, and a zero value writes no digit.
    const int minimumInteger = firstZero < 0 ? 0 : integerPlaceholders - firstZero;
    while (static_cast<int>(integer.size()) < minimumInteger) integer.insert(integer.begin(), '0');
    // Drops zeros that only '#' places would show, back to the last '0' place: 2.5 under "0.0##"
    // goes from "500" to "5".
    while (static_cast<int>(fractional.size()) > lastFractionZero && !fractional.empty() && fractional.back() == '0') {
        fractional.pop_back();
    }
    // Grouped after the padding so that the added zeros get commas too: 12 under "0,000" is
    // "0,012".
    if (grouping) integer = Group(integer);

    // Second pass: write. Integer digits fill the integer placeholders from the right; any extra
    // ones go at the first placeholder. Fraction digits fill the fraction placeholders in order.
    std::string out;
    if (writeSign && d.negative && !IsZero(d)) out.push_back('-');
    const int integerDigits = static_cast<int>(integer.size());
    int integerSlot = 0;
    int fractionSlot = 0;
    inFraction = false;
    quote = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (quote) {
            if (c == quote) {
                quote = 0;
            } else {
                out.push_back(c);
            }
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            if (i + 1 < section.size()) out.push_back(section[++i]);
        } else if (c == '0' || c == '#') {
            if (inFraction) {
                if (fractionSlot < static_cast<int>(fractional.size())) out.push_back(fractional[static_cast<std::size_t>(fractionSlot)]);
                ++fractionSlot;
            } else if (grouping) {
                // The grouped text no longer lines up with the placeholders one to one, so the
                // first placeholder writes all of it and the others write nothing.
                if (integerSlot == 0) out += integer;
                ++integerSlot;
            } else {
                const int fromRight = integerPlaceholders - integerSlot; // placeholders left, this one included
                // 1234 under "00" has two digits too many: the first placeholder writes "123" and
                // the second writes "4".
                if (integerSlot == 0 && integerDigits > integerPlaceholders) {
                    out += integer.substr(0, static_cast<std::size_t>(integerDigits - integerPlaceholders + 1));
                } else if (fromRight <= integerDigits) {
                    out.push_back(integer[static_cast<std::size_t>(integerDigits - fromRight)]);
                }
                ++integerSlot;
            }
        } else if (c == '.' && !inFraction) {
            inFraction = true;
            // The point disappears with its digits, so 3 under "0.##" reads "3" and not "3.".
            if (!fractional.empty()) out.push_back('.');
        } else if (c == ',' && !inFraction) {
            // grouping or scaling, already applied
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// A single section serves every sign and writes its own minus. With two or more, index 1 exists
// and is the negative form, so -5 under "0;(0)" gives "(5)".
std::string CustomFormat(const Decimal& value, std::string_view format) {
    const std::vector<std::string> sections = SplitSections(format);
    if (sections.size() == 1) return Custom(value, sections[0], true);
    // With sections, the sign picks one; the negative section writes no minus of its own.
    const Decimal rounded = RoundToFraction(value, 15);
    if (IsZero(rounded) && sections.size() >= 3 && !sections[2].empty()) return Custom(value, sections[2], false);
    if (value.negative && !IsZero(rounded)) {
        if (!sections[1].empty()) return Custom(value, sections[1], false);
        // An empty negative section falls back to the first one, which then needs the minus sign
        // to show the difference.
        return Custom(value, sections[0], true);
    }
    return Custom(value, sections[0], false);
}

// Returns false for anything that is not a known letter with at most two digits, and the caller
// then takes the text as a custom pattern. Precision -1 means none was given, which differs from
// an explicit 0: "N" uses two digits, "N0" none.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    if (format.empty()) {
        letter = 'G';
        precision = -1;
        return true;
    }
    if (!std::isalpha(static_cast<unsigned char>(format[0]))) return false;
    if (format.size() > 3) return false;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(format[i]))) return false;
    }
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    precision = format.size() > 1 ? std::atoi(std::string(format.substr(1)).c_str()) : -1;
    return letter == 'F' || letter == 'N' || letter == 'D' || letter == 'P' || letter == 'E' || letter == 'G' ||
           letter == 'R';
}

std::string FormatDecimal(const Decimal& value, std::string_view format, bool isInteger) {
    char letter = 0;
    int precision = -1;
    if (!ParseStandard(format, letter, precision)) return CustomFormat(value, format);
    switch (letter) {
    case 'F': return Fixed(value, precision < 0 ? 2 : precision, false);
    case 'N': return Fixed(value, precision < 0 ? 2 : precision, true);
    case 'D': return Fixed(value, 0, false, precision < 0 ? 1 : precision);
    case 'P': {
        std::string percent = Fixed(Shift(value, 2), precision < 0 ? 2 : precision, true);
        percent += " %";
        return percent;
    }
    // ParseStandard has made the letter upper case, so the case of the exponent mark is read from
    // the format itself.
    case 'E': return Scientific(value, precision < 0 ? 6 : precision, format[0] == 'e' ? 'e' : 'E');
    case 'R': return General(value, 0);
    default: return General(value, isInteger ? 0 : (precision < 0 ? 0 : precision));
    }
}

// Has to run before ToDecimal, which expects digits and an exponent that these values do not have.
template <typename T>
bool NonFinite(T value, std::string& text) {
    if (std::isnan(value)) {
        text = "NaN";
        return true;
    }
    if (std::isinf(value)) {
        text = value < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    return false;
}

} // namespace

std::string NumberFormat::Format(double value, std::string_view format) {
    std::string text;
    if (NonFinite(value, text)) return text;
    return FormatDecimal(ToDecimal(value), format, false);
}

std::string NumberFormat::Format(float value, std::string_view format) {
    std::string text;
    if (NonFinite(value, text)) return text;
    return FormatDecimal(ToDecimal(value), format, false);
}

std::string NumberFormat::Format(long long value, std::string_view format) {
    return FormatDecimal(ToDecimal(value), format, true);
}

} // namespace engine
