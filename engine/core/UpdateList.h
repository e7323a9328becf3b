#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Component;

// Where a component sits in one of the world's update lists, while it is there.
struct UpdateSlot {
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);
    std::size_t index = NONE;

    bool listed() const { return index != NONE; }
};

// The components a frame hook runs on, in the order they were attached. Leaving costs the same
// whatever the length (it leaves a hole, squeezed out by Compact with the order kept), so a
// component may leave while the list is being walked.
class UpdateList {
public:
    explicit UpdateList(UpdateSlot Component::*slot) : _slot(slot) {}

    void Add(Component* component);
    void Remove(Component* component);
    void Compact();

    std::size_t size() const { return _items.size(); }
    // Null where a component left.
    Component* operator[](std::size_t index) const { return _items[index]; }

private:
    UpdateSlot Component::*_slot;
    std::vector<Component*> _items;
    bool _holes = false;
};

} // namespace engine
