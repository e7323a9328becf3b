#include "engine/async/RoutineScheduler.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// The scheduler's record of one started routine (the outermost one and whatever it awaits).
class RoutineState {
public:
    std::uint64_t id = 0;
    const void* owner = nullptr;
    Routine root;
    // The innermost routine of the chain, the one that waits.
    std::coroutine_handle<> leaf;
    RoutineWait wait = RoutineWait::NextFrame;
    bool waiting = false;
    // The first frame in which the wait may end.
    std::int64_t frame = 0;
    double deadline = 0.0;
    bool running = false;
    bool stopped = false;
    bool dead = false;
    // The owner's routines in start order (see OwnerIndex); linked from the start until the end.
    RoutineState* previousOfOwner = nullptr;
    RoutineState* nextOfOwner = nullptr;
};

namespace {

// Every owner's routines as a list through their records, found by the owner in an open-addressed
// table, so that stopping an owner's routines costs what that owner has, not what every owner has.
// The table grows with the number of owners and is never shrunk: once warm, starting and ending
// routines allocates nothing.
class OwnerIndex {
public:
    void Link(RoutineState* state) {
        if (2 * (_used + 1) > _slots.size()) Grow();
        Entry& entry = _slots[SlotOf(state->owner)];
        if (!entry.first) {
            entry = Entry{state->owner, state, state};
            ++_used;
            return;
        }
        state->previousOfOwner = entry.last;
        entry.last->nextOfOwner = state;
        entry.last = state;
    }

    void Unlink(RoutineState* state) {
        if (_slots.empty()) return;
        const std::size_t slot = SlotOf(state->owner);
        Entry& entry = _slots[slot];
        if (entry.first != state && !state->previousOfOwner) return; // never linked
        if (state->previousOfOwner) state->previousOfOwner->nextOfOwner = state->nextOfOwner;
        else entry.first = state->nextOfOwner;
        if (state->nextOfOwner) state->nextOfOwner->previousOfOwner = state->previousOfOwner;
        else entry.last = state->previousOfOwner;
        state->previousOfOwner = state->nextOfOwner = nullptr;
        if (!entry.first) Vacate(slot);
    }

    // The owner's first routine in start order, or null.
    RoutineState* First(const void* owner) const {
        if (_slots.empty()) return nullptr;
        return _slots[SlotOf(owner)].first;
    }

    void Clear() {
        for (Entry& entry : _slots) entry = Entry{};
        _used = 0;
    }

private:
    struct Entry {
        const void* owner = nullptr;
        // Null marks a free slot (a null owner is a key like any other).
        RoutineState* first = nullptr;
        RoutineState* last = nullptr;
    };

    std::size_t Home(const void* owner) const {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(owner));
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & (_slots.size() - 1);
    }

    // The owner's slot, or the free slot where it would go.
    std::size_t SlotOf(const void* owner) const {
        std::size_t slot = Home(owner);
        while (_slots[slot].first && _slots[slot].owner != owner) slot = (slot + 1) & (_slots.size() - 1);
        return slot;
    }

    // Frees a slot and moves back the entries after it that would no longer be found past the gap.
    void Vacate(std::size_t slot) {
        const std::size_t mask = _slots.size() - 1;
        _slots[slot] = Entry{};
        --_used;
        for (std::size_t next = (slot + 1) & mask; _slots[next].first; next = (next + 1) & mask) {
            const std::size_t home = Home(_slots[next].owner);
            // Movable when its home is not in the (cyclic) stretch after the gap up to it.
            const bool homeAfterGap = slot <= next ? (home > slot && home <= next) : (home > slot || home <= next);
            if (homeAfterGap) continue;
            _slots[slot] = _slots[next];
            _slots[next] = Entry{};
            slot = next;
        }
    }

    void Grow() {
        std::vector<Entry> old = std::move(_slots);
        _slots.assign(old.empty() ? 64 : old.size() * 2, Entry{});
        for (const Entry& entry : old) {
            if (entry.first) _slots[SlotOf(entry.owner)] = entry;
        }
    }

    std::vector<Entry> _slots;
    std::size_t _used = 0;
};

struct SchedulerData {
    // In start order (ids grow), so handles are found by binary search. Dead records stay until
    // no pass and no routine is running, then they are compacted away.
    std::vector<std::unique_ptr<RoutineState>> routines;
    // Records of ended routines, taken again by the next starts.
    std::vector<std::unique_ptr<RoutineState>> spare;
    OwnerIndex owners;
    std::uint64_t nextId = 1;
    std::size_t deadCount = 0;
    int busy = 0;
    bool inEndOfFramePass = false;
};

// Never freed: routine frames left at exit must not run their destructors after the rest of the
// engine is gone.
SchedulerData& Data() {
    static SchedulerData* data = new SchedulerData();
    return *data;
}

RoutineState* Find(RoutineHandle handle) {
    if (!handle.IsValid()) return nullptr;
    auto& routines = Data().routines;
    auto it = std::lower_bound(routines.begin(), routines.end(), handle.Id(),
                               [](const std::unique_ptr<RoutineState>& state, std::uint64_t id) { return state->id < id; });
    if (it == routines.end() || (*it)->id != handle.Id() || (*it)->dead) return nullptr;
    return it->get();
}

// Ends a routine that is not running: destroys its frames (whose destructors may start or stop
// other routines, so the record is settled first).
void Finish(RoutineState* state) {
    if (state->dead) return;
    state->dead = true;
    state->stopped = true;
    state->waiting = false;
    state->leaf = {};
    ++Data().deadCount;
    Data().owners.Unlink(state);
    Routine doomed = std::move(state->root);
}

void Compact() {
    SchedulerData& data = Data();
    if (data.busy > 0 || data.deadCount == 0) return;
    auto& routines = data.routines;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < routines.size(); ++i) {
        if (routines[i]->dead) data.spare.push_back(std::move(routines[i]));
        else routines[kept++] = std::move(routines[i]);
    }
    routines.resize(kept);
    data.deadCount = 0;
}

// A clean record, reused when one is spare.
std::unique_ptr<RoutineState> TakeState() {
    auto& spare = Data().spare;
    if (spare.empty()) return std::make_unique<RoutineState>();
    std::unique_ptr<RoutineState> state = std::move(spare.back());
    spare.pop_back();
    *state = RoutineState{};
    return state;
}

void Resume(RoutineState* state) {
    SchedulerData& data = Data();
    state->waiting = false;
    state->running = true;
    ++data.busy;
    state->leaf.resume();
    --data.busy;
    state->running = false;
    if (state->stopped || state->root.IsDone()) Finish(state);
}

bool IsFrameWaitOver(const RoutineState& state, std::int64_t frame) {
    if (frame < state.frame) return false;
    switch (state.wait) {
    case RoutineWait::NextFrame: return true;
    case RoutineWait::Seconds: return Time::time() >= state.deadline;
    case RoutineWait::SecondsRealtime: return Time::unscaledTime() >= state.deadline;
    case RoutineWait::EndOfFrame: return false;
    }
    return false;
}

bool IsEndOfFrameWaitOver(const RoutineState& state, std::int64_t frame) {
    return state.wait == RoutineWait::EndOfFrame && frame >= state.frame;
}

template <typename IsOver>
void ResumeWhere(IsOver isOver) {
    SchedulerData& data = Data();
    const std::int64_t frame = Time::frameCount();
    ++data.busy;
    // Routines started during the pass are left for the next one.
    const std::size_t count = data.routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState* state = data.routines[i].get();
        if (state->waiting && !state->stopped && !state->running && isOver(*state, frame)) Resume(state);
    }
    --data.busy;
}

} // namespace

bool Routine::promise_type::WaitAwaiter::await_suspend(Handle waiting) const {
    RoutineState* state = waiting.promise()._state;
    if (!state) {
        Log::Error("[Routine] A routine waited without being started by the RoutineScheduler; it goes on at once");
        return false;
    }
    const std::int64_t frame = Time::frameCount();
    state->leaf = waiting;
    state->wait = wait;
    state->waiting = true;
    switch (wait) {
    case RoutineWait::NextFrame: state->frame = frame + 1; break;
    case RoutineWait::EndOfFrame: state->frame = Data().inEndOfFramePass ? frame + 1 : frame; break;
    case RoutineWait::Seconds:
        state->frame = frame + 1;
        state->deadline = Time::time() + seconds;
        break;
    case RoutineWait::SecondsRealtime:
        state->frame = frame + 1;
        state->deadline = Time::unscaledTime() + seconds;
        break;
    }
    return true;
}

void Routine::promise_type::unhandled_exception() {
    if (_parent) {
        _exception = std::current_exception();
        return;
    }
    try {
        throw;
    } catch (const std::exception& exception) {
        Log::Error("[Routine] Unhandled exception: {}", exception.what());
    } catch (...) {
        Log::Error("[Routine] Unhandled exception of an unknown type");
    }
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner) {
    if (!routine.IsValid() || routine.IsDone()) {
        Log::Error("[RoutineScheduler] Start was given an empty or finished routine; nothing runs");
        return {};
    }
    SchedulerData& data = Data();
    std::unique_ptr<RoutineState> owned = TakeState();
    RoutineState* state = owned.get();
    state->id = data.nextId++;
    state->owner = owner;
    data.owners.Link(state);
    state->leaf = routine._handle;
    routine._handle.promise()._state = state;
    state->root = std::move(routine);
    data.routines.push_back(std::move(owned));
    const RoutineHandle handle(state->id);
    Resume(state);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    RoutineState* state = Find(handle);
    if (!state || state->stopped) return;
    state->stopped = true;
    if (!state->running) Finish(state);
}

void RoutineScheduler::StopAllOwnedBy(const void* owner) {
    SchedulerData& data = Data();
    ++data.busy;
    // From the owner's first routine again after each end: a routine's frame may start or stop
    // others when destroyed. Only stopped routines still running (on the stack) stay in the list.
    for (;;) {
        RoutineState* state = data.owners.First(owner);
        while (state && state->stopped) state = state->nextOfOwner;
        if (!state) break;
        state->stopped = true;
        if (!state->running) Finish(state);
    }
    --data.busy;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
    const RoutineState* state = Find(handle);
    return state && !state->stopped;
}

std::size_t RoutineScheduler::RunningCount() {
    const auto& routines = Data().routines;
    return static_cast<std::size_t>(std::count_if(routines.begin(), routines.end(),
                                                  [](const std::unique_ptr<RoutineState>& state) { return !state->stopped; }));
}

void RoutineScheduler::ResumeFrameRoutines() {
    ResumeWhere(IsFrameWaitOver);
    Compact();
}

void RoutineScheduler::ResumeEndOfFrameRoutines() {
    SchedulerData& data = Data();
    data.inEndOfFramePass = true;
    ResumeWhere(IsEndOfFrameWaitOver);
    data.inEndOfFramePass = false;
    Compact();
}

void RoutineScheduler::Reset() {
    SchedulerData& data = Data();
    if (data.busy > 0) {
        Log::Error("[RoutineScheduler] Reset was called from inside a routine; ignored");
        return;
    }
    ++data.busy;
    for (std::size_t i = 0; i < data.routines.size(); ++i) Finish(data.routines[i].get());
    --data.busy;
    data.routines.clear();
    data.spare.clear();
    data.owners.Clear();
    data.deadCount = 0;
    // Whatever ran before starts from an empty pool, as a fresh run would.
    RoutineFramePool::Release();
}

} // namespace engine
