#pragma once

#include "game/Modules/UIModule/Scripts/Popups/OtherPopupWithParamsData.h"

#include "engine/signals/GameEvent.h"

namespace game {

// The event asset that opens the sample params popup ("event_ShowPopup"); Data is its editor
// default payload:
//   {"$type": "OtherPopupWithParamsEvent", "Data": {"Param": "Sample", "Id": 1}}
class OtherPopupWithParamsEvent : public engine::GameEvent<OtherPopupWithParamsData> {
public:
    OtherPopupWithParamsData Data;

    void Deserialize(const engine::AssetReader& reader) override {
        engine::GameEvent<OtherPopupWithParamsData>::Deserialize(reader);
        reader.Read("Data", Data);
    }
};

} // namespace game
