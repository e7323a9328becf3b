/*
 * Makes the assistant snake available by name and by kind. One half registers the asset classes
 * and ties the template name to a builder, which assembles a snake without a camera rig and copies
 * its tuning onto the controller. The other half tells the container which classes stand behind
 * the evolution, the steering steps and the steering source. The evolution later clones the
 * template through the container, so both halves have to run before the first activation.
 */
#include "game/Scripts/Core/Gameplay/Evolutions/Assistant/AssistantSetup.h"

#include "game/Scripts/Configs/SnakeTemplateConfig.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Assistant/AssistantCalculators.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Assistant/AssistantSnakeController.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Assistant/AssistantSnakeEvolution.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Assistant/AssistantSnakeEvolutionConfig.h"
#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolutionType.h"
#include "game/Scripts/Core/Gameplay/Snake/PlayerType.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeTemplates.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"

namespace game {

namespace {

constexpr const char* ASSISTANT_TEMPLATE = "Gameplay/Snake/Evolutions/AssistantSnake";
constexpr const char* ASSISTANT_TUNING = "Gameplay/Snake/Evolutions/Assistant/AssistantSnakeTemplate";

// The tuning of the assistant template: the snake's own template tuning and its steering.
//   {"$type": "AssistantSnakeTemplateConfig", "snakeTemplate": {"$ref": "Gameplay/Snake/AssistantSnake"},
//    "positionConfigs": [{"$ref": "..."}], "ownerScaleModifier": 0.5}
class AssistantSnakeTemplateConfig : public engine::Asset {
public:
    SnakeTemplateConfig* snakeTemplate = nullptr;
    // The order in the asset is the order of the steps. The tracker sets the goal that the
    // following step turns toward, and following replaces the result, so the sway has to come
    // after it or it would be overwritten.
    std::vector<BaseCalculatorConfig<AssistantMovementType>*> positionConfigs;
    float ownerScaleModifier = 0.5f;

    void Deserialize(const engine::AssetReader& reader) override {
        engine::Asset::Deserialize(reader);
        reader.ReadRef("snakeTemplate", snakeTemplate);
        reader.Read("positionConfigs", positionConfigs);
        reader.Read("ownerScaleModifier", ownerScaleModifier);
    }
};

// Passed to BuildSnake as a function pointer to choose the controller class; BuildAssistant
// fetches the same component again by its derived type.
SnakeController* AddAssistantController(engine::GameObject* root) { return root->AddComponent<AssistantSnakeController>(); }

// A missing tuning asset does not stop the build: the snake is made with a null template config,
// an empty step list and the controller's own default scale modifier.
engine::GameObject* BuildAssistant(engine::Transform* parent) {
    const AssistantSnakeTemplateConfig* tuning = nullptr;
    if (engine::AssetRegistry::Exists(ASSISTANT_TUNING)) tuning = engine::AssetRegistry::Load<AssistantSnakeTemplateConfig>(ASSISTANT_TUNING);
    else engine::Log::Error("[AssistantSetup] The asset '{0}' is missing; the assistant does not steer", ASSISTANT_TUNING);
    engine::GameObject* root = SnakeTemplates::BuildSnake("AssistantSnake", tuning ? tuning->snakeTemplate : nullptr, parent,
                                                          SnakeTemplates::CameraRig::None, &AddAssistantController);
    auto* controller = root->GetComponent<AssistantSnakeController>();
    // These values must be in place before the controller sets up its head, since that is when the
    // step list is handed to the combiner.
    if (tuning && controller) {
        controller->positionConfigs = tuning->positionConfigs;
        controller->ownerScaleModifier = tuning->ownerScaleModifier;
    }
    return root;
}

} // namespace

// The strings are the "$type" values written in the assets, so they can't change without the
// assets changing too.
void RegisterAssistant() {
    using engine::AssetRegistry;
    AssetRegistry::RegisterType<AssistantSnakeEvolutionConfig>("AssistantSnakeEvolutionConfig");
    AssetRegistry::RegisterType<FollowingAssistantCalculatorConfig>("FollowingAssistantCalculatorConfig");
    AssetRegistry::RegisterType<FoodTrackerCalculatorConfig>("FoodTrackerCalculatorConfig");
    AssetRegistry::RegisterType<SnakeLikeAssistantCalculatorConfig>("SnakeLikeAssistantCalculatorConfig");
    AssetRegistry::RegisterType<AssistantSnakeTemplateConfig>("AssistantSnakeTemplateConfig");
    engine::Prefab::Register(ASSISTANT_TEMPLATE, &BuildAssistant);
}

void BindAssistant(engine::DiContainer& container) {
    // A binding made earlier for this kind wins and is kept.
    if (!container.HasBinding<SnakeEvolution>(SnakeEvolutionType::AssistantSnake)) {
        container.Bind<SnakeEvolution>().To<AssistantSnakeEvolution>().WithId(SnakeEvolutionType::AssistantSnake).AsTransient();
    }
    using Step = BaseCalculator<engine::Vector3, AssistantMovementType>;
    // Steps carry state from frame to frame, such as the current direction or the food target, so
    // two snakes sharing an instance would disturb each other. Hence the transient bindings.
    container.Bind<Step>().To<FollowingAssistantCalculator>().WithId(AssistantMovementType::Following).AsTransient();
    container.Bind<Step>().To<SnakeLikeAssistantCalculator>().WithId(AssistantMovementType::SnakeLike).AsTransient();
    container.Bind<Step>().To<FoodTrackerCalculator>().WithId(AssistantMovementType::FoodTracker).AsTransient();
    container.Bind<ValuesCombiner<engine::Vector3, AssistantMovementType>>().To<AssistantPositionCombiner>().AsTransient();
    // The key is the player type the evolution gives to Initialize. The controller casts its
    // direction getter to AssistantPositionCombiner, so binding another class here would leave the
    // step list unused.
    container.Bind<IGetMovingDirection>().To<AssistantPositionCombiner>().WithId(PlayerType::AssistantEvolution).AsTransient();
}

} // namespace game
