/*
 * Runs catalogue operations in two steps: Start queues a shared state with a closure, and
 * ProcessCompletions runs that closure on a later frame, sets the status and calls the callbacks.
 * Loads and instances are tracked apart. Succeed adds a use that Release takes away, while
 * InstantiateAsync records the new object so that ReleaseInstance destroys only what was made
 * here. All of this, with the label index, lives in the one object State returns.
 */
#include "engine/assets/AssetCatalogue.h"

#include "engine/assets/JsonText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace engine {

namespace {

struct CatalogueState {
    std::vector<std::shared_ptr<AssetOperationState>> pending;
    std::map<const void*, int> uses;
    // Keyed by address; the Ref beside it tells whether the object still lives, since it may be
    // destroyed without going through ReleaseInstance.
    std::map<const GameObject*, Ref<GameObject>> instances;
    AssetCatalogue::Instantiator instantiator;
    bool labelsIndexed = false;
    std::filesystem::path indexedRoot;
    std::map<std::string, std::vector<std::string>> labels;
};

CatalogueState& State() {
    static CatalogueState state;
    return state;
}

void IndexLabels(CatalogueState& state) {
    state.labels.clear();
    // Set before the scan, so a missing root gives an empty index that is kept, not a new attempt
    // on each query.
    state.labelsIndexed = true;
    state.indexedRoot = AssetRegistry::Root();
    std::error_code error;
    if (!std::filesystem::is_directory(state.indexedRoot, error)) return;
    // An error while opening or advancing ends the walk, and the labels gathered so far stay.
    for (auto it = std::filesystem::recursive_directory_iterator(state.indexedRoot, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        const std::optional<std::string> text = AtomicFile::ReadAll(it->path());
        if (!text) continue;
        const nlohmann::json json = JsonText::Parse(*text);
        if (!json.is_object() || !json.contains("$labels") || !json["$labels"].is_array()) continue;
        const std::string path =
            AssetRegistry::Normalize(std::filesystem::relative(it->path(), state.indexedRoot).generic_string());
        for (const auto& label : json["$labels"]) {
            if (label.is_string()) state.labels[label.get<std::string>()].push_back(path);
        }
    }
    // Directory order is unspecified; sorting makes the first match of LoadByLabelAsync
    // repeatable.
    for (auto& [label, paths] : state.labels) std::sort(paths.begin(), paths.end());
}

} // namespace

const char* StatusName(AsyncOperationStatus status) {
    switch (status) {
    case AsyncOperationStatus::None: return "None";
    case AsyncOperationStatus::Succeeded: return "Succeeded";
    case AsyncOperationStatus::Failed: return "Failed";
    }
    // Reached only by a value outside the enumerators.
    return "None";
}

std::shared_ptr<AssetOperationState> AssetCatalogue::Start(const std::string& key,
                                                           std::function<void(AssetOperationState&)> run) {
    auto op = std::make_shared<AssetOperationState>();
    op->key = key;
    op->startFrame = Time::frameCount();
    op->run = std::move(run);
    State().pending.push_back(op);
    return op;
}

void AssetCatalogue::Succeed(AssetOperationState& op, void* result) {
    op.result = result;
    // Two loads of the same asset leave a count of 2 and need two calls of Release.
    ++State().uses[result];
}

AssetHandle<GameObject> AssetCatalogue::InstantiateAsync(const AssetReference& reference, Transform* parent) {
    const bool hasParent = parent != nullptr;
    return AssetHandle<GameObject>(
        Start(reference.key, [hasParent, parentRef = Ref<Transform>(parent)](AssetOperationState& op) {
            CatalogueState& state = State();
            if (op.key.empty()) {
                op.error = "no reference given";
            } else if (!state.instantiator) {
                op.error = "no instantiator is registered";
            } else if (hasParent && !parentRef.IsAlive()) {
                op.error = "the parent was destroyed before '" + op.key + "' was made";
            } else if (GameObject* made = state.instantiator(op.key, parentRef.Get())) {
                op.result = made;
                state.instances[made] = Ref<GameObject>(made);
            } else {
                op.error = "nothing to instantiate for '" + op.key + "'";
            }
        }));
}

bool AssetCatalogue::Release(const void* loaded) {
    CatalogueState& state = State();
    auto it = state.uses.find(loaded);
    if (loaded == nullptr || it == state.uses.end()) {
        Log::Warning("[AssetCatalogue] Release of something the catalogue did not load; ignored");
        return false;
    }
    // Only the bookkeeping entry goes at zero; the loaded thing itself is not destroyed here.
    if (--it->second <= 0) state.uses.erase(it);
    return true;
}

bool AssetCatalogue::ReleaseInstance(GameObject* instance) {
    CatalogueState& state = State();
    auto it = state.instances.find(instance);
    if (instance == nullptr || it == state.instances.end() || !it->second.IsAlive()) {
        // Drops the stale entry of an object that was destroyed elsewhere.
        if (it != state.instances.end()) state.instances.erase(it);
        Log::Warning("[AssetCatalogue] Release of an object the catalogue did not make (or already gone); ignored");
        return false;
    }
    // Erased before Destroy, so a second release of the same pointer finds no entry and gets the
    // warning.
    state.instances.erase(it);
    GameObject::Destroy(instance);
    return true;
}

int AssetCatalogue::UseCount(const void* loaded) {
    const CatalogueState& state = State();
    auto it = state.uses.find(loaded);
    return it == state.uses.end() ? 0 : it->second;
}

void AssetCatalogue::ProcessCompletions() {
    CatalogueState& state = State();
    if (state.pending.empty()) return;
    const std::int64_t frame = Time::frameCount();
    std::vector<std::shared_ptr<AssetOperationState>> batch;
    // Closures and callbacks may start operations, which push to the pending list; taking the
    // batch out first keeps this loop's iterators valid.
    batch.swap(state.pending);
    std::vector<std::shared_ptr<AssetOperationState>> waiting;
    for (const auto& op : batch) {
        // An operation started in frame 10 is put back during frame 10 and runs in frame 11 at the
        // earliest, so a caller has time to attach callbacks.
        if (op->startFrame >= frame) {
            waiting.push_back(op);
            continue;
        }
        op->run(*op);
        // Frees whatever the closure captured, even if handles keep the state for long.
        op->run = nullptr;
        // The result alone decides: a closure that leaves it null has failed, whether or not it
        // set an error.
        op->status = op->result ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
        op->done = true;
        // Each callback holds a handle to this same operation, so moving the list into a local
        // breaks that cycle when the local ends. As done is already set, OnCompleted called from
        // inside a callback runs at once and does not touch the list.
        const auto callbacks = std::move(op->callbacks);
        op->callbacks.clear();
        for (const auto& callback : callbacks) callback();
    }
    // Operations started by callbacks went to the (now refilled) pending list; keep the older first.
    waiting.insert(waiting.end(), state.pending.begin(), state.pending.end());
    state.pending.swap(waiting);
}

std::size_t AssetCatalogue::PendingCount() { return State().pending.size(); }

void AssetCatalogue::SetInstantiator(Instantiator instantiator) { State().instantiator = std::move(instantiator); }

std::vector<std::string> AssetCatalogue::PathsWithLabel(const std::string& label) {
    CatalogueState& state = State();
    // A changed registry root also rebuilds the index; files edited under the same root are not
    // noticed until Reset.
    if (!state.labelsIndexed || state.indexedRoot != AssetRegistry::Root()) IndexLabels(state);
    auto it = state.labels.find(label);
    return it == state.labels.end() ? std::vector<std::string>{} : it->second;
}

void AssetCatalogue::Reset() {
    // A pending callback holds a handle to its own operation: drop them, or the two keep each other alive.
    for (const auto& op : State().pending) {
        op->callbacks.clear();
        op->run = nullptr;
    }
    // The instantiator goes too, so InstantiateAsync fails until SetInstantiator is called again.
    // Objects already made are forgotten, not destroyed.
    State() = CatalogueState{};
}

} // namespace engine
