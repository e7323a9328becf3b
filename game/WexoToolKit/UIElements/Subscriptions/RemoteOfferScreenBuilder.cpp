/*
 * Turns the JSON description of an offer screen into a prefab. Register has the description parsed
 * and checked first, registers nothing if that fails, and otherwise stores a builder that holds
 * its own copy of the parsed data. When the prefab is built, BuildScreen lays out the dimmed
 * background, panel, texts and buttons, adds a carousel if there are pages, and wires the parts to
 * a UniversalSubscriptionView, which receives the clicks. The description decides texts, colours,
 * paging behaviour and the number of pages; sizes and positions are fixed here.
 */
#include "game/WexoToolKit/UIElements/Subscriptions/RemoteOfferScreenBuilder.h"

#include "game/Components/UI/ScreenTheme.h"
#include "game/Modules/UIModule/Scripts/Components/OrientationLayout.h"
#include "game/Modules/UIModule/Scripts/Components/PageIndicator.h"
#include "game/Modules/UIModule/Scripts/Components/SafeArea.h"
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
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;
using Rgba = std::array<float, 4>;
using Prefabs = SubscriptionViewPrefabs;

Color ToColor(const Rgba& rgba) { return Color(rgba[0], rgba[1], rgba[2], rgba[3]); }

// Reads two hex digits per channel and scales them to 0..1. "#3FA34D" gives 63/255, 163/255 and
// 77/255, about 0.25, 0.64 and 0.30, with alpha set to 1 because no fourth pair is present. The
// length check keeps the index within the four channels, and the digit check means std::stoi
// cannot throw. `color` is written only after both checks, so a rejected text leaves it unchanged.
bool ParseColor(const std::string& text, Rgba& color) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    if (text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return false;
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) color[i] = static_cast<float>(std::stoi(text.substr(1 + i * 2, 2), nullptr, 16)) / 255.0f;
    if (text.size() == 7) color[3] = 1.0f;
    return true;
}

// The readers share one contract: a missing key succeeds and leaves `value` at its default, while
// a value that is present but wrong fails with a message naming the key. A wrong value is never
// replaced silently by the default.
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
    // Both bounds are included, and whole numbers such as 3 pass as well as fractions. The range
    // is checked on the double, before the value is narrowed to float.
    if (found->is_number() && found->get<double>() >= low && found->get<double>() <= high) {
        value = found->get<float>();
        return true;
    }
    error = std::string("\"") + key + "\" is no number of seconds from " + std::to_string(low) + " to " + std::to_string(high);
    return false;
}

// A text of the screen, shrunk to fit its box; it lets the pointer through.
UiBuilder Text(const UiBuilder& parent, const std::string& name, const std::string& text, float fontSize, bool bold) {
    // Letting the pointer through matters for a text that overlaps something clickable, which
    // would otherwise lose the press to it.
    UiBuilder label = parent.Label(name, text).FontSize(fontSize).Align(TextAnchor::MiddleCenter).RaycastTarget(false);
    if (bold) label.Bold();
    label.Get<engine::Text>()->SetFit(engine::Text::FitMode::Shrink, ScreenTheme::MIN_FONT_SIZE);
    return label;
}

// A button with its label in bold at `fontSize`, shrunk to fit the face.
UiBuilder Button(const UiBuilder& parent, const std::string& name, const std::string& label, const Color& color, float fontSize) {
    UiBuilder button = parent.TextButton(name, label, nullptr, color);
    // The label is a child of the button that TextButton names "Label"; font and fit are set on
    // that child, while the returned node is the button itself, for placing and wiring.
    UiBuilder text = button.Find("Label");
    text.FontSize(fontSize).Bold();
    text.Get<engine::Text>()->SetFit(engine::Text::FitMode::Shrink, ScreenTheme::MIN_FONT_SIZE);
    return button;
}

// The pages on the left in a wide window, across the top in an upright one.
void BuildCarousel(UiBuilder& holder, const OfferScreenDescription& screen, OrientationLayout& layout) {
    using SubscriptionScreenServerData::AnimatedIt1::SubscriptionItemController;
    UiBuilder carousel = holder.Child("Carousel").At(TextAnchor::UpperLeft, 40.0f, -110.0f).Size(560.0f, 300.0f);
    // Only the position changes in an upright window; the carousel keeps its 560 x 300 size.
    layout.Portrait(carousel.rect(), [](UiBuilder& node) { node.At(TextAnchor::UpperCenter, 0.0f, -110.0f); });
    auto* controller = carousel.Add<SubscriptionItemController>();
    controller->autoSwap = screen.autoSwap;
    controller->autoSwapInterval = screen.autoSwapInterval;
    controller->showDelayAfterHide = screen.showDelayAfterHide;
    // The negative offset from the lower edge hangs the row of dots below the carousel, clear of
    // the cards.
    UiBuilder dots = carousel.Child("PageIndicators").At(TextAnchor::LowerCenter, 0.0f, -40.0f).Size(560.0f, 28.0f);
    dots.HorizontalLayout(12.0f, {}, TextAnchor::MiddleCenter);
    // One card and one dot are added per page in the same pass, so index i means the same page in
    // `snakes` and in `pageIndicators`. The controller uses a single page index for both lists and
    // depends on this.
    for (std::size_t i = 0; i < screen.pages.size(); ++i) {
        const OfferScreenDescription::Page& page = screen.pages[i];
        UiBuilder card = carousel.Panel("Page" + std::to_string(i), nullptr, ToColor(page.color)).Size(340.0f, 260.0f);
        Text(card, "Title", page.title, 36.0f, true).Stretch();
        controller->snakes.emplace_back(card.Add<OfferPageAnimator>());
        UiBuilder dot = dots.Panel("Dot" + std::to_string(i), nullptr, ScreenTheme::OFFER_QUIET_COLOR).Size(20.0f, 20.0f);
        UiBuilder mark = dot.Panel("Selected", nullptr, ToColor(screen.accentColor)).Stretch();
        // The marks begin invisible at zero scale. The controller's Start selects the dot of the
        // first page.
        mark.object()->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
        auto* indicator = dot.Add<PageIndicator>();
        indicator->selected = mark.object();
        controller->pageIndicators.emplace_back(indicator);
    }
    UiBuilder previous = Button(carousel, "Previous", "<", ScreenTheme::OFFER_QUIET_COLOR, 36.0f).At(TextAnchor::MiddleLeft, 0.0f, 0.0f).Size(64.0f, 64.0f);
    // The arrows are only handed over here; the controller subscribes to their clicks in its own
    // Start and hides the one that leads nowhere.
    controller->previousButton = previous.Get<engine::Button>();
    UiBuilder next = Button(carousel, "Next", ">", ScreenTheme::OFFER_QUIET_COLOR, 36.0f).At(TextAnchor::MiddleRight, 0.0f, 0.0f).Size(64.0f, 64.0f);
    controller->nextButton = next.Get<engine::Button>();
}

} // namespace

// Fitted to the window as the game's screens are, the panel in the safe area clear of the banner:
// in a wide window the pages at the left and the perks and buttons at the right, in an upright one
// everything stacked.
engine::GameObject* RemoteOfferScreenBuilder::BuildScreen(const std::string& name, const OfferScreenDescription& screen, engine::Transform* parent) {
    UiBuilder root = Prefabs::MakeRoot(name.c_str(), parent);
    OrientationLayout& layout = *OrientationLayout::On(root.object());
    // The placing functions passed through this helper take `pages` by value or capture nothing,
    // so they do not depend on the local variables of this function after it returns.
    auto portrait = [&layout](UiBuilder& node, const std::function<void(UiBuilder&)>& place) { layout.Portrait(node.rect(), place); };
    auto* view = root.Add<UniversalSubscriptionView>();
    view->_canvasGroup = root.Add<engine::CanvasGroup>();
    root.Panel("Dim", nullptr, ScreenTheme::POPUP_DIM_COLOR).Stretch().RaycastTarget(true);
    UiBuilder safe = root.Child("SafeArea").Stretch();
    safe.Add<SafeArea>();
    // Whether there are pages picks the whole layout. With pages the panel is 1040 x 540 in a wide
    // window and 640 x 1000 in an upright one; without them it is 680 x 540 and 640 x 640.
    const bool pages = !screen.pages.empty();
    UiBuilder holder = safe.Panel("Holder", nullptr, ToColor(screen.panelColor)).Size(pages ? 1040.0f : 680.0f, 540.0f);
    portrait(holder, [pages](UiBuilder& node) { node.Size(640.0f, pages ? 1000.0f : 640.0f); });
    Prefabs::GrowIn(holder, 0.0f);
    view->_holderTransform = holder.rect();
    UiBuilder title = Text(holder, "Title", screen.title, 48.0f, true).At(TextAnchor::UpperCenter, 0.0f, -24.0f).Size(pages ? 800.0f : 440.0f, 72.0f);
    // The wide title of 800 would not fit the 640 panel of an upright window, so it is narrowed to
    // 440 there, which also leaves room at the side for the close button.
    portrait(title, [](UiBuilder& node) { node.Size(440.0f, 72.0f); });
    if (pages) BuildCarousel(holder, screen, layout);
    // The perks and the two buttons are created without a place, since both branches below set
    // position and size.
    UiBuilder perks = Text(holder, "Perks", screen.perks, 28.0f, false);
    UiBuilder subscribe = Button(holder, "Subscribe", screen.subscribe, ToColor(screen.accentColor), 40.0f);
    UiBuilder noThanks = Button(holder, "NoThanks", screen.noThanks, ScreenTheme::OFFER_QUIET_COLOR, 28.0f);
    if (pages) {
        perks.At(TextAnchor::UpperRight, -40.0f, -110.0f).Size(380.0f, 130.0f);
        subscribe.At(TextAnchor::LowerRight, -60.0f, 124.0f).Size(340.0f, 96.0f);
        noThanks.At(TextAnchor::LowerRight, -90.0f, 28.0f).Size(280.0f, 72.0f);
        // In an upright window the perks start 480 below the top, under the carousel, which ends
        // at 110 + 300 = 410, and its dots, which hang up to 40 below that.
        portrait(perks, [](UiBuilder& node) { node.At(TextAnchor::UpperCenter, 0.0f, -480.0f).Size(560.0f, 130.0f); });
        portrait(subscribe, [](UiBuilder& node) { node.At(TextAnchor::LowerCenter, 0.0f, 124.0f); });
        portrait(noThanks, [](UiBuilder& node) { node.At(TextAnchor::LowerCenter, 0.0f, 28.0f); });
    } else {
        // Without pages the children are centred, so the same places suit both orientations and no
        // upright variant is needed.
        perks.At(TextAnchor::UpperCenter, 0.0f, -110.0f).Size(600.0f, 130.0f);
        subscribe.At(TextAnchor::LowerCenter, 0.0f, 124.0f).Size(420.0f, 100.0f);
        noThanks.At(TextAnchor::LowerCenter, 0.0f, 28.0f).Size(280.0f, 72.0f);
    }
    view->_subscribe = subscribe.Get<engine::Button>();
    Prefabs::OnClick(subscribe, view, &UniversalSubscriptionView::OnSubscribeClicked);
    // Starts growing a second after the panel does, so the subscribe button stands alone at first.
    Prefabs::GrowIn(noThanks, 1.0f);
    view->_noThanks = noThanks.Get<engine::Button>();
    Prefabs::OnClick(noThanks, view, &UniversalSubscriptionView::OnNoThanksClicked);
    UiBuilder close = Button(holder, "Close", "X", ScreenTheme::OFFER_QUIET_COLOR, 36.0f).At(TextAnchor::UpperRight, -16.0f, -16.0f).Size(64.0f, 64.0f);
    view->_close = close.Get<engine::Button>();
    // `_close` has to be filled before this line, because its button is the one that the cancel
    // input is tied to.
    engine::PressOnCancel::Attach(root.object(), view->_close.Get());
    Prefabs::OnClick(close, view, &UniversalSubscriptionView::OnCloseClicked);
    return root.object();
}

std::optional<OfferScreenDescription> OfferScreenDescription::Parse(const nlohmann::json& json, std::string& error) {
    if (!json.is_object()) {
        error = "the description is no JSON object";
        return std::nullopt;
    }
    auto kind = json.find("screen");
    // The kind is checked before any other field, so a description meant for another sort of
    // screen is refused for that reason and not for some field inside it.
    if (kind == json.end() || !kind->is_string() || kind->get<std::string>() != SCREEN) {
        error = std::string("the screen kind is not \"") + SCREEN + "\"";
        return std::nullopt;
    }
    OfferScreenDescription screen;
    // The chain stops at the first bad field, so `error` names that one. Fields already read are
    // dropped with `screen` when nothing is returned.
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
        // The limit is tested before any page is read. A missing or empty list is valid and gives
        // the screen without a carousel.
        if (!pages->is_array() || pages->size() > MAX_PAGES) {
            error = "\"pages\" is no list of at most " + std::to_string(MAX_PAGES) + " pages";
            return std::nullopt;
        }
        for (const nlohmann::json& entry : *pages) {
            Page page;
            if (!entry.is_object() || !ReadText(entry, "title", page.title, error) || !ReadColor(entry, "color", page.color, error)) {
                // The readers have set `error` if a field was bad; it is still empty only when the
                // entry was no object, because they are not called then. This relies on the caller
                // passing an empty `error` in.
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
    // Parsing comes before registration, so a bad description leaves an earlier prefab of the same
    // name in place.
    std::optional<OfferScreenDescription> screen = OfferScreenDescription::Parse(description, error);
    if (!screen) return {};
    // Bundle "spring" and asset "offer" give "RemoteOffers/spring/offer". The bundle is part of
    // the name so that equal asset names from two bundles do not collide.
    const std::string name = PREFAB_PREFIX + bundleName + "/" + assetName;
    // The builder runs later than this call, so it owns copies of the parsed screen and the asset
    // name. The JSON need not outlive Register.
    engine::Prefab::Register(name, [screen = *screen, assetName](engine::Transform* parent) { return BuildScreen(assetName, screen, parent); });
    return engine::PrefabReference{name};
}

} // namespace game
