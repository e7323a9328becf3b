#include "game/WexoToolKit/UIElements/Subscriptions/RemoteOfferScreenBuilder.h"

#include "game/Components/UI/ScreenTheme.h"

#include "game/Modules/UIModule/Scripts/Components/PageIndicator.h"
#include "game/WexoToolKit/UIElements/Subscriptions/OfferPageAnimator.h"
#include "game/WexoToolKit/UIElements/Subscriptions/SubscriptionItemController.h"
#include "game/WexoToolKit/UIElements/Subscriptions/SubscriptionViewsSetup.h"
#include "game/WexoToolKit/UIElements/Subscriptions/UniversalScaleAnimation.h"
#include "game/WexoToolKit/UIElements/Subscriptions/UniversalSubscriptionView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PressOnCancel.h"
#include "engine/ui/UiBuilder.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;
using Rgba = std::array<float, 4>;


Color ToColor(const Rgba& rgba) { return Color(rgba[0], rgba[1], rgba[2], rgba[3]); }

bool ParseColor(const std::string& text, Rgba& color) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    if (text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return false;
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) color[i] = static_cast<float>(std::stoi(text.substr(1 + i * 2, 2), nullptr, 16)) / 255.0f;
    if (text.size() == 7) color[3] = 1.0f;
    return true;
}

bool ReadText(const nlohmann::json& json, const char* key, std::string& value, std::string& error) {
    auto found = json.find(key);
    if (found == json.end()) return true;
    if (!found->is_string() || found->get_ref<const std::string&>().size() > OfferScreenDescription::MAX_TEXT) {
        error = std::string("\"") + key + "\" is no text of at most " + std::to_string(OfferScreenDescription::MAX_TEXT) + " characters";
        return false;
    }
    value = found->get<std::string>();
    return true;
}

bool ReadColor(const nlohmann::json& json, const char* key, Rgba& value, std::string& error) {
    auto found = json.find(key);
    if (found == json.end()) return true;
    if (found->is_string() && ParseColor(found->get<std::string>(), value)) return true;
    error = std::string("\"") + key + "\" is no colour \"#RRGGBB\" or \"#RRGGBBAA\"";
    return false;
}

bool ReadSeconds(const nlohmann::json& json, const char* key, float low, float high, float& value, std::string& error) {
    auto found = json.find(key);
    if (found == json.end()) return true;
    if (found->is_number() && found->get<double>() >= low && found->get<double>() <= high) {
        value = found->get<float>();
        return true;
    }
    error = std::string("\"") + key + "\" is no number of seconds from " + std::to_string(low) + " to " + std::to_string(high);
    return false;
}

using Prefabs = SubscriptionViewPrefabs;

void BuildCarousel(UiBuilder& holder, const OfferScreenDescription& screen) {
    using SubscriptionScreenServerData::AnimatedIt1::SubscriptionItemController;
    UiBuilder carousel = holder.Child("Carousel").At(TextAnchor::MiddleCenter, 0.0f, 120.0f).Size(760.0f, 420.0f);
    auto* controller = carousel.Add<SubscriptionItemController>();
    controller->autoSwap = screen.autoSwap;
    controller->autoSwapInterval = screen.autoSwapInterval;
    controller->showDelayAfterHide = screen.showDelayAfterHide;
    UiBuilder dots = carousel.Child("PageIndicators").At(TextAnchor::LowerCenter, 0.0f, -50.0f).Size(760.0f, 40.0f);
    dots.HorizontalLayout(16.0f, {}, TextAnchor::MiddleCenter);
    for (std::size_t i = 0; i < screen.pages.size(); ++i) {
        const OfferScreenDescription::Page& page = screen.pages[i];
        UiBuilder card = carousel.Panel("Page" + std::to_string(i), nullptr, ToColor(page.color)).Size(480.0f, 360.0f);
        card.Label("Title", page.title).FontSize(44).Bold().Align(TextAnchor::MiddleCenter).Stretch();
        controller->snakes.emplace_back(card.Add<OfferPageAnimator>());
        UiBuilder dot = dots.Panel("Dot" + std::to_string(i), nullptr, ScreenTheme::OFFER_QUIET_COLOR).Size(28.0f, 28.0f);
        UiBuilder mark = dot.Panel("Selected", nullptr, ToColor(screen.accentColor)).Stretch();
        mark.object()->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
        auto* indicator = dot.Add<PageIndicator>();
        indicator->selected = mark.object();
        controller->pageIndicators.emplace_back(indicator);
    }
    UiBuilder previous = carousel.TextButton("Previous", "<", nullptr, ScreenTheme::OFFER_QUIET_COLOR).At(TextAnchor::MiddleLeft, 0.0f, 0.0f).Size(90.0f, 90.0f);
    controller->previousButton = previous.Get<engine::Button>();
    UiBuilder next = carousel.TextButton("Next", ">", nullptr, ScreenTheme::OFFER_QUIET_COLOR).At(TextAnchor::MiddleRight, 0.0f, 0.0f).Size(90.0f, 90.0f);
    controller->nextButton = next.Get<engine::Button>();
}

engine::GameObject* BuildScreen(const std::string& name, const OfferScreenDescription& screen, engine::Transform* parent) {
    UiBuilder root = Prefabs::MakeRoot(name.c_str(), parent);
    auto* view = root.Add<UniversalSubscriptionView>();
    view->_canvasGroup = root.Add<engine::CanvasGroup>();
    root.Panel("Dim", nullptr, ScreenTheme::POPUP_DIM_COLOR).Stretch().RaycastTarget(true);
    UiBuilder holder = root.Panel("Holder", nullptr, ToColor(screen.panelColor)).Size(860.0f, 1300.0f);
    Prefabs::GrowIn(holder, 0.0f);
    view->_holderTransform = holder.rect();
    holder.Label("Title", screen.title).FontSize(72).Bold().Align(TextAnchor::MiddleCenter).At(TextAnchor::UpperCenter, 0.0f, -80.0f).Size(800.0f, 100.0f);
    if (!screen.pages.empty()) BuildCarousel(holder, screen);
    holder.Label("Perks", screen.perks).FontSize(40).Align(TextAnchor::MiddleCenter).At(TextAnchor::MiddleCenter, 0.0f, -220.0f).Size(760.0f, 160.0f);
    UiBuilder subscribe = holder.TextButton("Subscribe", screen.subscribe, nullptr, ToColor(screen.accentColor)).At(TextAnchor::LowerCenter, 0.0f, 220.0f).Size(600.0f, 140.0f);
    view->_subscribe = subscribe.Get<engine::Button>();
    Prefabs::OnClick(subscribe, view, &UniversalSubscriptionView::OnSubscribeClicked);
    UiBuilder noThanks = holder.TextButton("NoThanks", screen.noThanks, nullptr, ScreenTheme::OFFER_QUIET_COLOR).At(TextAnchor::LowerCenter, 0.0f, 60.0f).Size(400.0f, 100.0f);
    Prefabs::GrowIn(noThanks, 1.0f);
    view->_noThanks = noThanks.Get<engine::Button>();
    Prefabs::OnClick(noThanks, view, &UniversalSubscriptionView::OnNoThanksClicked);
    UiBuilder close = holder.TextButton("Close", "X", nullptr, ScreenTheme::OFFER_QUIET_COLOR).At(TextAnchor::UpperRight, -30.0f, -30.0f).Size(90.0f, 90.0f);
    view->_close = close.Get<engine::Button>();
    engine::PressOnCancel::Attach(root.object(), view->_close.Get());
    Prefabs::OnClick(close, view, &UniversalSubscriptionView::OnCloseClicked);
    return root.object();
}

} // namespace

std::optional<OfferScreenDescription> OfferScreenDescription::Parse(const nlohmann::json& json, std::string& error) {
    if (!json.is_object()) {
        error = "the description is no JSON object";
        return std::nullopt;
    }
    auto kind = json.find("screen");
    if (kind == json.end() || !kind->is_string() || kind->get<std::string>() != SCREEN) {
        error = std::string("the screen kind is not \"") + SCREEN + "\"";
        return std::nullopt;
    }
    OfferScreenDescription screen;
    bool valid = ReadText(json, "title", screen.title, error) && ReadText(json, "perks", screen.perks, error) &&
                 ReadText(json, "subscribe", screen.subscribe, error) && ReadText(json, "noThanks", screen.noThanks, error) &&
                 ReadColor(json, "panelColor", screen.panelColor, error) && ReadColor(json, "accentColor", screen.accentColor, error) &&
                 ReadSeconds(json, "autoSwapInterval", 0.5f, 60.0f, screen.autoSwapInterval, error) &&
                 ReadSeconds(json, "showDelayAfterHide", 0.0f, 5.0f, screen.showDelayAfterHide, error);
    if (!valid) return std::nullopt;
    if (auto autoSwap = json.find("autoSwap"); autoSwap != json.end()) {
        if (!autoSwap->is_boolean()) {
            error = "\"autoSwap\" is no flag";
            return std::nullopt;
        }
        screen.autoSwap = autoSwap->get<bool>();
    }
    if (auto pages = json.find("pages"); pages != json.end()) {
        if (!pages->is_array() || pages->size() > MAX_PAGES) {
            error = "\"pages\" is no list of at most " + std::to_string(MAX_PAGES) + " pages";
            return std::nullopt;
        }
        for (const nlohmann::json& entry : *pages) {
            Page page;
            if (!entry.is_object() || !ReadText(entry, "title", page.title, error) || !ReadColor(entry, "color", page.color, error)) {
                if (error.empty()) error = "a page is no JSON object";
                return std::nullopt;
            }
            screen.pages.push_back(std::move(page));
        }
    }
    return screen;
}

engine::PrefabReference RemoteOfferScreenBuilder::Register(const std::string& bundleName, const std::string& assetName, const nlohmann::json& description,
                                                           std::string& error) {
    std::optional<OfferScreenDescription> screen = OfferScreenDescription::Parse(description, error);
    if (!screen) return {};
    const std::string name = PREFAB_PREFIX + bundleName + "/" + assetName;
    engine::Prefab::Register(name, [screen = *screen, assetName](engine::Transform* parent) { return BuildScreen(assetName, screen, parent); });
    return engine::PrefabReference{name};
}

} // namespace game
