#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine {

// A tween made of tweens, intervals and callbacks placed on one timeline. Elements are added
// before the sequence starts (later additions are refused with a warning); a tween added to a
// sequence is driven by it (it no longer updates by itself, its own delay and loops play inside
// the sequence, endless loops count as one, and it is killed with the sequence). An element reads
// its start value when the sequence first reaches it. Callbacks fire when the sequence passes their
// time playing forwards.
class Sequence : public Tween {
public:
    Sequence() = default;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    // Hands its (emptied) item list on to the next sequence.
    ~Sequence() override;

    // Adds the tween after everything added so far.
    Sequence& Append(const std::shared_ptr<Tween>& tween);
    // Adds the tween at the start time of the element added last (they run together).
    Sequence& Join(const std::shared_ptr<Tween>& tween);
    // Adds the tween at `time` seconds.
    Sequence& Insert(float time, const std::shared_ptr<Tween>& tween);
    // Adds an empty stretch after everything added so far.
    Sequence& AppendInterval(float seconds);
    // Shifts everything added so far by `seconds` and leaves that much empty time at the start.
    Sequence& PrependInterval(float seconds);
    // Adds a callback after everything added so far.
    Sequence& AppendCallback(Callback callback);
    // Adds a callback at `time` seconds.
    Sequence& InsertCallback(float time, Callback callback);
    // Adds a callback at the start time of the element added last.
    Sequence& JoinCallback(Callback callback);

    // Elements added (tweens and callbacks).
    std::size_t ElementCount() const { return _items.size(); }

protected:
    void Startup() override {}
    void ApplyAt(float loopTime, int loopIndex) override;
    float LoopDuration() const override { return _duration; }
    void OnLoopRestarted() override { _lastTime = -1.0f; }

private:
    struct Item {
        float start = 0.0f;
        std::shared_ptr<Tween> tween;
        SharedCallback callback;
    };
    // Most sequences (delayed calls, short effects) never need a larger list.
    static constexpr std::size_t MIN_ITEMS = 4;

    bool CanAdd(const std::shared_ptr<Tween>* tween) const;
    void Place(float start, const std::shared_ptr<Tween>& tween);
    // Adds an item, moving to a list an ended sequence left when this one's is full.
    void AddItem(Item item);
    // The item lists of ended sequences, empty with their capacity kept.
    static std::vector<std::vector<Item>>& SpareItemLists();

    std::vector<Item> _items;
    float _duration = 0.0f;
    float _lastStart = 0.0f;
    float _lastTime = -1.0f;
};

} // namespace engine
