#pragma once

#include "game/Scripts/Core/Shop/Skin.h"

#include "engine/assets/AssetReference.h"

#include <functional>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

// A skin shown as a model made from a catalogued template:
//   {"$type": "TemplateSkin", "_hash": "hat_red", "_templateReference": {"$prefab": "Templates/RedHat"}}
class TemplateSkin : public Skin {
public:
    void Deserialize(const engine::AssetReader& reader) override;

    // Makes an instance of the template under `parent` on a later frame; the callback gets it, or
    // null when it could not be made (logged).
    void Instantine(std::function<void(engine::GameObject*)> callback, engine::Transform* parent) const;
    // Releases an instance made by Instantine (null is ignored).
    static void ReleaseInstance(engine::GameObject* instance);

private:
    engine::AssetReference _templateReference;
};

} // namespace game
