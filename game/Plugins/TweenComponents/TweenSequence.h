#pragma once

#include "game/Plugins/TweenComponents/TweenAnimationBase.h"

#include <vector>

namespace game {

// A tween component of tweens played one after another, or together with the one before when
// marked parallel, with loops of the whole.
class TweenSequence : public TweenAnimationBase {
public:
    // Appends a copy of the last record when copyLast (and there is one), otherwise a fresh
    // sequence element.
    void AddNew(bool copyLast);

protected:
    // Logs "Sequence cann't contains less than 2 tweens!" and builds nothing with fewer than two.
    std::shared_ptr<engine::Tween> CreateAnimationTween() override;

private:
    friend struct TweenSequenceTestAccess;

    int _loopsCount = 1;
    engine::LoopType _loopType = engine::LoopType::Restart;
    std::vector<TweenSettings> _tweens;
};

} // namespace game
