#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game::UIElements {

// The toolkit's own loading screen (not the game's game::LoadingScreen): start-up may show it between its first and last
// steps; this edition never enables it. The base survives scene loads and shows nothing.
class LoadingScreen : public engine::Component {
public:
    virtual void Show() {}
    virtual void Hide() {}

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }
};

// A loading screen whose text cycles "Loading", "Loading.", "Loading..", "Loading..." in real time,
// 0.2 s each, also while the game is paused.
class BasicLoadingScreen : public LoadingScreen {
public:
    // Starts the text animation.
    void Show() override;
    // Stops it and destroys the screen's object.
    void Hide() override;
    // The text the screen shows now.
    const std::string& loadingText() const { return _loadingText; }

private:
    float _loadingTextAnimationTick = 0.2f;

    engine::Routine Animate();

    std::string _loadingText;
    engine::RoutineHandle _animation;
};

} // namespace game::UIElements
