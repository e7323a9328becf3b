/*
 * Checks that both JSON parsers accept and refuse the same texts, answering a discarded value on
 * failure, and that ParseOrdered alone keeps members in the order of the text.
 */
#include "engine/assets/JsonText.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

TEST(JsonTextTest, ReadsValidTextAndAnswersTheDiscardedValueForAnythingElse) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {R"({"a": [1, 2], "b": "x"})", true},
        {"[]", true},
        {"12.5", true},
        {"null", true},
        {"", false},
        {"{", false},
        {R"({"a": 1,})", false},
        {R"({"a": 1} trailing)", false},
        {"\xEF\xBB\xBF{}", true}, // a byte-order mark is passed over
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!engine::JsonText::Parse(c.text).is_discarded(), c.valid) << c.text;
        EXPECT_EQ(!engine::JsonText::ParseOrdered(c.text).is_discarded(), c.valid) << c.text;
    }
}

TEST(JsonTextTest, OrderedReadingKeepsTheOrderOfMembers) {
    const nlohmann::ordered_json value = engine::JsonText::ParseOrdered(R"({"z": 1, "a": 2, "m": 3})");
    EXPECT_EQ(value.dump(), R"({"z":1,"a":2,"m":3})");
    // The plain parser sorts members by key, so "z" before "a" in the text comes out as "a" before
    // "z".
    EXPECT_EQ(engine::JsonText::Parse(R"({"z": 1, "a": 2})").dump(), R"({"a":2,"z":1})");
}

} // namespace
