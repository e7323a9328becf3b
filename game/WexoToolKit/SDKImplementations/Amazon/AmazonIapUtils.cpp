/*
 * Translates the store's product-type words and localised prices into the toolkit's types,
 * currency codes and amounts, and types back into words. Both price methods begin with
 * FirstCharacter, which decodes one UTF-8 character: GetCurrencyCode looks it up in the table,
 * PriceToDecimal skips its bytes and parses what follows. Nothing is kept between calls. Unknown
 * types and signs are logged and replaced by a default, while an unreadable amount throws, so
 * callers of PriceToDecimal have to expect an exception.
 */
#include "game/WexoToolKit/SDKImplementations/Amazon/AmazonIapUtils.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/SDKImplementations/Amazon/AmazonIapConstants.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace game {

namespace {

// The sign that opens a price and the currency it stands for.
constexpr std::pair<char32_t, const char*> CURRENCY_SIGNS[] = {
    {U'A', "AUD"},    {U'B', "BGN"},    {U'C', "CAD"},    {U'D', "AMD"},    {U'E', "EUR"},    {U'F', "KGS"},    {U'G', "GEL"},
    {U'H', "HUF"},    {U'I', "CLP"},    {U'J', "JPY"},    {U'K', "DKK"},    {U'L', "RON"},    {U'M', "MDL"},    {U'N', "NOK"},
    {U'O', "PAB"},    {U'P', "PEN"},    {U'Q', "GTQ"},    {U'R', "ZAR"},    {U'S', "CHF"},    {U'T', "UZS"},    {U'U', "UYU"},
    {U'V', "VEF"},    {U'W', "TJS"},    {U'X', "MXN"},    {U'Y', "CNY"},    {U'Z', "PLN"},    {U'\u0024', "USD"}, {U'\u00A2', "USD"},
    {U'\u20A5', "USD"}, {U'\u00A3', "GBP"}, {U'\u00A5', "JPY"}, {U'\u20A1', "CRC"}, {U'\u20A2', "BRL"}, {U'\u20A3', "CHF"},
    {U'\u20A4', "GBP"}, {U'\u20A6', "NGN"}, {U'\u20A7', "ESP"}, {U'\u20A8', "PKR"}, {U'\u20A9', "KRW"}, {U'\u20AA', "ILS"},
    {U'\u20AB', "VND"}, {U'\u20AC', "EUR"}, {U'\u20AD', "LAK"}, {U'\u20AE', "MNT"}, {U'\u20AF', "GRD"}, {U'\u20B0', "DKK"},
    {U'\u20B1', "PHP"}, {U'\u20B2', "PYG"}, {U'\u20B3', "ARS"}, {U'\u20B4', "UAH"}, {U'\u20B5', "GHS"}, {U'\u20B6', "BRL"},
    {U'\u20B7', "SEK"}, {U'\u20B8', "KZT"}, {U'\u20B9', "INR"}, {U'\u20BA', "TRY"}, {U'\u20BB', "NOK"}, {U'\u20BC', "AZN"},
    {U'\u20BD', "RUB"}, {U'\u20BE', "GEL"}, {U'\u20BF', "BTC"},
};

// The byte length of the UTF-8 sequence that opens `text` (1 for a stray byte), and its code point.
std::pair<std::size_t, char32_t> FirstCharacter(std::string_view text) {
    // `text` must not be empty; both callers return or throw on an empty price first.
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text counts as one byte, so the loop below cannot read
    // past it.
    if (length > text.size()) return {1, lead};
    // The mask keeps the payload bits of the lead byte, then each further byte adds six. For E2 82
    // AC the length is 3, the mask 0x0F leaves 2, and the steps give 0x82 and then 0x20AC, the
    // euro sign.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return {length, code};
}

// Tests fixed ASCII characters, so the result does not depend on the locale as std::isspace does.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The result points into the caller's text and is valid only as long as that text is.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

} // namespace

ProductType AmazonIapUtils::ToWexoProductType(std::string_view storeType) {
    // Comparing a string_view with the constant compares the text; two plain char pointers would
    // compare addresses.
    if (storeType == AmazonIapConstants::PRODUCT_TYPE_CONSUMABLE) return ProductType::Consumable;
    if (storeType == AmazonIapConstants::PRODUCT_TYPE_NONCONSUMABLE) return ProductType::NonConsumable;
    if (storeType == AmazonIapConstants::PRODUCT_TYPE_SUBSCRIPTION) return ProductType::Subscription;
    WexoGamesLoger::DebugError("AmazonIapUtils.ToWexoProductType: " + std::string(storeType) + " is not supported");
    return ProductType::Consumable;
}

std::string AmazonIapUtils::ToAmazonProductType(ProductType type) {
    // The named cases all return, so the error below is reached just for a value outside them.
    switch (type) {
    case ProductType::Subscription: return AmazonIapConstants::PRODUCT_TYPE_SUBSCRIPTION;
    case ProductType::NonConsumable: return AmazonIapConstants::PRODUCT_TYPE_NONCONSUMABLE;
    case ProductType::Consumable: return AmazonIapConstants::PRODUCT_TYPE_CONSUMABLE;
    }
    WexoGamesLoger::DebugError(fmt::format("AmazonIapUtils.ToAmazonProductType: {0} is not supported", EnumName(type)));
    return AmazonIapConstants::PRODUCT_TYPE_CONSUMABLE;
}

std::string AmazonIapUtils::GetCurrencyCode(std::string_view price) {
    if (price.empty()) return "USD";
    const auto [length, sign] = FirstCharacter(price);
    // Cuts the whole UTF-8 sequence, so the log does not show half a character.
    const std::string_view signText = price.substr(0, length);
    WexoGamesLoger::DebugLog(fmt::format("[AmazonIapUtils] Converting currency symbol '{0}' from price '{1}'", signText, price));
    // The first entry with the same code point wins: "A$1.29" opens with "A" and gives "AUD".
    for (const auto& [candidate, code] : CURRENCY_SIGNS) {
        if (candidate == sign) return code;
    }
    WexoGamesLoger::DebugError(
        fmt::format("[AmazonIapUtils] Unknown currency symbol '{0}' from price '{1}', using USD as fallback", signText, price));
    return "USD";
}

double AmazonIapUtils::PriceToDecimal(std::string_view price) {
    if (price.empty()) throw std::invalid_argument("The price is empty");
    // The first character is dropped whatever it is, so the price has to open with its currency
    // sign: "12.50" would be read as 2.5.
    std::string_view rest = Trim(price.substr(FirstCharacter(price).first));
    bool negative = false;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        negative = rest.front() == '-';
        // Trimmed again because spaces may stand between sign and number: "$ - 0.99" gives -0.99.
        // One sign is taken, at the front or else at the back; a second one fails in the loop.
        rest = Trim(rest.substr(1));
    } else if (!rest.empty() && (rest.back() == '-' || rest.back() == '+')) {
        negative = rest.back() == '-';
        rest = Trim(rest.substr(0, rest.size() - 1));
    }
    std::string digits;
    bool seenPoint = false;
    bool seenDigit = false;
    for (char c : rest) {
        // std::isdigit is undefined for negative values, which bytes above 0x7F can be in a plain
        // char.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits += c;
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            digits += c;
            // Commas before the point are left out, so "$1,234.50" collects "1234.50". After the
            // point a comma or a second point throws.
            seenPoint = true;
        } else if (c != ',' || seenPoint) {
            throw std::invalid_argument(fmt::format("'{}' is not a price", price));
        }
    }
    // Catches texts that pass the loop without a digit, such as "$", "$." or "$,".
    if (!seenDigit) throw std::invalid_argument(fmt::format("'{}' is not a price", price));
    double value = 0.0;
    // std::from_chars reads "." as the decimal point in every locale, unlike std::strtod.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return negative ? -value : value;
}

} // namespace game
