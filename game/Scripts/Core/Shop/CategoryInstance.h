#pragma once

#include "game/Scripts/Core/Shop/Skin.h"

#include "engine/signals/Variable.h"
#include "engine/storage/StoredSettings.h"

namespace game {

// The skin selected in one shop category. Not persisted by itself: at every start it is rebuilt
// from the equipped items.
class CategoryInstance : public engine::Variable<Skin*> {
protected:
    void Save() override {
        if (Value()) return;
        engine::Log::Info("[CategoriesInstance] Value is Null");
        engine::StoredSettings::DeleteKey(key());
    }
};

} // namespace game
