/*
 * Runs the life of a companion snake alongside an evolution. Set-up checks the config and makes a
 * pool of body parts; activation clones and wires an assistant that draws on that pool, and
 * deactivation hands the parts back before destroying it. The pool belongs to the evolution and
 * outlasts each assistant, so parts can serve the next one. The distance and speed queries look
 * the snakes up on each call and answer 0 when one they need is gone.
 */
#include "game/Scripts/Core/Gameplay/Evolutions/Assistant/AssistantSnakeEvolution.h"

#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Assistant/AssistantSnakeController.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Assistant/AssistantSnakeEvolutionConfig.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeHead.h"
#include "game/Scripts/Core/Gameplay/Movement/SnakeHeadMovement.h"
#include "game/Scripts/Core/Gameplay/Speed/SnakeSpeedAggregator.h"
#include "game/Scripts/Core/Gameplay/Speed/SpeedCalculators.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

#include <stdexcept>

namespace game {

void AssistantSnakeEvolutionConfig::Deserialize(const engine::AssetReader& reader) {
    EvolutionProduct::Deserialize(reader);
    reader.Read("assistantSnakeTemplate", assistantSnakeTemplate);
    reader.Read("spawnOffset", spawnOffset);
    reader.ReadRef("skinConfig", skinConfig);
    reader.Read("middleBodyPartTemplate", middleBodyPartTemplate);
}

AssistantSnakeEvolution::~AssistantSnakeEvolution() {
    // The pool is null if OnInitialized never ran or threw on a wrong config.
    if (_middleBodyPartPool) _middleBodyPartPool->Clear();
}

void AssistantSnakeEvolution::OnInitialized() {
    _config = dynamic_cast<AssistantSnakeEvolutionConfig*>(config);
    // Thrown before the pool and its holder are made, so a failed set-up leaves neither behind.
    if (!_config) throw std::invalid_argument("AssistantSnakeEvolution: config is not AssistantSnakeEvolutionConfig");
    _middleBodyPartPool = std::make_unique<PoolComponent<SnakeBodyPart>>();
    // The holder is made under the owner and then made a root, so it stays in the owner's scene.
    engine::Transform* folder = nullptr;
    if (snakeController) {
        folder = engine::GameObject::Create("AssistantMiddleBodyPart_Pool", snakeController->transform())->transform();
        folder->SetParent(nullptr);
    }
    // The count of 0 means no part is cloned for an evolution that is never activated. The
    // container is handed over here, so Construct has to come first.
    _middleBodyPartPool->Initialize(_config->middleBodyPartTemplate.name, 0, folder, _container);
}

void AssistantSnakeEvolution::Activate() {
    SnakeEvolution::Activate();
    Spawn();
}

void AssistantSnakeEvolution::Deactivate() {
    SnakeEvolution::Deactivate();
    RemoveAssistant();
}

void AssistantSnakeEvolution::Spawn() {
    if (!_config || !snakeController || !_container) return;
    // Activating twice replaces the assistant instead of leaving two. This comes before the
    // template checks, so a failed spawn leaves none.
    RemoveAssistant();
    if (!_config->assistantSnakeTemplate.IsSet()) {
        engine::Log::Error("[AssistantSnakeEvolution] {0} names no assistant template", _config->path());
        return;
    }
    engine::GameObject* object = _container->InstantiatePrefab(_config->assistantSnakeTemplate.name, snakeController->transform());
    if (!object) return;
    // Moved up to be the owner's sibling: as a child it would be carried along by the owner's
    // transform on top of its own steering.
    object->transform()->SetParent(snakeController->transform()->parent());
    auto* assistant = object->GetComponent<AssistantSnakeController>();
    if (!assistant) {
        engine::Log::Error("[AssistantSnakeEvolution] The template '{0}' has no AssistantSnakeController", _config->assistantSnakeTemplate.name);
        engine::GameObject::Destroy(object);
        return;
    }
    // Stored before the set-up below, so RemoveAssistant can find the snake from here on.
    _assistantSnakeController = engine::Ref<AssistantSnakeController>(assistant);
    assistant->SetOwnerSnake(snakeController);
    // Beside the owner's head: templates are built at the origin, far from where the owner is.
    SnakeHead* ownerHead = snakeController->Head();
    object->transform()->SetPosition(ownerHead ? ownerHead->transform()->position() : snakeController->Position());
    object->transform()->SetRotation(engine::Quaternion::identity());
    const SnakeHeadMovement* ownerMovement = snakeController->HeadMovement();
    // The yaw of 0 agrees with the identity rotation just set. The owner's base speed is copied
    // once, not its current speed, so a momentary change at the time of the spawn is not built in.
    assistant->Initialize(PlayerType::AssistantEvolution, _middleBodyPartPool.get(), _config->skinConfig, 0.0f, "Player", 1,
                          ownerMovement ? ownerMovement->BaseSpeed() : -1.0f, BotType::Unknown);
    assistant->Activate();
    // The offset needs the head's axes, so it waits until the snake has been initialised. It moves
    // the whole object: (3, 0, -2) puts it 3 to the head's right and 2 behind.
    if (engine::Transform* head = assistant->HeadTransform()) {
        const engine::Vector3& offset = _config->spawnOffset;
        object->transform()->SetPosition(object->transform()->position() + head->right() * offset.x + head->up() * offset.y + head->forward() * offset.z);
    }
    SnakeHeadMovement* movement = assistant->HeadMovement();
    SnakeSpeedAggregator* speed = movement ? movement->SpeedAggregator() : nullptr;
    // The link is optional: without a movement, an aggregator or a calculator of this class, the
    // assistant still runs, only unlinked.
    if (auto* distance = dynamic_cast<DistanceSpeedCalculator*>(speed ? speed->GetSpeedCalculator(SpeedCalculatorType::AssistantDistanceToSpeed) : nullptr)) {
        distance->SetSnakeEvolutionsController(this);
    }
}

void AssistantSnakeEvolution::RemoveAssistant() {
    AssistantSnakeController* assistant = _assistantSnakeController.Get();
    // Cleared before anything is torn down, so a repeated call finds nothing to do. Spawn,
    // Deactivate and Release all come through here, in any order.
    _assistantSnakeController = nullptr;
    if (!assistant) return;
    // Its parts go back to the pool first; destroyed with it, they would be lost to the pool.
    assistant->ReturnToPool();
    engine::GameObject::Destroy(assistant->gameObject());
}

float AssistantSnakeEvolution::GetDistanceFromOwner() const {
    const AssistantSnakeController* assistant = _assistantSnakeController.Get();
    const SnakeController* owner = LiveSnake();
    const SnakeHead* ownerHead = owner ? owner->Head() : nullptr;
    const SnakeHead* assistantHead = assistant ? assistant->Head() : nullptr;
    if (!ownerHead || !assistantHead) return 0.0f;
    // Measured in a straight line in three dimensions, so a difference in height counts as well.
    return engine::Vector3::Distance(ownerHead->transform()->position(), assistantHead->transform()->position());
}

float AssistantSnakeEvolution::MovementSpeed() const {
    const AssistantSnakeController* assistant = _assistantSnakeController.Get();
    const SnakeHeadMovement* movement = assistant ? assistant->HeadMovement() : nullptr;
    // The base speed, whereas OwnerSpeed reports the current one; swapping them would change what
    // the two values say when compared.
    return movement ? movement->BaseSpeed() : 0.0f;
}

float AssistantSnakeEvolution::OwnerSpeed() const {
    const SnakeController* owner = LiveSnake();
    const SnakeHeadMovement* movement = owner ? owner->HeadMovement() : nullptr;
    return movement ? movement->CurrentSpeed() : 0.0f;
}

} // namespace game
