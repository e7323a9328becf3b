#pragma once

#include <string>
#include <vector>

namespace game {

// One SDK key of the key store, by name. The deciphered store is a JSON object
// {"keys":[{"_keyName":..., "_key":...}, ...]}.
class KeyNamePair {
public:
    KeyNamePair() = default;
    explicit KeyNamePair(std::string keyName) : _keyName(std::move(keyName)) {}
    KeyNamePair(std::string keyName, std::string key) : _keyName(std::move(keyName)), _key(std::move(key)) {}

    const std::string& keyName() const { return _keyName; }
    const std::string& key() const { return _key; }

private:
    std::string _keyName;
    std::string _key;
};

// The whole deciphered key list, in its order.
struct Keys {
    std::vector<KeyNamePair> keys;
};

} // namespace game
