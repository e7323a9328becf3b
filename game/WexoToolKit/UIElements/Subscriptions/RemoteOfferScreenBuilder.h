#pragma once

#include "game/Components/UI/ScreenTheme.h"

#include "engine/assets/PrefabReference.h"
#include "engine/math/Color.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

// What a downloaded offer screen may say about itself: its texts, colours and an optional carousel
// of character pages. Anything else in the description is ignored; nothing in it is run.
//
//   {"screen": "UniversalOffer", "title": "Go Premium", "perks": "...", "subscribe": "Subscribe",
//    "noThanks": "No, thanks", "panelColor": "#21263A", "accentColor": "#FABD2E",
//    "pages": [{"title": "Speedy", "color": "#3FA34D"}], "autoSwap": true, "autoSwapInterval": 3,
//    "showDelayAfterHide": 0.2}
struct OfferScreenDescription {
    static constexpr const char* SCREEN = "UniversalOffer";
    static constexpr std::size_t MAX_TEXT = 200;
    static constexpr std::size_t MAX_PAGES = 8;
    // A colour as the description holds it.
    static constexpr std::array<float, 4> Channels(const engine::Color& color) { return {color.r, color.g, color.b, color.a}; }

    struct Page {
        std::string title;
        std::array<float, 4> color{0.25f, 0.6f, 0.3f, 1.0f};
    };

    std::string title = "Go Premium";
    std::string perks = "No ads, a premium skin and bonus gems";
    std::string subscribe = "Subscribe";
    std::string noThanks = "No, thanks";
    std::array<float, 4> panelColor = Channels(ScreenTheme::OFFER_PANEL_COLOR);
    std::array<float, 4> accentColor = Channels(ScreenTheme::OFFER_ACCENT_COLOR);
    std::vector<Page> pages;
    bool autoSwap = true;
    float autoSwapInterval = 3.0f;
    float showDelayAfterHide = 0.2f;

    // The description in `json`, or none with the reason in `error`: the screen kind must be
    // SCREEN; texts are text of at most MAX_TEXT characters, colours "#RRGGBB" or "#RRGGBBAA", at most
    // MAX_PAGES pages, the interval 0.5 to 60 s and the pause 0 to 5 s.
    static std::optional<OfferScreenDescription> Parse(const nlohmann::json& json, std::string& error);
};

// Builds downloaded offer screens out of the game's own offer-screen components.
class RemoteOfferScreenBuilder {
public:
    static constexpr const char* PREFAB_PREFIX = "RemoteOffers/";

    // Registers the screen described by `description` as prefab "RemoteOffers/<bundle>/<asset>"
    // (replacing an earlier one of that name) and answers its reference; unset, with the reason in
    // `error`, when the description is not valid.
    static engine::PrefabReference Register(const std::string& bundleName, const std::string& assetName, const nlohmann::json& description,
                                            std::string& error);

private:
    // The screen's builder; it wires the offer view's fields as its friend.
    static engine::GameObject* BuildScreen(const std::string& name, const OfferScreenDescription& screen, engine::Transform* parent);
};

} // namespace game
