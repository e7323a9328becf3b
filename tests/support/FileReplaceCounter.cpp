/*
 * Defines rename in place of the library's, forwards each call to the real one and counts the
 * successes by the target's file name, without its folder. ReplacementsOf reads the same
 * mutex-guarded table; counts are never reset, so tests compare before and after.
 */
#include "support/FileReplaceCounter.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <mutex>

namespace {

// A fixed table, so that counting allocates nothing inside tests that count allocations.
struct NameCount {
    std::array<char, 64> name{};
    std::size_t count = 0;
};

std::mutex g_mutex;
std::array<NameCount, 64> g_counts;

std::string_view FileNameOf(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

void Count(std::string_view name) {
    if (name.size() >= sizeof(NameCount::name)) return;
    const std::lock_guard lock(g_mutex);
    for (NameCount& entry : g_counts) {
        // A zero count marks a free slot. The copy needs no terminator: the slot is zero-filled
        // and names stop at 63 characters. Once all 64 slots are taken, new names go uncounted.
        if (entry.count == 0) std::memcpy(entry.name.data(), name.data(), name.size());
        if (std::string_view(entry.name.data()) != name) continue;
        ++entry.count;
        return;
    }
}

} // namespace

extern "C" int rename(const char* from, const char* to) {
    using Rename = int (*)(const char*, const char*);
    // RTLD_NEXT skips this definition; calling rename by name would recurse.
    static const auto real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    const int result = real(from, to);
    if (result == 0) Count(FileNameOf(to));
    return result;
}

namespace testsupport {

std::size_t ReplacementsOf(std::string_view fileName) {
    const std::lock_guard lock(g_mutex);
    for (const NameCount& entry : g_counts) {
        if (entry.count > 0 && std::string_view(entry.name.data()) == fileName) return entry.count;
    }
    return 0;
}

} // namespace testsupport
