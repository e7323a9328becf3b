/*
 * Turns a pass progress between 0 and 1 into sizes along the popup's rows. The bar takes the
 * progress's share of the height and the cover takes the rest, so with the same progress and the
 * same reference rect they meet at one boundary. The heights are read at the moment of the call,
 * so both need setting again once the rows change the layout.
 */
#include "game/Scripts/UI/BattlePass/BattlePassProgressBar.h"

#include "game/Components/BattlePass/IPassComponent.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopupUtils.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/NumberFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace game {

float BattlePassPopupUtils::ConvertTotalProgress(float progress, int tierIndex, int tierCount) {
    (void)tierIndex;
    if (progress == 1.0f || tierCount <= 0) return progress;
    constexpr float ROUNDING = 1e-4f;
    // The tolerance is in tiers, not in progress. With 10 tiers, 0.37 gives floor(3.7001) = 3 and
    // so 0.3, and 0.299995 gives floor(3.00005) = 3 as well.
    return std::floor(progress * static_cast<float>(tierCount) + ROUNDING) / static_cast<float>(tierCount);
}

void BattlePassProgressBar::SetProgress(float progress) {
    engine::RectTransform* bar = progressBar.Get();
    engine::RectTransform* rows = verticalGroupRect.Get();
    if (!bar || !rows) return;
    const float height = rows->rect().height;
    bar->SetSizeDelta({bar->sizeDelta().x, height * progress});
    engine::Log::Debug("total height: {0}, progress: {1}, sizeDelta: {2}", height, progress, bar->sizeDelta().y);
}

void LockedTiersRect::SetProgress(float progress) {
    engine::RectTransform* cover = rectTransform.Get();
    engine::RectTransform* reference = referenceRectTransform.Get();
    if (cover && reference) cover->SetSizeDelta({cover->sizeDelta().x, (1.0f - progress) * reference->rect().height});
    const float tierProgress = _passComponent ? _passComponent->GetTierProgress(-1) : 0.0f;
    if (engine::Text* text = progressText.Get()) text->SetText(engine::NumberFormat::Format(tierProgress * 100.0f, "F0") + "%");
}

engine::GameObject* LockedTiersRect::CenterObject() const { return progressText.Get() ? progressText->gameObject() : nullptr; }

} // namespace game
