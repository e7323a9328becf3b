#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Resources.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Transform;

enum class AsyncOperationStatus { None, Succeeded, Failed };

// "None", "Succeeded" or "Failed".
const char* StatusName(AsyncOperationStatus status);

// The shared state of one catalogue operation (use AssetHandle).
struct AssetOperationState {
    std::string key;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    bool done = false;
    void* result = nullptr;
    std::string error;
    std::int64_t startFrame = 0;
    // Runs at completion: sets result or error.
    std::function<void(AssetOperationState&)> run;
    std::vector<std::function<void()>> callbacks;
};

// A handle to an asynchronous catalogue operation. A default handle never ran: status None, no result.
template <typename T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<AssetOperationState> state) : _state(std::move(state)) {}

    AsyncOperationStatus Status() const { return _state ? _state->status : AsyncOperationStatus::None; }
    bool IsDone() const { return _state && _state->done; }
    // The loaded asset or new object; null until it succeeded.
    T* Result() const { return _state ? static_cast<T*>(_state->result) : nullptr; }
    // Why the operation failed (empty otherwise).
    const std::string& Error() const { return _state ? _state->error : Empty(); }
    // What the operation loads: a path, a reference's key or a label.
    const std::string& Key() const { return _state ? _state->key : Empty(); }
    bool IsValid() const { return _state != nullptr; }

    // Calls `callback` with this handle when the operation completes, or at once when it already has
    // (or never will: an invalid handle).
    void OnCompleted(std::function<void(const AssetHandle<T>&)> callback) const {
        if (!_state || _state->done) {
            callback(*this);
            return;
        }
        _state->callbacks.push_back([handle = *this, callback = std::move(callback)] { callback(handle); });
    }

private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
    std::shared_ptr<AssetOperationState> _state;
};

// Asynchronous loading of assets by path, reference or label, and instantiation of referenced
// prefabs. Operations return at once; they complete, and their callbacks run, on a later frame in
// ProcessCompletions. Loaded things stay alive until released (configuration assets themselves stay
// in the registry for the run; the catalogue counts uses).
class AssetCatalogue {
public:
    // Makes the object for a prefab key under `parent` (may be null); null when it cannot.
    using Instantiator = std::function<GameObject*(const std::string& key, Transform* parent)>;

    // Loads the T at `path`: an asset through the registry, anything else through Resources' provider for T.
    template <typename T>
    static AssetHandle<T> LoadAsync(const std::string& path) {
        return AssetHandle<T>(Start(path, [](AssetOperationState& op) { Resolve<T>(op, op.key); }));
    }
    // Loads what the reference names, as LoadAsync(path); an unset reference fails.
    template <typename T>
    static AssetHandle<T> LoadAsync(const AssetReference& reference) {
        return LoadAsync<T>(reference.key);
    }
    // Loads the first T (in path order) whose "$labels" hold `label`; fails when there is none.
    template <typename T>
        requires std::is_base_of_v<Asset, T>
    static AssetHandle<T> LoadByLabelAsync(const std::string& label) {
        return AssetHandle<T>(Start(label, [](AssetOperationState& op) {
            for (const std::string& path : PathsWithLabel(op.key)) {
                if (T* asset = dynamic_cast<T*>(AssetRegistry::Load(path))) {
                    Succeed(op, asset);
                    return;
                }
            }
            op.error = "no asset of the requested type has label '" + op.key + "'";
        }));
    }
    // Instantiates the prefab the reference names as a child of `parent` (kept in the parent's
    // space), through the registered Instantiator; fails without one, or when the parent is gone.
    static AssetHandle<GameObject> InstantiateAsync(const AssetReference& reference, Transform* parent = nullptr);

    // Drops one use of something a load gave; false (warning) when the catalogue did not give it.
    static bool Release(const void* loaded);
    // Destroys an object made by InstantiateAsync; false (warning) when it was not made by it or is gone.
    static bool ReleaseInstance(GameObject* instance);
    // Uses left of a loaded thing (0 when unknown or released).
    static int UseCount(const void* loaded);

    // Completes every operation started before this frame, calling callbacks in start order. The
    // engine loop calls it once per frame.
    static void ProcessCompletions();
    static std::size_t PendingCount();

    static void SetInstantiator(Instantiator instantiator);
    // The sorted asset paths under the registry root whose "$labels" hold `label` (index built on first use).
    static std::vector<std::string> PathsWithLabel(const std::string& label);
    // Forgets pending operations (they stay None), uses, instances and the label index. Tests.
    static void Reset();

private:
    static std::shared_ptr<AssetOperationState> Start(const std::string& key,
                                                      std::function<void(AssetOperationState&)> run);
    static void Succeed(AssetOperationState& op, void* result);

    template <typename T>
    static void Resolve(AssetOperationState& op, const std::string& key) {
        if (key.empty()) {
            op.error = "no path or reference given";
            return;
        }
        T* found = nullptr;
        if constexpr (std::is_base_of_v<Asset, T>) {
            if (AssetRegistry::Exists(key)) found = AssetRegistry::Load<T>(key);
        }
        if (!found) {
            if (const auto* provider = Resources::FindProvider<T>()) found = (*provider)(key);
        }
        if (found) Succeed(op, found);
        else op.error = "nothing of the requested type at '" + key + "'";
    }
};

} // namespace engine
