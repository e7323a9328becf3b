/*
 * Checks which addresses ExternalLink passes to its opener, using a recording lambda as the
 * opener.
 */
#include "game/WexoToolKit/Runtime/Core/ExternalLink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

TEST(ExternalLinkTest, OnlyCleanWebAddressesAreOpened) {
    std::vector<std::string> opened;
    ExternalLink::SetOpener([&](const std::string& url) { opened.push_back(url); });
    struct Case {
        const char* url;
        bool opens;
    };
    // Refused are other schemes, an empty text, a scheme with nothing after it, and a space or
    // line break at the front, inside or at the end.
    const Case cases[] = {
        {"https://example.org/terms", true}, {"http://a.example/x?y=1", true}, {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},      {"", false},                      {" https://example.org", false},
        {"https://", false},                 {"https://a.example/ x", false},  {"https://a.example/\n", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExternalLink::IsSafe(c.url), c.opens) << c.url;
        EXPECT_EQ(ExternalLink::Open(c.url), c.opens) << c.url;
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/terms", "http://a.example/x?y=1"}));
    // The lambda refers to the local list, so it must be removed before that goes away.
    ExternalLink::SetOpener(nullptr);
}

} // namespace
} // namespace game
