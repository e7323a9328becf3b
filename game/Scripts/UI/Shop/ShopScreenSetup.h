#pragma once

#include "game/Scripts/UI/Shop/ShopManageButtonType.h"

#include "engine/math/Color.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Transform;
} // namespace engine

namespace game {

class ScrollItemSelector;
class ShopScreen;
class ShopScreenConfig;

// The skin shop's screen, its templates (tabs, pages, cells, manage buttons) and its preview,
// built in code from the configuration "UI/Shop/ShopScreen".
class ShopScreenSetup {
public:
    static constexpr const char* CONFIG_PATH = "UI/Shop/ShopScreen";
    static constexpr const char* TAB_PREFAB = "UI/Shop/CategoryTab";
    static constexpr const char* PAGE_PREFAB = "UI/Shop/ItemsPage";
    static constexpr const char* CELL_PREFAB = "UI/Shop/ShopItemCell";
    static constexpr const char* BRIGHT_CELL_PREFAB = "UI/Shop/BrightShopItemCell";
    static constexpr const char* PREMIUM_CELL_PREFAB = "UI/Shop/PremiumShopItemCell";
    static constexpr const char* PAGES_POSITION_CONFIG = "UI/Shop/PagesPosition";
    static constexpr const char* EVOLUTION_ITEM_PREFAB = "UI/Shop/EvolutionItem";
    static constexpr const char* EVOLUTION_POSITION_CONFIG = "UI/Shop/EvolutionsPosition";
    static constexpr int SORTING_ORDER = 12;

    // Registers the configuration and installer types and the templates.
    static void Register();
    // The configuration, or null (logged) when it is missing.
    static const ShopScreenConfig* Config();
    // The manage-button template of a type name ("UI/Shop/Button/Buy").
    static const char* ButtonPrefab(int type);

    // The lobby's shop: the installer, the screen and the preview manager.
    static void AddToLobby(engine::GameObject* sceneContext);
    // The screen (a root; call inside a construction scope, as scene builds do).
    static ShopScreen* BuildShopScreen(const ShopScreenConfig& config);
    // The lobby's evolution carousel under `parent` (null without a configuration).
    static ScrollItemSelector* BuildEvolutionSelector(engine::RectTransform* parent);
    // The lobby's skins button opens the shop state.
    static void HookShopButton(engine::Button* button, const ShopScreenConfig& config);

private:
    // The templates whose components' fields it wires as their friend.
    static engine::GameObject* BuildManageButton(ShopManageButtonType type, const char* label, const engine::Color& color, engine::Transform* parent);
    static engine::GameObject* BuildEvolutionItem(engine::Transform* parent);
};

} // namespace game
