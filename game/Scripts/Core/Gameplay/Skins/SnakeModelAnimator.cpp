/*
 * Computes a chomp and a leg swing from two clocks instead of stored clips. Update passes the
 * frame time to Advance, which scales it by speed, moves the clocks and writes the poses through
 * ApplyEat and ApplyLegs. A negative _eatTime means that no chomp runs.
 */
#include "game/Scripts/Core/Gameplay/Skins/SnakeModelAnimator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <cmath>

namespace game {

namespace {
constexpr float PI = 3.14159265358979f;
}

void SnakeModelAnimator::SetTrigger(const std::string& name) {
    if (name != EAT_TRIGGER) return;
    _eatTime = 0.0f;
    ++_eatCount;
}

void SnakeModelAnimator::SetInteger(const std::string& name, int value) {
    for (auto& [key, stored] : _integers) {
        if (key == name) {
            stored = value;
            return;
        }
    }
    _integers.emplace_back(name, value);
}

int SnakeModelAnimator::GetInteger(const std::string& name) const {
    for (const auto& [key, stored] : _integers) {
        if (key == name) return stored;
    }
    return 0;
}

void SnakeModelAnimator::Update() { Advance(engine::Time::deltaTime()); }

void SnakeModelAnimator::Advance(float deltaTime) {
    const float step = deltaTime * speed;
    if (_eatTime >= 0.0f) {
        _eatTime += step;
        ApplyEat();
    }
    if (!legs.empty() && step != 0.0f) {
        _legPhase = std::fmod(_legPhase + step * STEPS_PER_SECOND * 2.0f * PI, 2.0f * PI);
        ApplyLegs();
    }
}

void SnakeModelAnimator::ApplyEat() {
    // Ending the chomp before the pose is computed makes bite 0, so the last write restores scale
    // 1. Halfway, at 0.125 s, bite is 1 and the scale is (1.18, 0.88, 0.78).
    if (_eatTime >= EAT_DURATION) _eatTime = -1.0f;
    if (!animatedTransform) return;
    const float bite = _eatTime < 0.0f ? 0.0f : std::sin(PI * _eatTime / EAT_DURATION);
    animatedTransform->SetLocalScale({1.0f + 0.18f * bite, 1.0f - 0.12f * bite, 1.0f - 0.22f * bite});
}

void SnakeModelAnimator::ApplyLegs() {
    // Legs 0 to 3 are shifted by 0, 90, 180 and 270 degrees for type 2, else by 0, 180, 360 and
    // 540, so every second leg moves alike. An unset type reads as 0 and takes the latter.
    const float offset = GetInteger(LEGS_TYPE) == 2 ? PI * 0.5f : PI;
    for (std::size_t i = 0; i < legs.size(); ++i) {
        if (!legs[i]) continue;
        const float angle = LEG_SWING_DEGREES * std::sin(_legPhase + offset * static_cast<float>(i));
        legs[i]->SetLocalRotation(engine::Quaternion::AngleAxis(angle, engine::Vector3::right()));
    }
}

} // namespace game
