/*
 * Turns a list of tween records into one looping sequence when the base class asks for its tween.
 */
#include "game/Plugins/TweenComponents/TweenSequence.h"

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

namespace game {

void TweenSequence::AddNew(bool copyLast) {
    if (copyLast && !_tweens.empty()) {
        _tweens.push_back(_tweens.back().GetCopy());
        return;
    }
    TweenSettings fresh = CreateNewSettings();
    fresh.isSequenceElement = true;
    _tweens.push_back(std::move(fresh));
}

std::shared_ptr<engine::Tween> TweenSequence::CreateAnimationTween() {
    if (_tweens.size() < 2) {
        engine::Log::Error("Sequence cann't contains less than 2 tweens!");
        return nullptr;
    }
    auto sequence = engine::Tweens::MakeSequence();
    for (const TweenSettings& settings : _tweens) {
        std::shared_ptr<engine::Tween> element = CreateTween(settings);
        // A record whose tween cannot be built is left out, so the sequence may hold fewer
        // elements than the list.
        if (!element) continue;
        // With records A, B marked parallel and C, B runs together with A and C follows them.
        if (settings.isParallel) sequence->Join(element);
        else sequence->Append(element);
    }
    sequence->SetLoops(_loopsCount, _loopType);
    return sequence;
}

} // namespace game
