#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/PrefabReference.h"

#include <vector>

namespace game {

// Pairs each opening event asset with a popup template; the order is the order of creation:
//   {"$type": "PopupContainer", "datas": [{"Event": {"$ref": "UI/Events/OpenSettings"}, "Popup": {"$prefab": "UI/SettingsPopup"}}]}
class PopupContainer : public engine::Asset {
public:
    struct Data {
        engine::Asset* Event = nullptr;
        engine::PrefabReference Popup;
        void Deserialize(const engine::AssetReader& reader);
    };

    std::vector<Data> datas;

    void Deserialize(const engine::AssetReader& reader) override;
    // The editor's check: walks the records up to the first without an event and logs every event
    // that is not an event asset. Answers how many it reported.
    int Validate() const;
};

} // namespace game
