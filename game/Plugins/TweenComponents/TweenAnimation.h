#pragma once

#include "game/Plugins/TweenComponents/TweenAnimationBase.h"

namespace game {

// A tween component of one tween.
class TweenAnimation : public TweenAnimationBase {
public:
    // Back to a fresh record (the editor's reset).
    void Reset() { _settings = CreateNewSettings(); }

protected:
    std::shared_ptr<engine::Tween> CreateAnimationTween() override { return CreateTween(_settings); }

private:
    friend struct TweenAnimationTestAccess;

    TweenSettings _settings = CreateNewSettings();
};

} // namespace game
