/*
 * Both calls share one helper that tweens the mark's scale; a dot without a mark logs an error
 * naming its object and is otherwise left alone.
 */
#include "game/Modules/UIModule/Scripts/Components/PageIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace game {

void PageIndicator::Select() { ScaleTo(1.0f); }

void PageIndicator::Deselect() { ScaleTo(0.0f); }

void PageIndicator::ScaleTo(float scale) {
    if (!selected) {
        engine::Log::Error("[PageIndicator] {} has no selected mark", name());
        return;
    }
    engine::Tweens::Scale(selected->transform(), scale, DURATION)->SetEase(engine::Ease::OutBack).SetLink(gameObject());
}

} // namespace game
