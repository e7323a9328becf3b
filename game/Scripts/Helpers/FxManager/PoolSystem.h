#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/Prefab.h"

#include <deque>
#include <map>
#include <string>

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
        while (!found->second.empty()) {
            T* instance = found->second.front().Get();
            found->second.pop_front();
            if (instance) return instance;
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
        if (instance) _pool[key].emplace_back(instance);
    }
    // How many instances wait under `key`.
    std::size_t PooledCount(const std::string& key) const {
        auto found = _pool.find(key);
        return found == _pool.end() ? 0 : found->second.size();
    }

protected:
    bool WantsUpdate() const override { return false; }

private:
    std::map<std::string, std::deque<engine::Ref<T>>> _pool;
};

} // namespace game
