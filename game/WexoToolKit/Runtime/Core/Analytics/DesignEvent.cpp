/*
 * Keeps a design event's values as an ordered list of pairs and stamps each newly made event with
 * the configuration version. Events built from another event share its value map, so a key set
 * through one shows in the other.
 */
#include "game/WexoToolKit/Runtime/Core/Analytics/DesignEvent.h"

#include "game/WexoToolKit/Runtime/Core/Analytics/DesignEventKeys.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfigManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

namespace game {

void DesignEventValues::Set(const std::string& key, const std::string& value) {
    for (auto& entry : _entries) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    _entries.emplace_back(key, value);
}

// The pointer leads into the list, so appending or replacing entries can invalidate it.
const std::string* DesignEventValues::Find(const std::string& key) const {
    for (const auto& entry : _entries) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

DesignEvent::DesignEvent() : _values(std::make_shared<DesignEventValues>()) { AddConfigVersion(); }

// No version is added here, since the shared map came with its source's values. The name is a copy
// and can change independently.
DesignEvent::DesignEvent(const DesignEvent& source, ShareValues) : _values(source._values), _eventName(source._eventName) {}

// An absent key and an empty value look the same here; Find tells them apart.
std::string DesignEvent::Value(const std::string& key) const {
    const std::string* value = _values->Find(key);
    return value ? *value : std::string();
}

void DesignEvent::AddConfigVersion() {
    // Before start-up there is no remote configuration: the version reads as empty.
    RemoteConfigManager* remote = WexoToolKit::Instance().remoteConfigManager();
    // Calling this again updates the value in place, so the key keeps its position.
    AddKeyValue(DesignEventKeys::RemoteConfigVersion, remote ? remote->GetConfigVersion() : std::string());
}

} // namespace game
