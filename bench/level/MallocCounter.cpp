/*
 * Puts Note in front of the C library's allocation entry points, then forwards each request to a
 * __libc_ function. A MallocCounter opens the counting window: its constructor zeroes the shared
 * total and its destructor stops the count. Tracing is a second switch inside that window, so a
 * stack is kept only while counting is on and Arm has taken effect. Counters share one total, so
 * one should live at a time.
 */
#include "level/MallocCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

constexpr int TRACES = 4096;
constexpr int DEPTH = 28;

bool g_counting = false;
std::size_t g_count = 0;
bool g_tracing = false;
bool g_inTrace = false;
// Fixed storage, so that keeping a stack needs no allocation of its own.
void* g_frames[TRACES][DEPTH];
int g_depths[TRACES];
int g_traces = 0;

void Note() {
    if (!g_counting) return;
    ++g_count;
    // The unwinder may allocate and re-enter Note; such a nested call is counted but not traced,
    // which stops the recursion. Once 4096 stacks are kept, counting goes on without them.
    if (!g_tracing || g_inTrace || g_traces >= TRACES) return;
    g_inTrace = true;
    g_depths[g_traces] = backtrace(g_frames[g_traces], DEPTH);
    ++g_traces;
    g_inTrace = false;
}

} // namespace

extern "C" {

void* malloc(std::size_t size) {
    Note();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    Note();
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) {
    Note();
    return __libc_realloc(memory, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    Note();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    Note();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size) {
    Note();
    void* memory = __libc_memalign(alignment, size);
    // Failure is told by the return value, and *result keeps its old value.
    if (!memory) return 12; // ENOMEM
    *result = memory;
    return 0;
}

} // extern "C"

namespace benchsupport {

MallocCounter::MallocCounter() {
    g_count = 0;
    g_counting = true;
}

MallocCounter::~MallocCounter() { g_counting = false; }

std::size_t MallocCounter::Count() const { return g_count; }

void MallocTrace::Arm() {
    if (!std::getenv("COILFRAY_MALLOC_TRACE")) return;
    // The unwinder loads itself on its first use; that allocation is not the frame's.
    void* warm[2];
    backtrace(warm, 2);
    g_tracing = true;
}

void MallocTrace::Disarm() { g_tracing = false; }

int MallocTrace::Mark() { return g_traces; }

// Never raises the count: with 10 kept, a mark of 4 leaves 4 and a mark of 12 leaves 10.
void MallocTrace::Rollback(int mark) { g_traces = mark < g_traces ? mark : g_traces; }

void MallocTrace::Print() {
    // Each distinct call stack once, with how many of the traced allocations took it.
    std::vector<bool> printed(static_cast<std::size_t>(g_traces), false);
    for (int i = 0; i < g_traces; ++i) {
        if (printed[static_cast<std::size_t>(i)]) continue;
        int same = 0;
        for (int j = i; j < g_traces; ++j) {
            // Depths are compared first, so memcmp sees only filled frames. For stacks A, B, A the
            // first pass marks 0 and 2 and prints 2, the second prints 1, and the third is
            // skipped.
            if (g_depths[j] != g_depths[i] || std::memcmp(g_frames[j], g_frames[i], sizeof(void*) * static_cast<std::size_t>(g_depths[i])) != 0) continue;
            printed[static_cast<std::size_t>(j)] = true;
            ++same;
        }
        std::printf("-- %d allocations from\n", same);
        // backtrace_symbols_fd writes straight to the descriptor, past stdio's buffer; without the
        // flush the heading could come out after its frames.
        std::fflush(stdout);
        backtrace_symbols_fd(g_frames[i], g_depths[i], STDOUT_FILENO);
    }
}

} // namespace benchsupport
