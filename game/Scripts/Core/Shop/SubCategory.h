#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"

#include <string>

namespace game {

// A shop sub-category; the shop and the spawner use its identity.
class SubCategory : public engine::Asset {
public:
    const std::string& Title() const { return title; }

    void Deserialize(const engine::AssetReader& reader) override {
        engine::Asset::Deserialize(reader);
        reader.Read("title", title);
    }

    std::string title;
};

} // namespace game
