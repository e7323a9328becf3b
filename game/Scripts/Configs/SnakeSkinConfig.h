#pragma once

#include "game/Scripts/Core/Shop/Skin.h"

#include "engine/assets/AssetReference.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class FoodPieceConfig;

// The model slots of a snake skin.
ENGINE_ENUM(SnakeSkinType, Unknown = 0, Head = 1, Body = 2, Tail = 3, TwoHeads = 4)

// One model slot of a skin: the model template (a catalogue reference) and its random variants.
struct SnakeSkinTypeConfig {
    SnakeSkinType type = SnakeSkinType::Unknown;
    engine::AssetReference template_;
    bool hasRandomParts = false;
    std::vector<engine::AssetReference> randomParts;

    void Deserialize(const engine::AssetReader& reader);
};

// A snake's skin: its part models by slot, the food it sheds and the spacing of its parts. A
// slot's template names a model asset (SnakeModelConfig), which becomes instantiable by the asset
// catalogue when the skin loads.
//   {"$type": "SnakeSkinConfig", "_hash": "snake_green", "foodPieceConfig": {"$ref": "..."},
//    "skins": [{"type": "Head", "template": {"$ref": "Gameplay/Snake/Models/MossHead"}}, ...],
//    "piecesSpacing": 1}
// A skin without slots, or a slot without a template, is refused at load.
class SnakeSkinConfig : public Skin {
public:
    using LoadedCallback = std::function<void(engine::GameObject*)>;

    FoodPieceConfig* foodPieceConfig = nullptr;
    std::vector<SnakeSkinTypeConfig> skins;
    float piecesSpacing = 1.0f;

    // The first slot of that type, or null.
    const SnakeSkinTypeConfig* GetSkin(SnakeSkinType type) const;
    // Shows the slot's model (a random variant when asked and the slot has some) under `parent`.
    // A live spare of that model (see ReleaseInstance) is moved under `parent`, activated and
    // handed to onLoaded at once, before this returns; otherwise the asset catalogue makes one and
    // onLoaded gets it on a later frame, or null when it could not be made. False (logged, no
    // call) when the skin has no slot of that type.
    template <typename Callback>
    bool Instantiate(SnakeSkinType type, Callback&& onLoaded, engine::Transform* parent, bool randomPart) {
        const engine::AssetReference* reference = ChooseReference(type, randomPart);
        if (!reference) return false;
        if (engine::GameObject* spare = TakeSpare(*reference, parent)) {
            onLoaded(spare);
            return true;
        }
        Make(*reference, LoadedCallback(std::forward<Callback>(onLoaded)), parent);
        return true;
    }
    // Lets go of an object Instantiate made. It is kept as a spare of the model it was made from:
    // deactivated and moved out from under its parent to a root of its scene (so a scene unload
    // still destroys it), for Instantiate to show again. Objects this skin did not make (or that
    // are being destroyed) are released through the asset catalogue; null is ignored.
    void ReleaseInstance(engine::GameObject* instance);
    // Makes `count` spares of the slot's template and `count` of each of its variants now, through
    // the catalogue (they arrive on a later frame and wait deactivated at the root of the scene),
    // so that parts that never showed a model yet get theirs without making one. Logs and does
    // nothing when the skin has no slot of that type.
    void ReserveSpares(SnakeSkinType type, int count);
    // The live spares kept for the model `reference` names (0 for a model never made here).
    std::size_t SpareCount(const engine::AssetReference& reference) const;

    void Deserialize(const engine::AssetReader& reader) override;

private:
    // The released models of one model reference, and how many were ever made for it (the list's
    // capacity never falls below that, so keeping a spare allocates nothing).
    struct SpareModels {
        std::string key;
        std::vector<engine::Ref<engine::GameObject>> models;
        std::size_t made = 0;
    };

    // The slot's template or, when asked and the slot has some, one of its variants drawn at
    // random; null (logged) when the skin has no slot of that type.
    const engine::AssetReference* ChooseReference(SnakeSkinType type, bool randomPart) const;
    // A live spare of the reference, now under `parent` and active; null when there is none.
    engine::GameObject* TakeSpare(const engine::AssetReference& reference, engine::Transform* parent);
    // Has the catalogue make the reference's model; the new model remembers where it came from.
    void Make(const engine::AssetReference& reference, LoadedCallback onLoaded, engine::Transform* parent);
    SpareModels* FindSpares(const std::string& key);
    const SpareModels* FindSpares(const std::string& key) const;

    std::vector<SpareModels> _spares;
};

} // namespace game
