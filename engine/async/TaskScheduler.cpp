/*
 * Keeps posted functions, frame waiters, delay waiters and a linked list of live task frames in
 * one shared state. Post may add to its queue from another thread under a mutex; the rest is
 * touched without a lock and so belongs to the main thread. RunContinuations drains the three
 * queues in a fixed order, while Reset empties them and destroys the listed frames without
 * resuming them.
 */
#include "engine/async/TaskScheduler.h"

#include "engine/async/Task.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

struct FrameWaiter {
    std::coroutine_handle<> waiting;
    std::int64_t frame = 0;
};

struct DelayWaiter {
    std::coroutine_handle<> waiting;
    std::int64_t dueMilliseconds = 0;
    std::uint64_t order = 0;
};

struct SchedulerData {
    std::vector<FrameWaiter> nextFrame;
    // Walked in place of the live list, so a coroutine that queues a new wait cannot invalidate
    // the iteration. Swapping also keeps both buffers' capacity for later frames.
    std::vector<FrameWaiter> nextFrameScratch;
    std::vector<DelayWaiter> delays;
    std::vector<DelayWaiter> dueScratch;
    std::uint64_t nextOrder = 0;
    TaskPromiseBase* liveTasks = nullptr;
    std::size_t liveCount = 0;
    // Above zero while RunContinuations is on the stack. Reset refuses to run then, as it would
    // destroy frames that are still executing.
    int running = 0;
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
    std::vector<std::function<void()>> postedScratch;
};

// Never freed, like the routine scheduler's data: frames left at exit are not destroyed then.
SchedulerData& Data() {
    static SchedulerData* data = new SchedulerData();
    return *data;
}

const std::thread::id MAIN_THREAD = std::this_thread::get_id();

// Rounds to the nearest millisecond, so 1.2346 s gives 1235. Deadlines and the current time both
// come from here and compare as integers.
std::int64_t NowMilliseconds() { return std::llround(Time::unscaledTime() * 1000.0); }

void RunPosted(SchedulerData& data) {
    {
        std::lock_guard lock(data.postedMutex);
        if (data.posted.empty()) return;
        // The swap happens under the lock and the work runs after it, so work may itself call Post
        // without deadlocking on the mutex. Such a post lands in `posted` and waits for the next
        // phase.
        data.postedScratch.swap(data.posted);
    }
    for (auto& work : data.postedScratch) work();
    data.postedScratch.clear();
}

void ResumeFrameWaiters(SchedulerData& data) {
    if (data.nextFrame.empty()) return;
    const std::int64_t frame = Time::frameCount();
    data.nextFrameScratch.swap(data.nextFrame);
    // Waiters added while resuming go to the (now empty) main list; not-yet-due ones go back.
    for (const FrameWaiter& waiter : data.nextFrameScratch) {
        // A wait made in frame 10 is stored with frame 11: another phase within frame 10 puts it
        // back, and the phase of frame 11 resumes it.
        if (frame >= waiter.frame) waiter.waiting.resume();
        else data.nextFrame.push_back(waiter);
    }
    data.nextFrameScratch.clear();
}

void ResumeDueDelays(SchedulerData& data) {
    if (data.delays.empty()) return;
    const std::int64_t now = NowMilliseconds();
    for (const DelayWaiter& waiter : data.delays) {
        if (now >= waiter.dueMilliseconds) data.dueScratch.push_back(waiter);
    }
    if (data.dueScratch.empty()) return;
    // Uses the same `now` as the copy above, so exactly the copied waiters are removed. They must
    // leave `delays` before the first resume, or a later phase would resume them again.
    std::erase_if(data.delays, [now](const DelayWaiter& waiter) { return now >= waiter.dueMilliseconds; });
    // Equal deadlines keep the order in which the waits were made: (500, order 3), (400, order 7),
    // (500, order 1) resume as orders 7, 1, 3.
    std::sort(data.dueScratch.begin(), data.dueScratch.end(), [](const DelayWaiter& a, const DelayWaiter& b) {
        return a.dueMilliseconds != b.dueMilliseconds ? a.dueMilliseconds < b.dueMilliseconds : a.order < b.order;
    });
    // Resuming adds new delays to `delays` only, so the scratch list stays put.
    for (const DelayWaiter& waiter : data.dueScratch) waiter.waiting.resume();
    data.dueScratch.clear();
}

} // namespace

void TaskScheduler::RunContinuations() {
    SchedulerData& data = Data();
    ++data.running;
    RunPosted(data);
    ResumeFrameWaiters(data);
    ResumeDueDelays(data);
    --data.running;
}

void TaskScheduler::Reset() {
    SchedulerData& data = Data();
    if (data.running > 0) {
        Log::Error("[TaskScheduler] Reset was called from inside a continuation; ignored");
        return;
    }
    // The waiters hold plain handles into frames that are about to be destroyed, so none may
    // remain to be resumed.
    data.nextFrame.clear();
    data.delays.clear();
    {
        std::lock_guard lock(data.postedMutex);
        data.posted.clear();
    }
    // Destroying a frame unlinks it (and may release others' last references, never link new ones
    // unless a destructor starts a task, which is then destroyed in turn).
    while (data.liveTasks) data.liveTasks->_self.destroy();
    // A task started by a destructor during the loop may have queued a wait again, and its frame
    // is gone by now too.
    data.nextFrame.clear();
    data.delays.clear();
}

bool TaskScheduler::IsMainThread() { return std::this_thread::get_id() == MAIN_THREAD; }

void TaskScheduler::Post(std::function<void()> work) {
    SchedulerData& data = Data();
    std::lock_guard lock(data.postedMutex);
    data.posted.push_back(std::move(work));
}

void TaskScheduler::ResumeNextFrame(std::coroutine_handle<> waiting) {
    Data().nextFrame.push_back({waiting, Time::frameCount() + 1});
}

void TaskScheduler::ResumeAfter(std::coroutine_handle<> waiting, int milliseconds) {
    SchedulerData& data = Data();
    data.delays.push_back({waiting, NowMilliseconds() + milliseconds, data.nextOrder++});
}

std::size_t TaskScheduler::SuspendedTaskCount() { return Data().liveCount; }

// Pushes the promise at the head in constant time. Its `_previous` must be null on entry, as it is
// not set here.
void TaskScheduler::Link(TaskPromiseBase* promise) {
    SchedulerData& data = Data();
    promise->_next = data.liveTasks;
    if (data.liveTasks) data.liveTasks->_previous = promise;
    data.liveTasks = promise;
    ++data.liveCount;
}

// Removes the promise without a search; one with no predecessor is the head. Call it once per
// linked promise, since the count drops whether or not the promise was in the list.
void TaskScheduler::Unlink(TaskPromiseBase* promise) {
    SchedulerData& data = Data();
    if (promise->_previous) promise->_previous->_next = promise->_next;
    else if (data.liveTasks == promise) data.liveTasks = promise->_next;
    if (promise->_next) promise->_next->_previous = promise->_previous;
    promise->_previous = promise->_next = nullptr;
    --data.liveCount;
}

} // namespace engine
