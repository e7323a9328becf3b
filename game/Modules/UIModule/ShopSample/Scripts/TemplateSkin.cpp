/*
 * Reads the skin's template reference from asset data and hands the making and releasing of
 * instances to AssetLoadService, which reports failures.
 */
#include "game/Modules/UIModule/ShopSample/Scripts/TemplateSkin.h"

#include "game/Modules/Utils/AssetLoadService.h"

namespace game {

void TemplateSkin::Deserialize(const engine::AssetReader& reader) {
    // The base class reads its own part from the same reader.
    Skin::Deserialize(reader);
    reader.Read("_templateReference", _templateReference);
}

void TemplateSkin::Instantine(std::function<void(engine::GameObject*)> callback, engine::Transform* parent) const {
    AssetLoadService::InstantiateAsync(_templateReference, std::move(callback), parent);
}

void TemplateSkin::ReleaseInstance(engine::GameObject* instance) {
    if (instance) AssetLoadService::Release(instance);
}

} // namespace game
