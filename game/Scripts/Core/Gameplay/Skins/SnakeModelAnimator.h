#pragma once

#include "engine/core/Component.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

// The small animator of the generated models: the head's "Eat" trigger plays a chomp (a squash
// and stretch of `animatedTransform`), and legs swing while `speed` is above 0 with the gait the
// integer parameter "LegsType" picks (1: pairs in step, 2: in turn). Parameters and triggers are
// by name, as a designer's animator takes them; unknown triggers are ignored.
class SnakeModelAnimator : public engine::Component {
public:
    static constexpr const char* EAT_TRIGGER = "Eat";
    static constexpr const char* LEGS_TYPE = "LegsType";
    static constexpr float EAT_DURATION = 0.25f;
    static constexpr float LEG_SWING_DEGREES = 35.0f;
    static constexpr float STEPS_PER_SECOND = 3.0f;

    engine::Transform* animatedTransform = nullptr;
    std::vector<engine::Transform*> legs;
    // Playback rate: 0 holds every clip where it is.
    float speed = 1.0f;

    // Fires a trigger ("Eat" restarts the chomp).
    void SetTrigger(const std::string& name);
    void SetInteger(const std::string& name, int value);
    // The parameter, or 0 when it was never set.
    int GetInteger(const std::string& name) const;
    // True while the chomp plays.
    bool IsEating() const { return _eatTime >= 0.0f; }
    int EatCount() const { return _eatCount; }
    // Advances the clips by `deltaTime` seconds of animation time (Update does this each frame).
    void Advance(float deltaTime);

protected:
    void Update() override;

private:
    void ApplyEat();
    void ApplyLegs();

    std::vector<std::pair<std::string, int>> _integers;
    float _eatTime = -1.0f;
    int _eatCount = 0;
    float _legPhase = 0.0f;
};

} // namespace game
