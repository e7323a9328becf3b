/*
 * Switches a star between blank and filled, either at once or through a sequence that the caller
 * plays. The direct setters toggle the two image objects, while GetFilledAnimation prepares the
 * filled image and builds its tweens around SetFilled.
 */
#include "game/Modules/UIModule/Scripts/UIItems/Star.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

void Star::SetBlank() {
    if (engine::Image* star = _star.Get()) star->gameObject()->SetActive(false);
    if (engine::Image* blank = _blank.Get()) blank->gameObject()->SetActive(true);
}

void Star::SetFilled() {
    if (engine::Image* star = _star.Get()) star->gameObject()->SetActive(true);
    if (engine::Image* blank = _blank.Get()) blank->gameObject()->SetActive(false);
}

std::shared_ptr<engine::Sequence> Star::GetFilledAnimation() {
    auto sequence = engine::Tweens::MakeSequence();
    // The callback holds a Ref instead of this, so if it outlives the star it finds null and does
    // nothing.
    engine::Ref<Star> self(this);
    sequence->InsertCallback(0.0f, [self] {
        if (Star* star = self.Get()) star->SetFilled();
    });
    if (engine::Image* star = _star.Get()) {
        engine::Transform* image = star->transform();
        // Scale and alpha are set during this call, not when playback starts, so the tweens begin
        // from 1.5 and 0.
        image->SetLocalScale({1.5f, 1.5f, 1.5f});
        engine::Color c = star->color();
        c.a = 0.0f;
        star->SetColor(c);
        sequence->Insert(0.0f, engine::Tweens::Scale(image, 1.0f, FILL_DURATION));
        auto fade = engine::Tweens::Fade(static_cast<engine::ITweenColor*>(star), 1.0f, FILL_DURATION);
        fade->SetEase(engine::Ease::InQuad);
        sequence->Insert(0.0f, fade);
    }
    auto turn = engine::Tweens::Rotate(transform(), {0.0f, 0.0f, TURN_ANGLE}, TURN_DURATION);
    // Two yoyo loops of 0.3 s make the turn the longest part, 0.6 s against 0.5 s for the fill.
    turn->SetLoops(2, engine::LoopType::Yoyo);
    sequence->Insert(0.0f, turn);
    sequence->SetLink(gameObject());
    sequence->Pause();
    return sequence;
}

} // namespace game
