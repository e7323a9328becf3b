/*
 * Fills a row of stars by chaining their animations into one sequence. For a positive progress,
 * SetProgress blanks the row, replaces the previous sequence with a paused one, lets FillStar
 * append to it and plays it once it is complete.
 */
#include "game/Modules/UIModule/Scripts/UIItems/StarContainer.h"

#include "game/Modules/UIModule/Scripts/UIItems/Star.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace game {

void StarContainer::Start() { SetBlankSprites(); }

void StarContainer::OnDestroy() {
    if (_sequence) _sequence->Kill();
}

void StarContainer::SetBlankSprites() {
    for (const auto& star : _stars) {
        if (Star* s = star.Get()) s->SetBlank();
    }
}

void StarContainer::SetProgress(int progress) {
    SetBlankSprites();
    if (progress <= 0) return;
    if (_sequence) _sequence->Kill();
    _sequence = engine::Tweens::MakeSequence();
    _sequence->SetLink(gameObject());
    _sequence->Pause();
    const int count = static_cast<int>(_stars.size());
    // Progress beyond the row is capped: 5 with three stars fills three.
    const int filled = std::min(count, progress);
    for (int i = 0; i < count; ++i) FillStar(i, i < filled);
    _sequence->Play();
}

void StarContainer::FillStar(int index, bool state) {
    if (!state || index < 0 || index >= static_cast<int>(_stars.size())) return;
    Star* star = _stars[static_cast<std::size_t>(index)].Get();
    if (!star) return;
    // A direct call before any SetProgress creates the sequence here; it stays paused until the
    // caller plays it through sequence().
    if (!_sequence) {
        _sequence = engine::Tweens::MakeSequence();
        _sequence->SetLink(gameObject());
    }
    _sequence->Append(star->GetFilledAnimation());
    _sequence->AppendInterval(INTERVAL);
    _sequence->Pause();
}

} // namespace game
