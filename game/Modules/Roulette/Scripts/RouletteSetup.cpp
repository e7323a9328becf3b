/*
 * Loads the wheel's tuning and builds the straight reward wheel from it in code. Register makes
 * the configuration type known to the asset registry, from which BuildSimpleRoulette loads it. The
 * build creates the bar, its slots, the arrow and the claim button, and links them through the
 * manager. A press on the button ends in the manager's OnClickResult. BuildSimpleRoulette itself
 * does not call Activate on the wheel.
 */
#include "game/Modules/Roulette/Scripts/RouletteSetup.h"

#include "game/Components/UI/ScreenTheme.h"
#include "game/Components/UI/UiSprites.h"
#include "game/Modules/Roulette/Scripts/BaseRoulette.h"
#include "game/Modules/Roulette/Scripts/RouletteConfig.h"
#include "game/Modules/UIModule/Scripts/Components/UIButton.h"
#include "game/Modules/UIModule/Scripts/Roulette/RouletteManager.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <string>

namespace game {

void RouletteConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("boosts", boosts);
    reader.Read("arrowDuration", arrowDuration);
    reader.Read("rectSize", rectSize);
    reader.Read("marginBorders", marginBorders);
    reader.Read("offsetYarrow", offsetYarrow);
    // An empty list is reported at load because the slot width is the bar's width divided by the
    // number of boosts.
    if (boosts.empty()) reader.Fail("boosts", "needs at least one slot");
    if (arrowDuration <= 0.0f) reader.Fail("arrowDuration", "must be positive");
}

void RouletteSetup::Register() { engine::AssetRegistry::RegisterType<RouletteConfig>("RouletteConfig"); }

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;

const Color SLOT_COLORS[] = {{0.25f, 0.55f, 0.95f, 1.0f}, {0.55f, 0.35f, 0.9f, 1.0f}, {0.95f, 0.65f, 0.15f, 1.0f}};

} // namespace

RouletteManager* RouletteSetup::BuildSimpleRoulette(engine::RectTransform* parent) {
    // A missing asset is reported by the registry like a damaged one.
    const auto* config = engine::AssetRegistry::Load<RouletteConfig>(RouletteConfig::PATH);
    // Checked before any object is created, so a failure leaves nothing half-built under the
    // parent.
    if (!config || config->boosts.empty()) {
        engine::Log::Error("[RouletteSetup] The asset '{0}' is {1}; no reward wheel", RouletteConfig::PATH,
                           config ? "without boosts" : "missing or damaged");
        return nullptr;
    }
    // The extra 110 makes room for the claim button: with a bar 90 high the root is 200, the bar
    // takes the top 90, the button the bottom 90, and 20 stay free between them.
    UiBuilder root = UiBuilder(parent).Child("RewardWheel").Size(config->rectSize.x, config->rectSize.y + 110.0f);
    auto* manager = root.Add<RouletteManager>();
    UiBuilder bar = root.Child("Bar").At(TextAnchor::UpperCenter, 0.0f, 0.0f).Size(config->rectSize.x, config->rectSize.y);
    auto* wheel = bar.Add<SimpleRoulette>();
    wheel->_rectSize = config->rectSize;
    wheel->_marginBorders = config->marginBorders;
    wheel->arrowDuration = config->arrowDuration;
    wheel->offsetYarrow = config->offsetYarrow;
    UiBuilder slots = bar.Child("Slots").Stretch().HorizontalLayout(0.0f, {}, TextAnchor::MiddleCenter);
    // The slots share the bar evenly with no spacing: 600 wide with 5 boosts gives 120 each.
    const float slotWidth = config->rectSize.x / static_cast<float>(config->boosts.size());
    for (std::size_t i = 0; i < config->boosts.size(); ++i) {
        const int boost = config->boosts[i];
        // The colour follows the multiplier and not the position, so equal boosts look alike: 3
        // takes entry 0, while 2 and 5 both take entry 2.
        const Color color = SLOT_COLORS[static_cast<std::size_t>(boost) % 3];
        UiBuilder slot = slots.Panel("Slot" + std::to_string(i), UiSprites::Find("Button"), color).Width(slotWidth).Height(config->rectSize.y);
        slot.Label("Label", "x" + std::to_string(boost)).Stretch().FontSize(36.0f).Align(TextAnchor::MiddleCenter).Bold().Tint(Color::white()).RaycastTarget(false);
        // Both lists grow in the same pass, so one index names the multiplier and its object;
        // OnSlot relies on this.
        wheel->slices.push_back({boost, color});
        wheel->slicesTr.emplace_back(slot.rect());
    }
    UiBuilder arrowRoot = bar.Child("Arrow").Stretch();
    auto* arrow = arrowRoot.Add<Arrow>();
    UiBuilder pointer = arrowRoot.Panel("Pointer", UiSprites::Find("WheelPointer"), Color::white()).Size(18.0f, config->rectSize.y + 24.0f).RaycastTarget(false);
    // The pointer image is what the arrow component moves; the component itself sits on a parent
    // stretched over the whole bar.
    arrow->_arrow = pointer.rect();
    wheel->_arrow = arrow;
    manager->roulette = wheel;

    UiBuilder claim = root.Panel("ClaimButton", UiSprites::Find("Button"), ScreenTheme::PRIMARY_COLOR).At(TextAnchor::LowerCenter, 0.0f, 0.0f).Size(320.0f, 90.0f);
    auto* button = claim.Add<UIButton>();
    button->IsDefaultAnimationInteract = false;
    button->SetTargetGraphic(claim.Get<engine::Image>());
    claim.Label("Label", "Claim (watch ad)").Stretch().FontSize(32.0f).Align(TextAnchor::MiddleCenter).Bold().Tint(Color::white()).RaycastTarget(false);
    // The handler keeps a Ref and checks it on each click, so a click after the manager is gone
    // does nothing.
    engine::Ref<RouletteManager> managerRef(manager);
    button->Clicked.Subscribe([managerRef] {
        if (RouletteManager* alive = managerRef.Get()) alive->OnClickResult();
    });
    return manager;
}

} // namespace game
