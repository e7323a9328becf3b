#pragma once

#include "game/Components/Pool/IPoolReturnable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/di/TypeName.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// Keeps instances of a template for reuse. The template is a registered prefab whose tree holds a
// T; the pool's name for it (its "template name") is the prefab name's last part ("BotSnake" for
// "Snake/BotSnake"). Instances are named "<template>_<n>", n counting every instance made so far;
// the longest-waiting one is handed out first.
//
// Every instance made is in exactly one of two places: the available queue or the used set.
// Returning one that the pool does not hold as in use (never handed out, returned twice, or from
// another pool) is ignored with a warning, so one instance never serves two users.
template <typename T>
class PoolComponent {
public:
    PoolComponent() = default;
    PoolComponent(const PoolComponent&) = delete;
    PoolComponent& operator=(const PoolComponent&) = delete;

    // Stores the template, makes the folder when none is given (an object named
    // "<template>_Pool") and makes `amount` inactive instances. A template that cannot be made
    // logs an error and leaves the pool empty (Get then answers null).
    void Initialize(const std::string& templatePrefab, int amount, engine::Transform* folder = nullptr,
                    engine::DiContainer* container = nullptr) {
        _template = templatePrefab;
        _templateName = TemplateNameOf(templatePrefab);
        _initialAmount = amount;
        _diContainer = container;
        _usedObjects.reserve(static_cast<std::size_t>(std::max(amount, 0)));
        _spareNodes.reserve(static_cast<std::size_t>(std::max(amount, 0)));
        if (!folder) folder = engine::GameObject::Create(_templateName + "_Pool")->transform();
        _poolFolder = engine::Ref<engine::Transform>(folder);
        for (int i = 0; i < amount; ++i) {
            T* instance = CreateInstance();
            if (!instance) return;
            ResetInstance(*instance);
            PushAvailable(instance);
        }
    }

    // The longest-waiting available instance (or a new one, left as the template made it),
    // activated when autoActivate; null when the template cannot be made.
    T* Get(bool autoActivate = true) {
        T* instance = nullptr;
        // Skips instances destroyed behind the pool's back.
        while (HasAvailable() && !instance) instance = PopAvailable().Get();
        if (!instance) instance = CreateInstance();
        if (!instance) return nullptr;
        if (autoActivate) instance->gameObject()->SetActive(true);
        MarkUsed(instance);
        return instance;
    }

    // Takes back an instance handed out by Get: IPoolReturnable::ReturnToPool runs first, then it
    // is deactivated, put under the folder at local position zero with identity rotation, and
    // queued last. Null, destroyed and not-in-use instances are ignored (the last with a warning).
    void ReturnToPool(T* instance) {
        if (!instance) return;
        const auto found = _usedObjects.find(instance);
        if (found == _usedObjects.end()) {
            engine::Log::Warning("[PoolComponent] {} is not in use from the pool of {}; ignored", DescribeUnknown(instance), _templateName);
            return;
        }
        if (!found->second.ref.IsAlive()) {
            _spareNodes.push_back(_usedObjects.extract(found));
            return;
        }
        if (auto* returnable = dynamic_cast<IPoolReturnable*>(instance)) returnable->ReturnToPool();
        ResetInstance(*instance);
        _spareNodes.push_back(_usedObjects.extract(instance));
        PushAvailable(instance);
    }

    // Returns every used instance, in the order they were handed out.
    void ReturnAllToPool() {
        for (T* instance : GetUsedObjects()) ReturnToPool(instance);
    }

    // Returns everything, destroys every instance, and destroys the folder when its name ends
    // with "_Pool" (a folder the caller named otherwise stays).
    void Clear() {
        ReturnAllToPool();
        while (HasAvailable()) {
            if (T* instance = PopAvailable().Get()) engine::GameObject::Destroy(instance->gameObject());
        }
        if (engine::Transform* folder = _poolFolder.Get()) {
            const std::string& name = folder->gameObject()->name();
            if (name.size() >= 5 && name.compare(name.size() - 5, 5, "_Pool") == 0) engine::GameObject::Destroy(folder->gameObject());
        }
    }

    // A new list of the available instances in queue order (destroyed ones left out).
    std::vector<T*> GetAvailableObjects() const {
        std::vector<T*> available;
        for (std::size_t i = _availableHead; i < _availableObjects.size(); ++i) {
            if (T* instance = _availableObjects[i].Get()) available.push_back(instance);
        }
        return available;
    }
    // A new list of the instances in use, in the order they were handed out (destroyed ones left out).
    std::vector<T*> GetUsedObjects() const {
        std::vector<std::pair<std::uint64_t, T*>> ordered;
        for (const auto& [instance, used] : _usedObjects) {
            if (used.ref.IsAlive()) ordered.emplace_back(used.order, instance);
        }
        std::sort(ordered.begin(), ordered.end());
        std::vector<T*> result;
        result.reserve(ordered.size());
        for (const auto& entry : ordered) result.push_back(entry.second);
        return result;
    }
    bool IsInUse(const T* instance) const { return _usedObjects.count(const_cast<T*>(instance)) != 0; }
    engine::Transform* poolFolder() const { return _poolFolder.Get(); }
    const std::string& templateName() const { return _templateName; }

    // The name a pool gives a template prefab: its last path part.
    static std::string TemplateNameOf(const std::string& prefab) {
        const std::size_t slash = prefab.find_last_of('/');
        return slash == std::string::npos ? prefab : prefab.substr(slash + 1);
    }

private:
    struct Used {
        engine::Ref<T> ref;
        std::uint64_t order = 0;
    };

    T* CreateInstance() {
        engine::Transform* folder = _poolFolder.Get();
        engine::GameObject* root = _diContainer ? _diContainer->InstantiatePrefab(_template, folder)
                                                : engine::Prefab::Instantiate(_template, folder);
        if (!root) {
            engine::Log::Error("[PoolComponent] The template '{}' could not be made", _template);
            return nullptr;
        }
        T* instance = root->GetComponent<T>();
        if (!instance) instance = root->GetComponentInChildren<T>(true);
        if (!instance) {
            engine::Log::Error("[PoolComponent] The template '{}' has no {}", _template, engine::TypeName(typeid(T)));
            engine::GameObject::Destroy(root);
            return nullptr;
        }
        root->SetName(fmt::format("{0}_{1}", _templateName, AvailableCount() + _usedObjects.size()));
        return instance;
    }

    void ResetInstance(T& instance) {
        engine::GameObject* object = instance.gameObject();
        object->SetActive(false);
        object->transform()->SetParent(_poolFolder.Get(), false);
        object->transform()->SetLocalPosition(engine::Vector3::zero());
        object->transform()->SetLocalRotation(engine::Quaternion::identity());
    }

    // Only the pointer is safe to print for an instance the pool does not know.
    static std::string DescribeUnknown(const T* instance) { return fmt::format("the instance at {}", static_cast<const void*>(instance)); }

    engine::Ref<engine::Transform> _poolFolder;
    std::string _template;
    std::string _templateName;
    int _initialAmount = 0;
    engine::DiContainer* _diContainer = nullptr;
    bool HasAvailable() const { return _availableHead < _availableObjects.size(); }
    std::size_t AvailableCount() const { return _availableObjects.size() - _availableHead; }

    // The queue is a vector read from a moving head; the read part is dropped only when the vector
    // is full, so handing out and taking back reuse its storage instead of allocating as a deque does.
    engine::Ref<T> PopAvailable() {
        engine::Ref<T> front = _availableObjects[_availableHead++];
        if (_availableHead == _availableObjects.size()) {
            _availableObjects.clear();
            _availableHead = 0;
        }
        return front;
    }
    void PushAvailable(T* instance) {
        if (_availableHead > 0 && _availableObjects.size() == _availableObjects.capacity()) {
            _availableObjects.erase(_availableObjects.begin(), _availableObjects.begin() + static_cast<std::ptrdiff_t>(_availableHead));
            _availableHead = 0;
        }
        _availableObjects.emplace_back(instance);
    }

    // Records the hand-out, reusing a map node freed by an earlier return.
    void MarkUsed(T* instance) {
        const Used used{engine::Ref<T>(instance), _nextHandOut++};
        if (_spareNodes.empty()) {
            _usedObjects.emplace(instance, used);
            return;
        }
        auto node = std::move(_spareNodes.back());
        _spareNodes.pop_back();
        node.key() = instance;
        node.mapped() = used;
        _usedObjects.insert(std::move(node));
    }

    std::vector<engine::Ref<T>> _availableObjects;
    std::size_t _availableHead = 0;
    std::unordered_map<T*, Used> _usedObjects;
    std::vector<typename std::unordered_map<T*, Used>::node_type> _spareNodes;
    std::uint64_t _nextHandOut = 0;
};

} // namespace game
