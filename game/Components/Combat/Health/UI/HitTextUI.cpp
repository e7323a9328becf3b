/*
 * Places a text near the projected impact point and runs one sequence that moves it, fades it and
 * finally calls back. Initialize does all the work and can be repeated on the same object, so it
 * first drops the old sequence and makes the text opaque again. The rect transform and the text
 * are both optional; the callback is scheduled without them too.
 */
#include "game/Components/Combat/Health/UI/HitTextUI.h"

#include "game/Components/Combat/Health/Core/Data/DamageData.h"
#include "game/Components/Helpers/IScreenPositionConverter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::Combat {

void HitTextUI::Construct(IScreenPositionConverter* screenPositionConverter) { _screenPositionConverter = screenPositionConverter; }

void HitTextUI::Awake() { rectTransform = dynamic_cast<engine::RectTransform*>(transform()); }

void HitTextUI::OnDestroy() {
    if (_sequence) _sequence->Kill();
    _sequence.reset();
}

void HitTextUI::Initialize(const DamageData& damageData, std::function<void()> onComplete, const engine::Vector3& canvasSize,
                           const std::string& predefinedText) {
    _canvasSize = canvasSize;
    if (_sequence) _sequence->Kill();
    _sequence.reset();
    engine::Vector2 position;
    if (_screenPositionConverter) {
        position = _screenPositionConverter->ConvertToScreenPosition(damageData.ImpactPosition(), {canvasSize.x, canvasSize.y});
    } else {
        engine::Log::Error("[HitTextUI] No screen position converter on {}; the text starts at the canvas centre", name());
    }
    position.x += engine::Random::Range(spawnOffsetRangeX.x, spawnOffsetRangeX.y);
    position.y += engine::Random::Range(spawnOffsetRangeY.x, spawnOffsetRangeY.y);
    // Covers an Initialize that comes before Awake has cached the transform.
    if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    if (rectTransform) rectTransform->SetAnchoredPosition(position);

    // Move and fade are inserted at the same time, so they run side by side. With delay 0.5 and
    // duration 1, both start at 0.5 s and the callback comes at 1.5 s.
    _sequence = engine::Tweens::MakeSequence();
    _sequence->SetLink(gameObject());
    if (rectTransform) {
        auto move = engine::Tweens::AnchorPos(rectTransform, position + targetOffset, duration);
        move->SetEase(movingEase);
        _sequence->Insert(delay, move);
    }
    if (engine::Text* text = damageText.Get()) {
        auto fade = engine::Tweens::Fade(text, 0.0f, duration);
        fade->SetEase(fadingEase);
        _sequence->Insert(delay, fade);
    }
    // The end of the animation even when there is nothing to move.
    _sequence->InsertCallback(delay + duration, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });

    if (engine::Text* text = damageText.Get()) {
        engine::Color color = text->color();
        // A reused text ended its last run at zero alpha and would stay invisible without this.
        color.a = 1.0f;
        text->SetColor(color);
        if (!predefinedText.empty()) text->SetText(predefinedText);
    }
}

} // namespace game::Combat
