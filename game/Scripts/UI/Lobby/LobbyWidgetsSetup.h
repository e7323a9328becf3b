#pragma once

#include "engine/assets/Asset.h"
#include "engine/signals/GameEvent.h"

#include <vector>

namespace engine {
class GameObject;
class UiBuilder;
} // namespace engine

namespace game {

class Currency;
class CurrencyItem;
class LobbyScreen;
class PlaySoundEvent;
class SoundTypeVariable;
class UpgradeVariable;

// What the lobby's own widgets show: the upgrade rows, the snake's level, the sound switches and
// the floating texts of the shop.
class LobbyWidgetsConfig : public engine::Asset {
public:
    std::vector<UpgradeVariable*> upgrades;
    UpgradeVariable* levelUpgrade = nullptr;
    // The currency the rewarded-ad button beside the rows grants.
    Currency* upgradesAdCurrency = nullptr;
    SoundTypeVariable* soundSwitch = nullptr;
    SoundTypeVariable* musicSwitch = nullptr;
    engine::StringEvent* textPopupEvent = nullptr;
    float textPopupDuration = 1.2f;
    float textPopupDelay = 0.6f;
    float textPopupYOffset = 120.0f;
    // The sound requests of currency changes.
    PlaySoundEvent* playSoundEvent = nullptr;
    // The wallet counts up over this many seconds, after the delay when coins fly to it.
    float currencyCountDuration = 0.8f;
    float currencyCountDelay = 0.9f;
    float levelLabelHeight = 3.4f;
    float levelLabelCharacterSize = 0.8f;

    void Deserialize(const engine::AssetReader& reader) override;
};

// The lobby's upgrade row with its rewarded-ad button, its settings button with the sound and
// music switches, the safe area of its panels, its canvas's device match, the shop's floating
// texts, the wallet's currency feedback and the level label above the lobby snake.
class LobbyWidgetsSetup {
public:
    static constexpr const char* CONFIG_PATH = "UI/Lobby/LobbyWidgets";
    static constexpr const char* UPGRADE_ITEM_PREFAB = "UI/Lobby/UpgradeItem";

    // The config type and the row template.
    static void Register();
    // Adds the widgets to the lobby screen (nothing without the config).
    static void AddToLobbyScreen(LobbyScreen& screen);
    // Makes a wallet counter the target of its currency's flying effect, with the change's sound,
    // the icon and a text that counts up to every new amount.
    static void AddCurrencyFeedback(CurrencyItem& counter, Currency* currency);
    // The level label of the lobby snake's root object.
    static void AddLevelLabel(engine::GameObject* lobbySnake);

private:
    static void AddSettings(const engine::UiBuilder& root, const LobbyWidgetsConfig& config);
};

} // namespace game
