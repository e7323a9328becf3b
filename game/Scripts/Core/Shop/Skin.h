#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"

#include <string>

namespace game {

// The base of every skin: identified by its hash, the key of its record in the shop file.
class Skin : public engine::Asset {
public:
    const std::string& Hash() const { return _hash; }
    void SetHash(std::string hash) { _hash = std::move(hash); }

    void Deserialize(const engine::AssetReader& reader) override {
        engine::Asset::Deserialize(reader);
        reader.Read("_hash", _hash);
    }

    // True for the same skin or one with an ordinal-equal hash (whatever its type).
    bool Equals(const Skin* other) const { return other && (other == this || other->_hash == _hash); }

    // This skin as a T; logs and answers null when it is another kind of skin.
    template <typename T>
    T* GetSkin() {
        if (T* typed = dynamic_cast<T*>(this)) return typed;
        engine::Log::Error("[Skin]: Type mismatch ");
        return nullptr;
    }

    // Both absent, the same skin, or equal hashes.
    static bool Same(const Skin* a, const Skin* b) {
        if (a == b) return true;
        if (!a || !b) return false;
        return a->Equals(b);
    }

private:
    std::string _hash;
};

} // namespace game
