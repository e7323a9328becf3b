/*
 * Switches legs on and off across the snake's body. Activate lays them out and subscribes to
 * growth, each growth event repeats the full layout, and Deactivate clears the legs and
 * unsubscribes. The subscription token ties these together: 0 means not subscribed.
 */
#include "game/Scripts/Core/Gameplay/Evolutions/LegsSnakeEvolution.h"

#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"
#include "game/Scripts/Core/Gameplay/Evolutions/LegsSnakeEvolutionConfig.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/di/TypeName.h"
#include "engine/log/Log.h"

#include <string>
#include <typeinfo>

namespace game {

namespace {

// "game::Foo" -> "Foo": the class name as a designer knows it.
std::string ClassName(const std::type_info& type) {
    std::string name = engine::TypeName(type);
    // The last "::" is used, so "a::b::C" gives "C".
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace

void LegsSnakeEvolution::OnInitialized() {
    _config = dynamic_cast<LegsSnakeEvolutionConfig*>(config);
    if (_config) return;
    // The null check must come first, since typeid on a dereferenced null pointer throws.
    engine::Log::Error("[LegsSnakeEvolution] Invalid config type: {}", config ? ClassName(typeid(*config)) : std::string("null"));
}

void LegsSnakeEvolution::Activate() {
    SnakeEvolution::Activate();
    UpdateLegs(0);
    // A second Activate lays the legs out again but does not subscribe twice.
    if (!snakeController || _partsAddedToken != 0) return;
    _partsAddedToken = snakeController->OnSnakeBodyPartAdded.Subscribe([this](int added) { UpdateLegs(added); });
}

void LegsSnakeEvolution::Deactivate() {
    SnakeEvolution::Deactivate();
    if (snakeController) {
        for (SnakeBodyPart* part : snakeController->BodyParts()) {
            if (part) part->SetLegsEvolution(false);
        }
    }
    Unsubscribe();
}

void LegsSnakeEvolution::UpdateLegs(int) {
    if (!snakeController) return;
    const int frequency = _config ? _config->legsFrequency : 0;
    const auto& parts = snakeController->BodyParts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i]) continue;
        // With a frequency of 3, indices 0, 3 and 6 get legs; the others are switched off
        // explicitly, which clears legs left by an earlier layout.
        const int index = static_cast<int>(i);
        // A frequency of 0 would divide by zero; it means "the first part only".
        const bool legs = _config && (frequency != 0 ? index % frequency == 0 : index == 0);
        parts[i]->SetLegsEvolution(legs);
    }
}

// Only drops the subscription; legs already shown stay as they are.
void LegsSnakeEvolution::Release() { Unsubscribe(); }

void LegsSnakeEvolution::Unsubscribe() {
    if (snakeController && _partsAddedToken != 0) snakeController->OnSnakeBodyPartAdded.Unsubscribe(_partsAddedToken);
    _partsAddedToken = 0;
}

} // namespace game
