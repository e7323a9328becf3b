/*
 * Loads JSON assets on demand and owns them, with all state in one function-local object. Load
 * normalises the path to a key, answers from the loaded instances or the remembered failures, and
 * otherwise reads the file, picks a factory by "$type" and lets the new asset read its own fields.
 * References inside those fields call Load again, so loading is recursive. A type has to be
 * registered before the first load of an asset that names it, because an unknown type is
 * remembered as a failure.
 */
#include "engine/assets/AssetRegistry.h"

#include "engine/assets/AssetLoadFailures.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/JsonText.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <vector>

namespace engine {

namespace {

// Tells the failure's listeners; null, the failed load's answer.
Asset* Reported(const std::string& key, const std::string& problem) {
    AssetLoadFailures::Failed().Invoke(key, problem);
    return nullptr;
}

// `instances` and `failed` are keyed by normalised path, and a key is never in both; `factories`
// is keyed by the exact "$type" text.
struct RegistryState {
    std::filesystem::path root = "assets";
    std::map<std::string, AssetRegistry::Factory, std::less<>> factories;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> instances;
    // The assets whose file failed to load, with what failed.
    std::map<std::string, std::string, std::less<>> failed;
    // Assets whose load failed after other assets may have taken their address (cycles): kept alive.
    std::vector<std::unique_ptr<Asset>> graveyard;
};

// Built on first use, so types can be registered even from static initialisers in other source
// files.
RegistryState& State() {
    static RegistryState state;
    return state;
}

std::string LastSegment(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Reads "$labels" into `labels`; false (logged) when it is there but not a list of strings.
bool ReadLabels(const nlohmann::json& json, const std::string& file, std::vector<std::string>& labels) {
    auto it = json.find("$labels");
    if (it == json.end() || it->is_null()) return true;
    if (it->is_array()) {
        for (const auto& label : *it) {
            if (!label.is_string()) {
                // Leaves no half-read list behind and makes the size test below fail: ["a", 5]
                // ends as 0 labels against 2 items. An empty list passes as 0 against 0.
                labels.clear();
                break;
            }
            labels.push_back(label.get<std::string>());
        }
        if (labels.size() == it->size()) return true;
    }
    Log::Error("[AssetRegistry] {}: field '$labels' expects a list of strings", file);
    return false;
}

} // namespace

void AssetRegistry::RegisterFactory(const std::string& typeName, Factory factory) {
    State().factories[typeName] = std::move(factory);
}

bool AssetRegistry::HasType(const std::string& typeName) { return State().factories.contains(typeName); }

// Assets already loaded stay under their keys, so a changed root affects only paths not yet
// loaded.
void AssetRegistry::SetRoot(const std::filesystem::path& root) { State().root = root; }

const std::filesystem::path& AssetRegistry::Root() { return State().root; }

std::string AssetRegistry::Normalize(const std::string& path) {
    // "/Variables/Coins.json" becomes "Variables/Coins". A leading slash has to go, since joining
    // an absolute path to the root would discard the root. The size test keeps a bare ".json" from
    // turning into an empty key.
    std::string key = path;
    while (!key.empty() && key.front() == '/') key.erase(key.begin());
    if (key.size() > 5 && key.ends_with(".json")) key.resize(key.size() - 5);
    return key;
}

std::filesystem::path AssetRegistry::FileOf(const std::string& path) { return Root() / (Normalize(path) + ".json"); }

bool AssetRegistry::Exists(const std::string& path) {
    // The error_code overload makes a file system error answer false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(FileOf(path), error);
}

// During a load this can return an asset whose fields are still being read.
Asset* AssetRegistry::Find(const std::string& path) {
    RegistryState& state = State();
    auto it = state.instances.find(Normalize(path));
    return it == state.instances.end() ? nullptr : it->second.get();
}

Asset* AssetRegistry::Load(const std::string& path) {
    RegistryState& state = State();
    const std::string key = Normalize(path);
    if (auto it = state.instances.find(key); it != state.instances.end()) return it->second.get();
    const std::string file = FileOf(key).string();
    // A broken file is not read again, but each new request logs and raises the signal with the
    // first reason.
    if (auto earlier = state.failed.find(key); earlier != state.failed.end()) {
        Log::Error("[AssetRegistry] {}: broken (see the earlier error); no asset", file);
        return Reported(key, earlier->second);
    }
    // Not stored in `failed`, nor is an unreadable file below, so a later call tries the disk
    // again.
    if (key.empty() || !Exists(key)) {
        Log::Error("[AssetRegistry] {}: no such asset file", file);
        return Reported(key, "no such asset file");
    }
    const std::optional<std::string> text = AtomicFile::ReadAll(file);
    if (!text) {
        Log::Error("[AssetRegistry] {}: cannot be read", file);
        return Reported(key, "cannot be read");
    }
    const nlohmann::json json = JsonText::Parse(*text);
    // For faults in the content: these are remembered until Clear, so correcting the file during a
    // run has no effect.
    const auto fail = [&](std::string_view problem) -> Asset* {
        state.failed[key] = std::string(problem);
        Log::Error("[AssetRegistry] {}: {}; no asset", file, problem);
        return Reported(key, std::string(problem));
    };
    if (json.is_discarded()) return fail("not valid JSON");
    if (!json.is_object()) return fail("not a JSON object");
    auto type = json.find("$type");
    if (type == json.end() || !type->is_string()) return fail("field '$type' is missing or not a string");
    auto factory = state.factories.find(type->get_ref<const std::string&>());
    if (factory == state.factories.end()) return fail("unknown $type '" + type->get<std::string>() + "'");
    std::vector<std::string> labels;
    if (!ReadLabels(json, file, labels)) return fail("bad labels");

    std::unique_ptr<Asset> created = factory->second();
    // Still valid after the move into the map, which takes over the same heap object. The factory
    // must return an instance, as it is used at once.
    Asset* asset = created.get();
    asset->_path = key;
    asset->_name = LastSegment(key);
    asset->_labels = std::move(labels);
    // Registered before its fields are read so that a cycle of references finds it.
    state.instances[key] = std::move(created);
    const AssetReader reader(json, file);
    asset->Deserialize(reader);
    if (reader.Failed()) {
        // Moved out before the erase, which would otherwise destroy it. If A refers to B and B
        // back to A, B may have loaded well and hold a pointer to A when A fails; that pointer
        // stays valid, while Load of A now gives null.
        auto it = state.instances.find(key);
        state.graveyard.push_back(std::move(it->second));
        state.instances.erase(it);
        return fail("a field is broken");
    }
    // Runs only once every field has been read. In a cycle from A to B and back, B gets this call
    // while A is still being read.
    asset->OnLoaded();
    return asset;
}

// The asset stays loaded and is not marked as failed, so a request with the right type still
// succeeds.
void AssetRegistry::LogWrongType(const std::string& path) {
    Log::Error("[AssetRegistry] {}: the asset is not of the requested type", FileOf(path).string());
    Reported(Normalize(path), "not of the requested type");
}

void AssetRegistry::Clear() {
    RegistryState& state = State();
    state.instances.clear();
    state.failed.clear();
    state.graveyard.clear();
}

} // namespace engine
