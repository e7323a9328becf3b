#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/Prefab.h"

#include <map>
#include <string>
#include <vector>

namespace game {

// Queues of ready instances by key, first in first out. Instances are not deactivated while
// they wait; whoever takes one sets it up.
template <typename T>
class PoolSystem : public engine::Component {
public:
    // The longest-waiting instance under `key`, or null when the key has none (destroyed
    // instances are skipped).
    T* GetIntanceFromPool(const std::string& key) {
        auto found = _pool.find(key);
        if (found == _pool.end()) return nullptr;
        while (!found->second.Empty()) {
            if (T* instance = found->second.PopFront().Get()) return instance;
        }
        return nullptr;
    }
    // A new copy of the template prefab, without parent; null (logged by the prefab registry)
    // when it cannot be made or holds no T.
    T* CreateInstance(const std::string& templatePrefab) {
        engine::GameObject* root = engine::Prefab::Instantiate(templatePrefab);
        if (!root) return nullptr;
        T* instance = root->GetComponentInChildren<T>(true);
        if (!instance) engine::GameObject::Destroy(root);
        return instance;
    }
    // Queues the instance under `key` (the key's queue is made on first use).
    void ReturnInstanceToPool(const std::string& key, T* instance) {
        if (instance) _pool[key].PushBack(engine::Ref<T>(instance));
    }
    // How many instances wait under `key`.
    std::size_t PooledCount(const std::string& key) const {
        auto found = _pool.find(key);
        return found == _pool.end() ? 0 : found->second.Size();
    }

protected:
    bool WantsUpdate() const override { return false; }

private:
    // A first-in first-out queue on a ring that only grows: taking and returning instances, as
    // effects do every few frames, allocates nothing once it has held its most.
    class Queue {
    public:
        bool Empty() const { return _count == 0; }
        std::size_t Size() const { return _count; }
        engine::Ref<T> PopFront() {
            engine::Ref<T> front = _ring[_head];
            _ring[_head] = engine::Ref<T>();
            _head = (_head + 1) % _ring.size();
            --_count;
            return front;
        }
        void PushBack(engine::Ref<T> instance) {
            if (_count == _ring.size()) Grow();
            _ring[(_head + _count) % _ring.size()] = instance;
            ++_count;
        }

    private:
        void Grow() {
            std::vector<engine::Ref<T>> larger(_ring.empty() ? 4 : _ring.size() * 2);
            for (std::size_t i = 0; i < _count; ++i) larger[i] = _ring[(_head + i) % _ring.size()];
            _ring = std::move(larger);
            _head = 0;
        }

        std::vector<engine::Ref<T>> _ring;
        std::size_t _head = 0;
        std::size_t _count = 0;
    };

    std::map<std::string, Queue> _pool;
};

} // namespace game
