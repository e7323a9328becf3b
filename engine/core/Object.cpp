/*
 * Registers each live object in a slot table, so a weak handle can be checked without touching
 * freed memory. Freed slots are reused, last freed first.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {

struct Slot {
    Object* object = nullptr;
    // Starts at 1, so the generation 0 of an unset handle does not match a new slot.
    std::uint32_t generation = 1;
};

struct ObjectTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

} // namespace

Object::Object() {
    ObjectTable& table = Table();
    if (table.freeSlots.empty()) {
        _slot = static_cast<std::uint32_t>(table.slots.size());
        table.slots.push_back({});
    } else {
        _slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    Slot& slot = table.slots[_slot];
    slot.object = this;
    _generation = slot.generation;
}

Object::~Object() {
    ObjectTable& table = Table();
    Slot& slot = table.slots[_slot];
    slot.object = nullptr;
    // An object in slot 0 with generation 1 leaves 2 behind, so Find(0, 1) answers null even after
    // reuse.
    ++slot.generation;
    table.freeSlots.push_back(_slot);
}

Object* Object::Find(std::uint32_t slot, std::uint32_t generation) {
    const ObjectTable& table = Table();
    if (slot >= table.slots.size()) return nullptr;
    const Slot& entry = table.slots[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

} // namespace engine
