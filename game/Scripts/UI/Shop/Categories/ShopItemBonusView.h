#pragma once

#include "game/Scripts/UI/Shop/IShopPassAccess.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"

#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

class IShopPassAccess;
class ItemData;

// The selected item's bonus block (shown when it has a bonus title) and, for a battle-pass item,
// the tier that grants it ("Bp level {0}").
class ShopItemBonusView : public engine::Component {
public:
    ENGINE_INJECT_CONSTRUCT(engine::Component)

    engine::Ref<engine::GameObject> bonusContainer;
    engine::Ref<engine::Text> bonusTitleText;
    engine::Ref<engine::Text> bonusDescriptionText;
    engine::Ref<engine::Text> bonusValueText;
    engine::Ref<engine::GameObject> battlePassContainer;
    engine::Ref<engine::Text> battlePassRequiredText;
    std::string battlePassRequiredTextFormat = "Bp level {0}";

    void Initialize(const ItemData& item);

protected:
    bool WantsUpdate() const override { return false; }

private:
    void Construct(engine::Optional<IShopPassAccess> passAccess) { _passAccess = passAccess.Get(); }

    IShopPassAccess* _passAccess = nullptr;
};

} // namespace game
