/*
 * Tests the preview listeners, which turn the skin chosen in a category into a model or a material
 * on a stage. SetUp registers the prefabs, writes skins that refer to them and loads three
 * categories; MakeStage puts three connected listeners on one object and StartListeners starts
 * them. The hat and the material both depend on the body: the hat hangs on a place inside the
 * loaded body, and the material goes on that body's renderer. Loads finish some frames later, so
 * the tests wait with StepUntil and a step limit. A last test checks a rotating model by itself.
 */
#include "game/Modules/UIModule/UiModuleFixture.h"

#include "game/Modules/UIModule/Scripts/Shop/ParentSkinnedMeshRendererHandler.h"
#include "game/Modules/UIModule/Scripts/Shop/ParentTransformHandler.h"
#include "game/Modules/UIModule/ShopSample/Scripts/AnimControllerSample.h"
#include "game/Modules/UIModule/ShopSample/Scripts/BodyListener.h"
#include "game/Modules/UIModule/ShopSample/Scripts/HatListener.h"
#include "game/Modules/UIModule/ShopSample/Scripts/MaterialForSkin.h"
#include "game/Modules/UIModule/ShopSample/Scripts/MaterialListener.h"
#include "game/Modules/UIModule/ShopSample/Scripts/RotateSample.h"
#include "game/Modules/UIModule/ShopSample/Scripts/TemplateSkin.h"
#include "game/Scripts/Core/Shop/CategoryInstance.h"
#include "game/support/BaseShopPreviewListenerTestAccess.h"
#include "game/support/BodyListenerTestAccess.h"
#include "game/support/MaterialListenerTestAccess.h"
#include "game/support/TemplateListenerTestAccess.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Prefab.h"

#include <cmath>
#include <string>

namespace {

// Bodies "Body/Red" and "Body/Blue" carry a hat place 2 units up and a renderer; "Body/Bare" has
// neither. Hats are plain objects. Skins reference them; two materials for the material skins.
class PreviewSampleTest : public uimodule::UiModuleFixture {
protected:
    void SetUp() override {
        UiModuleFixture::SetUp();
        // The root must point to this folder before the categories and skins are loaded from it
        // below.
        engine::AssetRegistry::SetRoot(assets.path());
        for (const char* body : {"Body/Red", "Body/Blue"}) {
            // Captures the pointer by value. It refers to a string literal, so it stays valid
            // after the loop has ended.
            engine::Prefab::Register(body, [body](engine::Transform* parent) {
                engine::GameObject* model = engine::GameObject::Create(body, parent);
                engine::GameObject* hatPlace = engine::GameObject::Create("HatPlace", model->transform());
                hatPlace->transform()->SetLocalPosition({0.0f, 2.0f, 0.0f});
                // This component tells the hat where to go; a body without it has no hat place.
                model->AddComponent<game::ParentTransformHandler>()->HatParent = hatPlace->transform();
                engine::GameObject* mesh = engine::GameObject::Create("Mesh", model->transform());
                // The handler sits on the body's root and points to the renderer on the child,
                // which is the one that receives the material.
                model->AddComponent<game::ParentSkinnedMeshRendererHandler>()->Mesh = mesh->AddComponent<engine::SkinnedMeshRenderer>();
                engine::GameObject::Create("Rig", model->transform())->AddComponent<game::AnimControllerSample>();
                return model;
            });
        }
        // Has neither handler, for the case where a hat finds no place.
        engine::Prefab::Register("Body/Bare", [](engine::Transform* parent) { return engine::GameObject::Create("Body/Bare", parent); });
        engine::Prefab::Register("Hat/Top", [](engine::Transform* parent) { return engine::GameObject::Create("Hat/Top", parent); });
        engine::Prefab::Register("Hat/Cap", [](engine::Transform* parent) { return engine::GameObject::Create("Hat/Cap", parent); });
        // One name serves as the prefab, the hash and the path: "Body/Red" gives
        // Skins/Body/Red.json with "_hash" and "$prefab" both "Body/Red".
        for (const char* name : {"Body/Red", "Body/Blue", "Body/Bare", "Hat/Top", "Hat/Cap"}) {
            assets.Write(std::string("Skins/") + name + ".json",
                         std::string(R"({"$type": "TemplateSkin", "_hash": ")") + name + R"(", "_templateReference": {"$prefab": ")" + name + "\"}}");
        }
        for (const char* name : {"Gold", "Steel"}) {
            assets.Write(std::string("Materials/") + name + ".json", R"({"$type": "MaterialAsset", "shader": "Default"})");
            // The file name and the hash differ in case here: Skins/MatGold.json holds the hash
            // "matGold".
            assets.Write(std::string("Skins/Mat") + name + ".json",
                         std::string(R"({"$type": "MaterialForSkin", "_hash": "mat)") + name + R"(", "_materialReference": {"$ref": "Materials/)" + name + "\"}}");
        }
        for (const char* name : {"Body", "Hat", "Material"}) assets.Write(std::string("Categories/") + name + ".json", R"({"$type": "CategoryInstance"})");
        // Loaded after their files are written. Tests choose a skin by calling SetValue on these
        // same objects.
        bodies = engine::AssetRegistry::Load<game::CategoryInstance>("Categories/Body");
        hats = engine::AssetRegistry::Load<game::CategoryInstance>("Categories/Hat");
        materials = engine::AssetRegistry::Load<game::CategoryInstance>("Categories/Material");
    }

    // Takes a path without ".json". It asks for the base Skin type, so it serves both template
    // skins and material skins.
    static game::Skin* SkinAt(const std::string& path) { return engine::AssetRegistry::Load<game::Skin>(path); }

    // A stage at x = 5 with a body listener and its hat listener (and a material listener on the body).
    void MakeStage() {
        // The scope stays open until the three listeners have their categories and know each
        // other.
        engine::World::ConstructionScope scope;
        engine::GameObject* stage = engine::GameObject::Create("Stage");
        // Moved off the origin, so a body left at the world's origin would be noticed.
        stage->transform()->SetPosition({5.0f, 0.0f, 0.0f});
        hat = stage->AddComponent<game::HatListener>();
        game::BaseShopPreviewListenerTestAccess::SetCategoriesInstance(*hat, hats);
        body = stage->AddComponent<game::BodyListener>();
        game::BaseShopPreviewListenerTestAccess::SetCategoriesInstance(*body, bodies);
        // Loaded bodies are placed under the stage and so take its position.
        game::TemplateListenerTestAccess::SetParent(*body, stage->transform());
        // The body needs the hat listener to already exist, which is why the hat is added first.
        game::BodyListenerTestAccess::SetHatListener(*body, hat);
        material = stage->AddComponent<game::MaterialListener>();
        game::BaseShopPreviewListenerTestAccess::SetCategoriesInstance(*material, materials);
        // The material listener takes the body listener as the source of the renderer it paints.
        game::MaterialListenerTestAccess::SetTemplateListener(*material, body);
    }

    // The body goes last because starting it begins its load at once; by then the hat and material
    // listeners are ready for the result.
    void StartListeners() {
        hat->Initialize(true);
        material->Initialize(true);
        body->Initialize(true);
    }

    // Declared first among the members, so the folder is removed last.
    testsupport::TempFolder assets;
    game::CategoryInstance* bodies = nullptr;
    game::CategoryInstance* hats = nullptr;
    game::CategoryInstance* materials = nullptr;
    // Null until MakeStage runs. The stage object owns the three listeners.
    game::HatListener* hat = nullptr;
    game::BodyListener* body = nullptr;
    game::MaterialListener* material = nullptr;
};

TEST_F(PreviewSampleTest, TheBodyLoadsAtTheStageAndTheHatOnItsHatPlace) {
    // Chosen before the listeners exist, so this also shows that they take up a selection made
    // earlier.
    bodies->SetValue(SkinAt("Skins/Body/Red"));
    hats->SetValue(SkinAt("Skins/Hat/Top"));
    MakeStage();
    StartListeners();
    // Waiting for the hat is enough for both models, because the hat needs the loaded body's hat
    // place.
    ASSERT_TRUE(StepUntil([&] { return hat->currentModel() != nullptr; }, 30));
    engine::GameObject* model = body->currentModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name(), "Body/Red");
    EXPECT_FLOAT_EQ(model->transform()->position().x, 5.0f);
    engine::GameObject* hatModel = hat->currentModel();
    EXPECT_EQ(hatModel->name(), "Hat/Top");
    EXPECT_EQ(hatModel->transform()->parent(), model->GetComponent<game::ParentTransformHandler>()->HatParent.Get());
    // The stage is at height 0 and the hat place is 2 above the body, so the hat must be at 2.
    EXPECT_FLOAT_EQ(hatModel->transform()->position().y, 2.0f);
}

TEST_F(PreviewSampleTest, ANewBodyReplacesTheOldOneAndTakesTheHatAlong) {
    bodies->SetValue(SkinAt("Skins/Body/Red"));
    hats->SetValue(SkinAt("Skins/Hat/Top"));
    MakeStage();
    StartListeners();
    ASSERT_TRUE(StepUntil([&] { return hat->currentModel() != nullptr; }, 30));
    // A Ref can be asked later whether its object still exists; a plain pointer could not.
    engine::Ref<engine::GameObject> oldBody(body->currentModel());

    bodies->SetValue(SkinAt("Skins/Body/Blue"));
    ASSERT_TRUE(StepUntil([&] { return body->currentModel() && body->currentModel()->name() == "Body/Blue"; }, 30));
    // A separate wait, because the hat may arrive some frames after the new body.
    ASSERT_TRUE(StepUntil([&] { return hat->currentModel() != nullptr; }, 30));
    EXPECT_FALSE(oldBody.IsAlive()) << "the previous body is released";
    // The hat's parent is the hat place, and the parent of that is the body itself.
    EXPECT_EQ(hat->currentModel()->transform()->parent()->parent(), body->currentModel()->transform());
    EXPECT_EQ(hat->currentModel()->name(), "Hat/Top");
}

TEST_F(PreviewSampleTest, SkinsChosenDuringALoadWaitAndOnlyTheFirstOfThemLoadsNext) {
    bodies->SetValue(SkinAt("Skins/Body/Red"));
    MakeStage();
    StartListeners();
    // Checks that Red is still loading; otherwise the two choices below would not have to wait.
    EXPECT_TRUE(body->IsLoading());
    bodies->SetValue(SkinAt("Skins/Body/Blue"));
    // Blue is already waiting when Bare is chosen, so Blue loads next and Bare is dropped,
    // although it is now the category's value.
    bodies->SetValue(SkinAt("Skins/Body/Bare"));
    ASSERT_TRUE(StepUntil([&] { return body->currentModel() && body->currentModel()->name() == "Body/Blue"; }, 30))
        << "a finished load lets the waiting skin in";
    ASSERT_TRUE(StepUntil([&] { return !body->IsLoading(); }, 30));
    // Extra frames in which a Bare still in the queue would have had time to appear.
    Step(10);
    EXPECT_EQ(body->currentModel()->name(), "Body/Blue") << "later waiting skins are dropped";
    bodies->SetValue(SkinAt("Skins/Body/Red"));
    ASSERT_TRUE(StepUntil([&] { return body->currentModel() && body->currentModel()->name() == "Body/Red"; }, 30))
        << "a later choice is never left queued";
}

TEST_F(PreviewSampleTest, ABodyWithoutAHatPlaceIsReported) {
    bodies->SetValue(SkinAt("Skins/Body/Bare"));
    hats->SetValue(SkinAt("Skins/Hat/Top"));
    MakeStage();
    StartListeners();
    ASSERT_TRUE(StepUntil([&] { return body->currentModel() != nullptr; }, 30));
    // Gives the hat a few frames to react to the new body before its absence is checked.
    Step(5);
    EXPECT_TRUE(Logged("Skin has no ParentTransformHandler component"));
    EXPECT_EQ(hat->currentModel(), nullptr);
    // Empties the log, so the check at the end sees messages from the second body alone.
    errors.clear();
    bodies->SetValue(SkinAt("Skins/Body/Red"));
    ASSERT_TRUE(StepUntil([&] { return hat->currentModel() != nullptr; }, 30));
    EXPECT_FALSE(Logged("ParentTransformHandler")) << "the one-shot handler of the bare body is gone";
}

TEST_F(PreviewSampleTest, TheMaterialSkinGoesOnEachLoadedBody) {
    bodies->SetValue(SkinAt("Skins/Body/Red"));
    materials->SetValue(SkinAt("Skins/MatGold"));
    MakeStage();
    StartListeners();
    // The same assets that the material skins refer to, so their materials can be compared with
    // the renderer's by pointer.
    auto* gold = engine::AssetRegistry::Load<engine::MaterialAsset>("Materials/Gold");
    auto* steel = engine::AssetRegistry::Load<engine::MaterialAsset>("Materials/Steel");
    // The renderer is missing until a body has loaded, so it is tested before its material is
    // read.
    ASSERT_TRUE(StepUntil([&] { return material->meshRenderer() && material->meshRenderer()->material() == gold->material(); }, 30));

    materials->SetValue(SkinAt("Skins/MatSteel"));
    ASSERT_TRUE(StepUntil([&] { return material->meshRenderer()->material() == steel->material(); }, 30));

    bodies->SetValue(SkinAt("Skins/Body/Blue"));
    // Wait for Blue first: the old body's renderer already has the steel material and would
    // satisfy the next check too early.
    ASSERT_TRUE(StepUntil([&] { return body->currentModel() && body->currentModel()->name() == "Body/Blue"; }, 30));
    ASSERT_TRUE(StepUntil([&] { return material->meshRenderer() && material->meshRenderer()->material() == steel->material(); }, 30))
        << "the new body's renderer takes the chosen material";
}

TEST_F(PreviewSampleTest, RotateSampleTurnsTwentyDegreesPerSecondAboutItsOwnY) {
    engine::GameObject* model = engine::GameObject::Create("Model");
    // The tilt separates the model's own y axis from the world's. A turn about the world's y would
    // swing the model's up vector and fail the checks below.
    model->transform()->SetLocalEulerAngles({30.0f, 0.0f, 0.0f});
    model->AddComponent<game::RotateSample>();
    StepSeconds(1.0f);
    const engine::Vector3 up = model->transform()->localRotation() * engine::Vector3{0.0f, 1.0f, 0.0f};
    const engine::Vector3 forward = model->transform()->localRotation() * engine::Vector3{0.0f, 0.0f, 1.0f};
    // The up vector a 30 degree tilt gives without any turn, about (0, 0.866, 0.5).
    const engine::Vector3 tiltedUp = engine::Quaternion::Euler({30.0f, 0.0f, 0.0f}) * engine::Vector3{0.0f, 1.0f, 0.0f};
    EXPECT_NEAR(up.y, tiltedUp.y, 1e-4f) << "the local y axis stays put";
    EXPECT_NEAR(up.z, tiltedUp.z, 1e-4f);
    const engine::Vector3 tiltedForward = engine::Quaternion::Euler({30.0f, 0.0f, 0.0f}) * engine::Vector3{0.0f, 0.0f, 1.0f};
    // The dot product of two unit vectors is the cosine of the angle between them, about 0.940 for
    // 20 degrees.
    const float cosine = forward.x * tiltedForward.x + forward.y * tiltedForward.y + forward.z * tiltedForward.z;
    // Rounding can push the cosine just above 1, where acos gives no number, so it is capped. The
    // factor 57.29578 turns radians into degrees, and the margin of 0.5 allows for time passing in
    // whole frames.
    EXPECT_NEAR(std::acos(std::min(1.0f, cosine)) * 57.29578f, 20.0f, 0.5f);
}

} // namespace
