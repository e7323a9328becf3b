/*
 * Pins down how AmazonIapUtils turns store price strings and product type words into currency
 * codes, numbers and ProductType values. Each test calls the static conversions directly and
 * compares the result, along with the log lines that the fixture collects in toolkitLines. An
 * unreadable currency sign or type falls back to a default and logs, whereas an unreadable amount
 * throws.
 */
#include "game/WexoToolKit/ToolkitTestFixture.h"

#include "game/WexoToolKit/SDKImplementations/Amazon/AmazonIapUtils.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using AmazonIapUtilsTest = ToolkitTest;

TEST_F(AmazonIapUtilsTest, TheFirstCharacterOfAPriceNamesItsCurrency) {
    struct Case {
        std::string price;
        std::string code;
        bool unknownSign;
    };
    const std::vector<Case> cases = {
        {"$0.99", "USD", false},   {"\u20AC1,99", "EUR", false}, {"\u20B979.00", "INR", false}, {"\u00A33.49", "GBP", false},
        {"\u00A5120", "JPY", false}, {"\u00A250", "USD", false},  {"\u20A57", "USD", false},     {"\u20A1500", "CRC", false},
        {"\u20BF0.001", "BTC", false}, {"\u20BD99", "RUB", false}, {"\u20A4", "GBP", false},     {"A$1.49", "AUD", false},
        {"Z\u0142 4,99", "PLN", false},
        // Only the first character counts: the Brazilian real's "R$" reads as R.
        {"R$ 4,99", "ZAR", false},
        {"kr 25", "USD", true},    {"9.99", "USD", true},        {" $1", "USD", true},          {"\u20B1", "PHP", false},
        {"\U0001F4B01", "USD", true},
    };
    for (const Case& c : cases) {
        // Log lines pile up over the loop, so they are cleared to make index 0 belong to this
        // price.
        toolkitLines.clear();

        EXPECT_EQ(AmazonIapUtils::GetCurrencyCode(c.price), c.code) << c.price;

        ASSERT_FALSE(toolkitLines.empty()) << c.price;
        EXPECT_EQ(toolkitLines[0].rfind("[AmazonIapUtils] Converting currency symbol '", 0), 0u) << toolkitLines[0];
        EXPECT_NE(toolkitLines[0].find("' from price '" + c.price + "'"), std::string::npos) << toolkitLines[0];
        // "$0.99" logs the conversion alone, while "kr 25" adds the fallback line and so gives
        // two.
        EXPECT_EQ(toolkitLines.size(), c.unknownSign ? 2u : 1u) << c.price;
    }
}

TEST_F(AmazonIapUtilsTest, AnUnknownSignIsLoggedWithThePriceAndFallsBackToDollars) {
    EXPECT_EQ(AmazonIapUtils::GetCurrencyCode("kr 25"), "USD");

    EXPECT_EQ(toolkitLines, (std::vector<std::string>{"[AmazonIapUtils] Converting currency symbol 'k' from price 'kr 25'",
                                                       "[AmazonIapUtils] Unknown currency symbol 'k' from price 'kr 25', using USD as fallback"}));
}

TEST_F(AmazonIapUtilsTest, AnEmptyPriceIsDollarsWithoutALine) {
    EXPECT_EQ(AmazonIapUtils::GetCurrencyCode(""), "USD");
    EXPECT_TRUE(toolkitLines.empty());
}

TEST_F(AmazonIapUtilsTest, ThePriceAfterItsSignReadsAsADecimalNumber) {
    // The first character is dropped and the rest is parsed: "$1,234.50" loses its group comma and
    // gives 1234.5. Spaces around the number are accepted, and a minus may stand before or after
    // it, so "$3-" is -3.
    const std::vector<std::pair<std::string, double>> cases = {
        {"$0.99", 0.99}, {"$1,234.50", 1234.5}, {"\u20AC12", 12.0}, {"$ 5 ", 5.0}, {"$-2.5", -2.5}, {"$3-", -3.0},
        // "," separates digit groups in the device's number format, wherever it stands.
        {"\u20AC1,99", 199.0},
    };
    for (const auto& [price, amount] : cases) EXPECT_DOUBLE_EQ(AmazonIapUtils::PriceToDecimal(price), amount) << price;
}

TEST_F(AmazonIapUtilsTest, APriceThatIsNoNumberIsAnErrorForTheCaller) {
    // Only one character is dropped, so "R$ 4,99" leaves "$ 4,99", which is no number. A comma
    // after the decimal point, a second point and a doubled minus are refused too.
    for (const std::string price : {"", "$", "kr 25", "$1.2.3", "$1.2,3", "$--1", "$.", "R$ 4,99"}) {
        EXPECT_THROW(AmazonIapUtils::PriceToDecimal(price), std::invalid_argument) << price;
    }
}

TEST_F(AmazonIapUtilsTest, StoreTypesMapExactlyAndAnythingElseIsAConsumable) {
    const std::vector<std::pair<std::string, ProductType>> known = {
        {"CONSUMABLE", ProductType::Consumable}, {"ENTITLED", ProductType::NonConsumable}, {"SUBSCRIPTION", ProductType::Subscription}};
    for (const auto& [word, type] : known) {
        EXPECT_EQ(AmazonIapUtils::ToWexoProductType(word), type) << word;
        EXPECT_EQ(AmazonIapUtils::ToAmazonProductType(type), word) << word;
    }
    EXPECT_TRUE(toolkitLines.empty());

    // Matching is case-sensitive, and the store's word for a non-consumable is "ENTITLED", so
    // "NONCONSUMABLE" is unknown as well.
    for (const std::string word : {"consumable", "NONCONSUMABLE", ""}) {
        toolkitLines.clear();
        EXPECT_EQ(AmazonIapUtils::ToWexoProductType(word), ProductType::Consumable) << word;
        EXPECT_EQ(toolkitLines, std::vector<std::string>{"AmazonIapUtils.ToWexoProductType: " + word + " is not supported"});
    }
}

TEST_F(AmazonIapUtilsTest, ATypeOutsideTheEnumerationIsLoggedAndSoldAsAConsumable) {
    // The cast makes a value that matches none of the mapped types, which forces the fallback
    // branch.
    EXPECT_EQ(AmazonIapUtils::ToAmazonProductType(static_cast<ProductType>(7)), "CONSUMABLE");
    ASSERT_EQ(toolkitLines.size(), 1u);
    EXPECT_EQ(toolkitLines[0].rfind("AmazonIapUtils.ToAmazonProductType: ", 0), 0u);
    EXPECT_NE(toolkitLines[0].find(" is not supported"), std::string::npos);
}

} // namespace
} // namespace game::testing
