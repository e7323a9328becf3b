#pragma once

#include <cstddef>
#include <string_view>

namespace testsupport {

// How many times this test binary has put a file of this name in place by rename, which is how
// every atomic write ends. The binary replaces the C library's rename to count, and then forwards.
std::size_t ReplacementsOf(std::string_view fileName);

} // namespace testsupport
