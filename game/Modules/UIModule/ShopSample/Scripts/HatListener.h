#pragma once

#include "game/Modules/UIModule/ShopSample/Scripts/TemplateListener.h"

namespace game {

// The hat of the preview: a template listener whose parent is the loaded body's hat place.
class HatListener : public TemplateListener {
public:
    // Takes the new parent and loads the current hat under it.
    void Refresh(engine::Transform* parent);
};

} // namespace game
