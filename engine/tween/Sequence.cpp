/*
 * Builds a timeline of tweens and callbacks and plays it by setting each element to its own local
 * time. The adding methods check with CanAdd, then record an item and update the total duration
 * and the start that a following join uses. Once started, the list stays fixed and ApplyAt walks
 * it, comparing the new time with the last one to tell forwards from backwards. Item lists are
 * recycled through a store shared by all sequences without a lock.
 */
#include "engine/tween/Sequence.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <iterator>

namespace engine {

std::vector<std::vector<Sequence::Item>>& Sequence::SpareItemLists() {
    // Never freed: sequences may still end while the process exits.
    static auto* lists = new std::vector<std::vector<Item>>();
    return *lists;
}

Sequence::~Sequence() {
    if (_items.capacity() == 0) return;
    // Clearing keeps the capacity but may destroy nested sequences, which put their own lists in
    // the store before this one is added.
    _items.clear();
    SpareItemLists().push_back(std::move(_items));
}

void Sequence::AddItem(Item item) {
    if (_items.size() == _items.capacity()) {
        // The smallest list an ended sequence left that has room for one more; a full list of
        // this sequence goes back in its place.
        std::vector<std::vector<Item>>& spare = SpareItemLists();
        std::size_t best = spare.size();
        for (std::size_t i = 0; i < spare.size(); ++i) {
            // Picks the tightest fit: for a full list of 4 and spares of 4, 16 and 8, the one of
            // 8.
            if (spare[i].capacity() > _items.size() && (best == spare.size() || spare[i].capacity() < spare[best].capacity())) best = i;
        }
        if (best < spare.size()) {
            std::vector<Item> roomier = std::move(spare[best]);
            roomier.insert(roomier.end(), std::make_move_iterator(_items.begin()), std::make_move_iterator(_items.end()));
            _items.clear();
            if (_items.capacity() > 0) {
                spare[best] = std::move(_items);
            } else {
                if (best + 1 != spare.size()) spare[best] = std::move(spare.back());
                spare.pop_back();
            }
            _items = std::move(roomier);
        } else if (_items.capacity() == 0) {
            _items.reserve(MIN_ITEMS);
        }
    }
    _items.push_back(std::move(item));
}

// A null pointer stands for an interval or callback, where just the start check applies; a pointer
// to an empty shared_ptr is a missing tween and is refused.
bool Sequence::CanAdd(const std::shared_ptr<Tween>* tween) const {
    if (HasStarted()) {
        Log::Warning("[Sequence] Elements cannot be added once the sequence has started");
        return false;
    }
    if (!tween) return true;
    const std::shared_ptr<Tween>& added = *tween;
    if (!added || !added->IsActive()) {
        Log::Warning("[Sequence] A missing or killed tween cannot be added");
        return false;
    }
    if (added.get() == this || added->IsInSequence() || added->HasStarted()) {
        Log::Warning("[Sequence] A tween that has started or belongs to a sequence cannot be added");
        return false;
    }
    return true;
}

void Sequence::Place(float start, const std::shared_ptr<Tween>& tween) {
    tween->_inSequence = true;
    tween->_playing = true;
    if (tween->_loops < 0) {
        Log::Warning("[Sequence] An endless tween inside a sequence plays one loop");
        // Otherwise Duration(true) would be infinite and the element could not reach its end.
        tween->_loops = 1;
    }
    AddItem(Item{start, tween, {}});
    _lastStart = start;
    // Measured once, so delay and loops must be set before adding. A tween inserted at 1 with a
    // 0.5 delay and two 1 second loops spans 2.5 and ends at 3.5.
    _duration = std::max(_duration, start + tween->Span());
}

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
    if (CanAdd(&tween)) Place(_duration, tween);
    return *this;
}

Sequence& Sequence::Join(const std::shared_ptr<Tween>& tween) {
    if (CanAdd(&tween)) Place(_lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, const std::shared_ptr<Tween>& tween) {
    if (CanAdd(&tween)) Place(std::max(time, 0.0f), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!CanAdd(nullptr)) return *this;
    // A join after the interval starts where the interval begins: from a duration of 2, adding 1
    // second puts Join at 2 and Append at 3.
    _lastStart = _duration;
    _duration += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!CanAdd(nullptr)) return *this;
    seconds = std::max(seconds, 0.0f);
    for (Item& item : _items) item.start += seconds;
    _duration += seconds;
    _lastStart = 0.0f;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) { return InsertCallback(_duration, std::move(callback)); }

Sequence& Sequence::InsertCallback(float time, Callback callback) {
    if (!CanAdd(nullptr)) return *this;
    time = std::max(time, 0.0f);
    AddItem(Item{time, nullptr, Share(std::move(callback))});
    _lastStart = time;
    _duration = std::max(_duration, time);
    return *this;
}

Sequence& Sequence::JoinCallback(Callback callback) { return InsertCallback(_lastStart, std::move(callback)); }

void Sequence::ApplyAt(float loopTime, int) {
    const float previous = _lastTime;
    // Stored before the elements run, so a callback that moves this sequence again compares with
    // the new time.
    _lastTime = loopTime;
    if (loopTime >= previous) {
        // Forwards: elements in the order added, so later ones write last.
        for (std::size_t i = 0; i < _items.size() && IsActive(); ++i) {
            const Item& item = _items[i]; // the list is fixed once the sequence has started
            if (item.tween) {
                if (loopTime >= item.start) item.tween->GotoFromSequence(loopTime - item.start);
            } else if (item.start > previous && item.start <= loopTime) {
                Fire(item.callback);
            }
        }
        return;
    }
    // Backwards (yoyo loops, rewinds): in reverse order, so the earliest element writes last.
    for (std::size_t i = _items.size(); i-- > 0 && IsActive();) {
        const Item& item = _items[i];
        if (item.tween) item.tween->GotoFromSequence(std::max(loopTime - item.start, 0.0f));
    }
}

} // namespace engine
