#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game {

// String values in insertion order, as a design event carries them and as callers hand them over.
using DesignEventValueList = std::vector<std::pair<std::string, std::string>>;

// The values of one design event: keys in insertion order, each once.
class DesignEventValues {
public:
    // Sets an existing key's value in place, or appends the key.
    void Set(const std::string& key, const std::string& value);
    // The value of `key`, or null.
    const std::string* Find(const std::string& key) const;
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }
    const DesignEventValueList& Entries() const { return _entries; }
    std::size_t size() const { return _entries.size(); }
    void Replace(DesignEventValueList entries) { _entries = std::move(entries); }

private:
    DesignEventValueList _entries;
};

// The record analytics hands to trackers: a name and ordered string values that always begin with
// "ab_id", the remote configuration's version (empty before the toolkit has started).
class DesignEvent {
public:
    virtual ~DesignEvent() = default;

    const std::string& EventName() const { return _eventName; }
    void SetEventName(std::string name) { _eventName = std::move(name); }
    const DesignEventValues& Values() const { return *_values; }
    DesignEventValues& Values() { return *_values; }
    // The value of `key`, or "" when absent.
    std::string Value(const std::string& key) const;

    // Sets an existing key's value in place (its position stays) or appends it.
    void AddKeyValue(const std::string& key, const std::string& value) { _values->Set(key, value); }
    // Writes "ab_id" from the remote configuration.
    void AddConfigVersion();

protected:
    // A new event with a new map holding "ab_id".
    DesignEvent();
    struct ShareValues {};
    // An event that takes `source`'s name and shares its very map.
    DesignEvent(const DesignEvent& source, ShareValues);

    std::shared_ptr<DesignEventValues> _values;
    std::string _eventName;
};

} // namespace game
