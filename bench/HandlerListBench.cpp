// Cost of the engine's handler lists: subscribing and unsubscribing a handler, and raising a
// signal with a few handlers. Each reports "allocs", the heap allocations per iteration once the
// list has had room for its handlers; all should be zero.
//   coilfray_bench --benchmark_filter=HandlerList
#include "engine/signals/HandlerList.h"
#include "engine/signals/Signal.h"

#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"

#include <array>

namespace {

void ReportAllocations(benchmark::State& state, const testsupport::AllocationCounter& counter) {
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(counter.Count()), benchmark::Counter::kAvgIterations);
}

void BM_HandlerListSubscribeAndUnsubscribe(benchmark::State& state) {
    engine::Signal<int> signal;
    signal.Reserve(8);
    int sum = 0;
    std::array<engine::SubscriptionToken, 8> tokens{};
    testsupport::AllocationCounter counter;
    for (auto _ : state) {
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            tokens[i] = signal.Subscribe([&sum, i](int value) { sum += value * static_cast<int>(i); });
        }
        for (const auto token : tokens) signal.Unsubscribe(token);
    }
    ReportAllocations(state, counter);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_HandlerListSubscribeAndUnsubscribe);

void BM_HandlerListRaise(benchmark::State& state) {
    engine::Signal<int> signal;
    int sum = 0;
    for (int i = 0; i < state.range(0); ++i) signal.Subscribe([&sum, i](int value) { sum += value + i; });
    testsupport::AllocationCounter counter;
    for (auto _ : state) signal.Invoke(1);
    ReportAllocations(state, counter);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_HandlerListRaise)->Arg(1)->Arg(8)->Arg(64);

// A handler that unsubscribes itself and subscribes its successor in every call, as a one-shot
// callback re-armed each frame does.
void BM_HandlerListRearmDuringRaise(benchmark::State& state) {
    engine::HandlerList<> list;
    list.Reserve(4);
    int calls = 0;
    engine::HandlerList<>::Token token = 0;
    struct Rearm {
        engine::HandlerList<>* list;
        engine::HandlerList<>::Token* token;
        int* calls;
        void operator()() const {
            ++*calls;
            list->Remove(*token);
            *token = list->Add(Rearm{*this});
        }
    };
    token = list.Add(Rearm{&list, &token, &calls});
    testsupport::AllocationCounter counter;
    for (auto _ : state) list.Raise();
    ReportAllocations(state, counter);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_HandlerListRearmDuringRaise);

} // namespace
