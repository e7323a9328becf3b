/*
 * Keeps the shared lists of running tweens, steps them once per update and applies bulk controls
 * to those that match. New tweens wait in `added`; Update moves them into `tweens`, advances that
 * list and then drops what is dead or owned by a sequence. The controls and queries go through
 * ForEach, which covers both lists, so a tween can be found by id or target as soon as it is
 * added.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// `tweens` must not grow or shrink while Update walks it, which is why newcomers go to `added`;
// `updating` marks that walk.
struct ManagerState {
    std::vector<std::shared_ptr<Tween>> tweens;
    std::vector<std::shared_ptr<Tween>> added;
    bool updating = false;
};

ManagerState& State() {
    static ManagerState state;
    return state;
}

// Runs `action` on each listed tween that is active, outside a sequence and accepted by `match`,
// and returns how many that was. An empty action turns it into a plain count.
template <typename Match, typename Action>
int ForEach(Match match, Action action) {
    ManagerState& state = State();
    int count = 0;
    for (auto* list : {&state.tweens, &state.added}) {
        // A control may make tweens (they join `added`, and are not visited) or kill them (they
        // stay listed until the next update): walk the handles there were, by index, each held
        // while its action runs. No copy of the list: a control every frame allocates nothing.
        const std::size_t listed = list->size();
        // The size is read again on each step because an action may shorten the list.
        for (std::size_t i = 0; i < listed && i < list->size(); ++i) {
            const std::shared_ptr<Tween> tween = (*list)[i];
            if (!tween->IsActive() || tween->IsInSequence() || !match(*tween)) continue;
            action(*tween);
            ++count;
        }
    }
    return count;
}

// An empty id matches nothing, so a control given "" returns 0 instead of reaching the tweens that
// were left without an id. The id is captured by reference, so the matcher must not outlive the
// caller's string.
auto ById(const std::string& id) {
    return [&id](const Tween& tween) { return !id.empty() && tween.id() == id; };
}

} // namespace

void TweenManager::Add(const std::shared_ptr<Tween>& tween) {
    if (tween) State().added.push_back(tween);
}

void TweenManager::Update() {
    ManagerState& state = State();
    // An Update called from a tween's callback returns at once; a nested pass would resize the
    // list being walked.
    if (state.updating) return;
    state.updating = true;
    for (auto& tween : state.added) state.tweens.push_back(std::move(tween));
    state.added.clear();
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Indexing: callbacks may add tweens (they go to `added`) but never touch this list.
    for (std::size_t i = 0; i < state.tweens.size(); ++i) {
        Tween& tween = *state.tweens[i];
        if (!tween.IsActive() || tween.IsInSequence()) continue;
        tween.Advance(tween.IsUnscaled() ? unscaled : scaled);
    }
    // Removal waits until the walk is over so that indices and the `tween` reference above stay
    // valid when a callback kills something.
    std::erase_if(state.tweens, [](const std::shared_ptr<Tween>& tween) { return !tween->IsActive() || tween->IsInSequence(); });
    state.updating = false;
}

void TweenManager::Reset() {
    ManagerState& state = State();
    state.tweens.clear();
    state.added.clear();
    // Lets the next Update run even if the flag was still set.
    state.updating = false;
}

int TweenManager::Kill(const std::string& id, bool complete) {
    return ForEach(ById(id), [complete](Tween& tween) { tween.Kill(complete); });
}

int TweenManager::Kill(const Object* target, bool complete) {
    // The null test matters: without it, a null argument would match tweens that have no target.
    return ForEach([target](const Tween& tween) { return target && tween.Target() == target; },
                   [complete](Tween& tween) { tween.Kill(complete); });
}

int TweenManager::Complete(const std::string& id) {
    return ForEach(ById(id), [](Tween& tween) { tween.Complete(); });
}

int TweenManager::Pause(const std::string& id) {
    return ForEach(ById(id), [](Tween& tween) { tween.Pause(); });
}

int TweenManager::Play(const std::string& id) {
    return ForEach(ById(id), [](Tween& tween) { tween.Play(); });
}

int TweenManager::Restart(const std::string& id) {
    return ForEach(ById(id), [](Tween& tween) { tween.Restart(); });
}

int TweenManager::Rewind(const std::string& id) {
    return ForEach(ById(id), [](Tween& tween) { tween.Rewind(); });
}

int TweenManager::KillAll(bool complete) {
    return ForEach([](const Tween&) { return true; }, [complete](Tween& tween) { tween.Kill(complete); });
}

bool TweenManager::IsTweening(const std::string& id, bool alsoPaused) {
    // The first count rejects an empty id, so the second matcher can compare ids directly.
    return ForEach(ById(id), [](Tween&) {}) > 0 &&
           (alsoPaused || ForEach([&id](const Tween& tween) { return tween.id() == id && tween.IsPlaying(); }, [](Tween&) {}) > 0);
}

// Includes tweens still waiting in `added`, and paused ones as long as they are active.
std::size_t TweenManager::ActiveCount() {
    return static_cast<std::size_t>(ForEach([](const Tween&) { return true; }, [](Tween&) {}));
}

} // namespace engine
