#pragma once

#include "game/Scripts/Core/Gameplay/Skins/SnakeBodyPartModel.h"
#include "game/Scripts/Helpers/FxManager/FxEnum.h"

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {
class BoxCollider;
class GameObject;
class Transform;
} // namespace engine

namespace game {

class BossFightSnake;
class SnakeSkinConfig;
class SnakeSkinListener;

// One part of a boss-duel snake (the head derives from it): a box the other snake's head can
// touch, a skin listener that loads the part's model, and the centre the camera and effects use.
//
// Object layout (made by the boss templates): this component and the box collider on the part
// object, whose uniform local scale is the snake's scale; the "Center" child; the model holder
// with the skin listener. The listener lives under the part and goes with it.
class BossFightBodyPart : public engine::Component {
public:
    engine::BoxCollider* boxCollider = nullptr;
    FxEnum eatenEffect = FxEnum::SnakePartEaten;
    SnakeSkinListener* skinListener = nullptr;
    engine::Transform* center = nullptr;

    // Takes the owner, skin and body stage, and asks the skin listener for the skin (a random
    // variant when asked); the model arrives on a later frame through OnModelLoaded. A second call
    // replaces the first.
    virtual void Initialize(SnakeSkinConfig* skinConfig, BossFightSnake* owner, bool randomPart, int evolutionIndex);
    // A model has arrived: with stages and a stage index inside them, only that stage is shown;
    // otherwise the model stays as it came.
    virtual void OnModelLoaded(engine::GameObject* model);
    // The part has been eaten: its collider goes off, so nothing touches it again.
    void SetEaten();

    BossFightSnake* Owner() const { return _owner; }
    // The centre transform (the part's own without one).
    engine::Transform* Center() const;
    // The collider's size along z times the part's local z scale (0 without a collider).
    float Length() const;
    SnakeSkinConfig* SkinConfig() const { return _skinConfig; }
    int EvolutionIndex() const { return _evolutionIndex; }
    bool IsRandomPart() const { return _randomPart; }
    bool IsEaten() const { return _eaten; }
    const std::vector<EvolutionRenderer>& GetEvolutionRenderers() const { return _evolutionRenderers; }

protected:
    bool WantsUpdate() const override { return false; }

private:
    void StopListening();

    BossFightSnake* _owner = nullptr;
    SnakeSkinConfig* _skinConfig = nullptr;
    int _evolutionIndex = 0;
    std::vector<EvolutionRenderer> _evolutionRenderers;
    bool _randomPart = false;
    bool _eaten = false;
    std::uint64_t _modelLoadedToken = 0;
};

} // namespace game
