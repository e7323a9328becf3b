/*
 * Stores a new parent and reloads the hat under it, unless no template is set or a load is already
 * running.
 */
#include "game/Modules/UIModule/ShopSample/Scripts/HatListener.h"

namespace game {

void HatListener::Refresh(engine::Transform* parent) {
    _parent = parent;
    if (!_template || IsLoading()) return;
    ReleaseCurrent(_template);
    LoadAsset();
}

} // namespace game
