/*
 * Loads a snake skin's model slots and recycles the models made for them. A request picks a
 * reference from a slot, then either reuses a released model from the spare list of that reference
 * or has the catalogue make a new one. Each new model carries an origin component that names its
 * skin and its spare list; release reads it to put the model back in the right list. Spare lists
 * are added on first use and are not removed or reordered, so a stored index keeps its meaning.
 */
#include "game/Scripts/Configs/SnakeSkinConfig.h"

#include "game/Scripts/Configs/FoodPieceConfig.h"
#include "game/Scripts/Configs/SnakeSkinModelOrigin.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeBodyPartModel.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeModelFactory.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace game {

void SnakeSkinTypeConfig::Deserialize(const engine::AssetReader& reader) {
    reader.Read("type", type);
    reader.Read("template", template_);
    reader.Read("hasRandomParts", hasRandomParts);
    reader.Read("randomParts", randomParts);
}

const SnakeSkinTypeConfig* SnakeSkinConfig::GetSkin(SnakeSkinType type) const {
    for (const SnakeSkinTypeConfig& skin : skins) {
        if (skin.type == type) return &skin;
    }
    return nullptr;
}

const engine::AssetReference* SnakeSkinConfig::ChooseReference(SnakeSkinType type, bool randomPart) const {
    const SnakeSkinTypeConfig* slot = GetSkin(type);
    if (!slot) {
        engine::Log::Error("[SnakeSkinConfig] {0} has no {1} model", name(), EnumName(type));
        return nullptr;
    }
    const engine::AssetReference* reference = &slot->template_;
    // Both the flag and the list are tested: a slot can list variants with the flag off, and an
    // empty list has nothing to index. The template itself is not part of the draw.
    if (randomPart && slot->hasRandomParts && !slot->randomParts.empty()) {
        // The index relies on the upper bound being left out: with 3 variants the draw has to give
        // 0, 1 or 2.
        reference = &slot->randomParts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(slot->randomParts.size())))];
    }
    return reference;
}

// The pointer leads into _spares, so it must not be kept across a call to Make, which can append a
// list and move the others.
SnakeSkinConfig::SpareModels* SnakeSkinConfig::FindSpares(const std::string& key) {
    for (SpareModels& spares : _spares) {
        if (spares.key == key) return &spares;
    }
    return nullptr;
}

const SnakeSkinConfig::SpareModels* SnakeSkinConfig::FindSpares(const std::string& key) const {
    for (const SpareModels& spares : _spares) {
        if (spares.key == key) return &spares;
    }
    return nullptr;
}

engine::GameObject* SnakeSkinConfig::TakeSpare(const engine::AssetReference& reference, engine::Transform* parent) {
    SpareModels* spares = FindSpares(reference.key);
    if (!spares) return nullptr;
    while (!spares->models.empty()) {
        engine::GameObject* model = spares->models.back().Get();
        // The entry is already popped, so a destroyed model also leaves the list for good and the
        // search goes on with the one before it.
        spares->models.pop_back();
        // A scene unload destroys the spares it holds.
        if (!model || model->IsDestroying()) continue;
        // Cleared on the way out; otherwise the next ReleaseInstance would take the model for one
        // already kept and leave it showing.
        if (auto* origin = model->GetComponent<SnakeSkinModelOrigin>()) origin->isSpare = false;
        // The parent is set before activation, so the model wakes up in its new place.
        model->transform()->SetParent(parent, false);
        model->SetActive(true);
        return model;
    }
    return nullptr;
}

void SnakeSkinConfig::Make(const engine::AssetReference& reference, LoadedCallback onLoaded, engine::Transform* parent) {
    // The callback gets the list's index, not its address: another Make may append to _spares
    // before the model arrives, which can move the lists in memory.
    std::size_t list = 0;
    while (list < _spares.size() && _spares[list].key != reference.key) ++list;
    if (list == _spares.size()) _spares.push_back(SpareModels{reference.key, {}, 0});
    // A weak reference to a null parent is not alive either, so this flag tells "no parent was
    // asked for" from "the parent has been destroyed".
    const bool hasParent = parent != nullptr;
    engine::AssetCatalogue::InstantiateAsync(reference, parent).OnCompleted([this, list, onLoaded = std::move(onLoaded), hasParent, parentRef = engine::Ref<engine::Transform>(parent)](const engine::AssetHandle<engine::GameObject>& handle) {
        // A part that went away meanwhile needs no model: not a fault.
        const bool parentGone = hasParent && !parentRef.IsAlive();
        if (handle.Status() != engine::AsyncOperationStatus::Succeeded && !parentGone) {
            engine::Log::Error("[SnakeSkinConfig] The model '{0}' could not be made: {1}", handle.Key(), handle.Error());
        }
        if (engine::GameObject* made = handle.Result()) {
            auto* origin = made->AddComponent<SnakeSkinModelOrigin>();
            origin->skin = this;
            origin->spareList = list;
            SpareModels& spares = _spares[list];
            ++spares.made;
            // Growth at least doubles, to keep reallocations rare: starting from no capacity, the
            // 1st, 2nd, 3rd and 5th model ask for 1, 2, 4 and 8 places, and the 4th fits in what
            // is there.
            if (spares.models.capacity() < spares.made) spares.models.reserve(std::max(spares.made, spares.models.capacity() * 2));
        }
        // Runs last, because the callback may release the model at once, as the one in
        // ReserveSpares does; without its origin the model would go back to the catalogue instead
        // of becoming a spare. A failed request still calls back, with null.
        if (onLoaded) onLoaded(handle.Result());
    });
}

void SnakeSkinConfig::ReleaseInstance(engine::GameObject* instance) {
    if (!instance) return;
    auto* origin = instance->GetComponent<SnakeSkinModelOrigin>();
    if (!origin || origin->skin != this || origin->spareList >= _spares.size() || instance->IsDestroying()) {
        engine::AssetCatalogue::ReleaseInstance(instance);
        return;
    }
    // A second release of the same model stops here. Listing it twice would let two later requests
    // receive the same object.
    if (origin->isSpare) return;
    origin->isSpare = true;
    instance->SetActive(false);
    instance->transform()->SetParent(nullptr, false);
    std::vector<engine::Ref<engine::GameObject>>& models = _spares[origin->spareList].models;
    // Spares a scene unload destroyed make room first.
    if (models.size() == models.capacity()) std::erase_if(models, [](const engine::Ref<engine::GameObject>& model) { return !model.IsAlive() || model.Get()->IsDestroying(); });
    models.emplace_back(instance);
}

void SnakeSkinConfig::ReserveSpares(SnakeSkinType type, int count) {
    const SnakeSkinTypeConfig* slot = GetSkin(type);
    if (!slot) {
        engine::Log::Error("[SnakeSkinConfig] {0} has no {1} model to reserve", name(), EnumName(type));
        return;
    }
    // Goes straight to Make and does not look at spares already waiting, so each call adds to
    // them. With a count of 4 and two variants in use, 12 models are requested. A count of 0 or
    // less requests none.
    const auto reserve = [this, count](const engine::AssetReference& reference) {
        for (int i = 0; i < count; ++i) {
            Make(reference, [this](engine::GameObject* model) {
                if (!model) return;
                // Sorted into stages now, so that its first showing allocates nothing.
                if (auto* partModel = model->GetComponent<SnakeBodyPartModel>()) partModel->Initialize();
                // Works only because Make has attached the origin before calling back; this turns
                // the new model into a spare.
                ReleaseInstance(model);
            }, nullptr);
        }
    };
    reserve(slot->template_);
    // Variants of a slot with the flag off are skipped, since ChooseReference would not draw them.
    if (slot->hasRandomParts) {
        for (const engine::AssetReference& variant : slot->randomParts) reserve(variant);
    }
}

std::size_t SnakeSkinConfig::SpareCount(const engine::AssetReference& reference) const {
    const SpareModels* spares = FindSpares(reference.key);
    if (!spares) return 0;
    std::size_t live = 0;
    for (const engine::Ref<engine::GameObject>& model : spares->models) {
        const engine::GameObject* object = model.Get();
        // Destroyed entries are passed over but stay listed, as this method is const.
        if (object && !object->IsDestroying()) ++live;
    }
    return live;
}

void SnakeSkinConfig::Deserialize(const engine::AssetReader& reader) {
    Skin::Deserialize(reader);
    reader.ReadRef("foodPieceConfig", foodPieceConfig);
    reader.Read("skins", skins);
    reader.Read("piecesSpacing", piecesSpacing);
    if (skins.empty()) reader.Fail("skins", "is empty: a snake skin needs at least one part slot");
    // Written as a negated comparison so that NaN is refused along with 0 and negative values.
    if (!(piecesSpacing > 0.0f)) reader.Fail("piecesSpacing", "must be above 0");
    for (const SnakeSkinTypeConfig& slot : skins) {
        if (!slot.template_.IsSet()) {
            reader.Fail("skins", "has a slot without a template model");
            // One report is enough; the slots after this one are not looked at.
            break;
        }
        // The generated models become prefabs the catalogue can instantiate.
        SnakeModelFactory::EnsurePrefab(slot.template_.key);
        // Variants are prepared even when hasRandomParts is off.
        for (const engine::AssetReference& variant : slot.randomParts) SnakeModelFactory::EnsurePrefab(variant.key);
    }
}

} // namespace game
