/*
 * Checks the conversion between enum values and their names for an enum that mixes implicit,
 * decimal and hexadecimal values.
 */
#include "engine/core/EnumNames.h"

#include <gtest/gtest.h>

namespace {

ENGINE_ENUM(Fruit, Apple, Pear = 4, Plum, Fig = 0x10)

TEST(EnumNamesTest, NamesFollowImplicitAndExplicitValues) {
    struct Case {
        Fruit value;
        const char* name;
    };
    for (const Case& c : {Case{Fruit::Apple, "Apple"}, Case{Fruit::Pear, "Pear"}, Case{Fruit::Plum, "Plum"}, Case{Fruit::Fig, "Fig"}}) {
        EXPECT_EQ(EnumName(c.value), c.name);
        Fruit parsed{};
        ASSERT_TRUE(ParseEnumName(c.name, parsed));
        EXPECT_EQ(parsed, c.value);
    }
    // Plum has no value of its own and follows Pear = 4.
    EXPECT_EQ(static_cast<int>(Fruit::Plum), 5);
}

TEST(EnumNamesTest, UnknownValuesAndNames) {
    // 3 falls in the gap between Apple (0) and Pear (4), so its digits come back.
    EXPECT_EQ(EnumName(static_cast<Fruit>(3)), "3");
    Fruit parsed = Fruit::Pear;
    // A failed lookup leaves the output as it was.
    EXPECT_FALSE(ParseEnumName("Banana", parsed));
    EXPECT_EQ(parsed, Fruit::Pear);
}

} // namespace
