#pragma once

#include "game/Modules/UIModule/Scripts/Popups/IPopupParam.h"

#include "engine/assets/AssetReader.h"

#include <string>

namespace game {

// The payload of the sample params popup: a text and a number.
class OtherPopupWithParamsData : public IPopupParam {
public:
    OtherPopupWithParamsData() = default;
    OtherPopupWithParamsData(std::string param, int id) : Param(std::move(param)), Id(id) {}

    void Deserialize(const engine::AssetReader& reader) {
        reader.Read("Param", Param);
        reader.Read("Id", Id);
    }

    std::string Param;
    int Id = 0;
};

} // namespace game
