#pragma once

#include "game/Plugins/TweenComponents/AnimationBehaviour.h"
#include "game/Plugins/TweenComponents/IAnimation.h"
#include "game/Plugins/TweenComponents/TweenSettings.h"

#include "engine/core/Component.h"

#include <memory>

namespace engine {
class Tween;
}

namespace game {

// The base of the designer-configured tween components: builds its tween (Setup), raises the
// behaviour's events and the code handlers at the tween's start, completion, kill, pause and play,
// and acts on its tween when the component is created, enabled, disabled and destroyed as the
// behaviour says (only while the tween exists and is active). A killed or completed tween stays
// referenced but inactive; the next Play builds a new one.
class TweenAnimationBase : public engine::Component, public IAnimation {
public:
    // Plays the live tween when it exists and is active; otherwise builds a new one (Setup).
    IAnimation& Play() override;
    IAnimation& Pause() override;
    // From its beginning, its delay included and unchanged.
    IAnimation& Restart() override;
    // When a tween exists, kills it, completing it first when asked.
    IAnimation& Kill(bool complete) override;
    IAnimation& OnStart(Handler handler) override;
    IAnimation& OnComplete(Handler handler) override;
    IAnimation& OnKill(Handler handler) override;
    IAnimation& OnPause(Handler handler) override;
    IAnimation& OnPlay(Handler handler) override;

    // Back to the live tween's beginning (its delay included), paused.
    void Rewind();
    // Builds the tween and its notifications; the tween starts by itself.
    void Setup();
    // The live tween (or the last one, inactive once killed or completed); null before Setup or
    // when building failed.
    const std::shared_ptr<engine::Tween>& tween() const { return _tween; }

    // A fresh record: linear ease, a linear 0..1 curve, white, one restart loop, the rest empty.
    static TweenSettings CreateNewSettings();
    // Builds the tween a record describes; null (logged) for an unknown animation.
    static std::shared_ptr<engine::Tween> CreateTween(const TweenSettings& settings);

protected:
    // Builds the component's tween; null when it cannot (logged).
    virtual std::shared_ptr<engine::Tween> CreateAnimationTween() = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    friend struct TweenAnimationBaseTestAccess;

    bool Live() const;

    AnimationBehaviour _behaviour;

    std::shared_ptr<engine::Tween> _tween;
    Handler _onStartHandler;
    Handler _onCompleteHandler;
    Handler _onKillHandler;
    Handler _onPauseHandler;
    Handler _onPlayHandler;
};

} // namespace game
