/*
 * Checks how a skin config hands out body part models and takes them back for reuse. A request to
 * Instantiate is answered through a callback: at once when a spare of the same template is
 * waiting, otherwise in a later step, once the catalogue has made one. ReleaseInstance turns a
 * model into an inactive, parentless spare in its scene, and ReserveSpares makes spares ahead of
 * need. Spares are counted per template and held by the config that made them, and they can die
 * with their scene, so the tests follow them through Ref handles, which tell when an object is
 * gone.
 */
#include "game/support/EngineFixture.h"

#include "game/Scripts/Configs/SnakeSkinConfig.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using engine::GameObject;
using game::SnakeSkinConfig;
using game::SnakeSkinType;

namespace {

// A skin's models as a body part asks for them: under a parent of its own, answered now or later.
class SkinModelsTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        moss = engine::AssetRegistry::Load<SnakeSkinConfig>("Gameplay/Snake/Skins/Moss");
        ember = engine::AssetRegistry::Load<SnakeSkinConfig>("Gameplay/Snake/Skins/Ember");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use both skins
        // without checking again.
        ASSERT_NE(moss, nullptr);
        ASSERT_NE(ember, nullptr);
    }

    struct Request {
        GameObject* model = nullptr;
        bool answered = false;
        bool answeredAtOnce = false;
    };

    // Asks `skin` for a model under `parent`, noting whether the answer came before the call returned.
    static Request Ask(SnakeSkinConfig* skin, SnakeSkinType type, engine::Transform* parent, bool randomPart = false) {
        // Shared with the callback and not a local captured by reference: if the wait below runs
        // out, Ask returns and a late answer must still have somewhere to write.
        auto request = std::make_shared<Request>();
        EXPECT_TRUE(skin->Instantiate(type, [request](GameObject* model) {
            request->model = model;
            request->answered = true;
        }, parent, randomPart));
        // Has to be read before the first step, since stepping is what lets the catalogue deliver.
        request->answeredAtOnce = request->answered;
        EXPECT_TRUE(StepUntil([&] { return request->answered; }, 5));
        return *request;
    }

    static engine::Transform* Parent(const char* name) { return GameObject::Create(name)->transform(); }
    const engine::AssetReference& BodyTemplate() const { return moss->GetSkin(SnakeSkinType::Body)->template_; }

    SnakeSkinConfig* moss = nullptr;
    SnakeSkinConfig* ember = nullptr;
};

TEST_F(SkinModelsTest, AReleasedModelWaitsAsASpareAndIsShownAgainAtOnceUnderTheNextParent) {
    engine::Transform* first = Parent("First");
    engine::Transform* second = Parent("Second");
    const Request made = Ask(moss, SnakeSkinType::Body, first);
    ASSERT_NE(made.model, nullptr);
    EXPECT_FALSE(made.answeredAtOnce) << "nothing was kept yet: the catalogue makes the first one";
    const engine::Ref<GameObject> model(made.model);

    moss->ReleaseInstance(made.model);
    moss->ReleaseInstance(made.model); // a second release changes nothing
    // Destruction takes effect on a later step, so without these a wrongly destroyed model could
    // still look alive.
    Step(3);
    ASSERT_TRUE(model.IsAlive()) << "the released model was destroyed";
    EXPECT_FALSE(model->activeSelf());
    EXPECT_EQ(model->transform()->parent(), nullptr) << "a spare stays under the part it left";
    EXPECT_EQ(model->scene(), first->gameObject()->scene()) << "a scene unload would miss it";
    EXPECT_EQ(first->childCount(), 0u);
    EXPECT_EQ(moss->SpareCount(BodyTemplate()), 1u);

    const Request again = Ask(moss, SnakeSkinType::Body, second);
    EXPECT_TRUE(again.answeredAtOnce);
    EXPECT_EQ(again.model, model.Get());
    EXPECT_EQ(model->transform()->parent(), second);
    EXPECT_TRUE(model->activeInHierarchy());
    EXPECT_EQ(moss->SpareCount(BodyTemplate()), 0u);
    // Nothing pending means that the spare was used without a request to the catalogue as well.
    EXPECT_EQ(engine::AssetCatalogue::PendingCount(), 0u);

    // The spare was taken: the next request is made anew.
    const Request third = Ask(moss, SnakeSkinType::Body, first);
    EXPECT_FALSE(third.answeredAtOnce);
    EXPECT_NE(third.model, model.Get());
}

TEST_F(SkinModelsTest, ASpareAnswersOnlyForTheModelItWasMadeFrom) {
    struct Case {
        const char* name;
        SnakeSkinType type;
        bool randomPart; // Moss's body slot has one variant, drawn whenever one is asked for
        bool reused;
        const char* madeFrom;
    };
    // Plain model and variant share a slot but have templates of their own, so a spare of one
    // cannot answer for the other; only the first case reuses it.
    const Case cases[] = {
        {"the same slot", SnakeSkinType::Body, false, true, "MossBody"},
        {"the slot's variant", SnakeSkinType::Body, true, false, "MossBodyBand"},
        {"another slot", SnakeSkinType::Tail, false, false, "MossTail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Transform* parent = Parent("Part");
        const engine::Ref<GameObject> spare(Ask(moss, SnakeSkinType::Body, parent).model);
        ASSERT_TRUE(spare.IsAlive());
        moss->ReleaseInstance(spare.Get());

        const Request asked = Ask(moss, c.type, parent, c.randomPart);
        ASSERT_NE(asked.model, nullptr);
        EXPECT_EQ(asked.answeredAtOnce, c.reused);
        EXPECT_EQ(asked.model == spare.Get(), c.reused);
        // rfind from position 0 can match only at the start, so a result of 0 means that the name
        // begins with madeFrom.
        EXPECT_EQ(asked.model->name().rfind(c.madeFrom, 0), 0u) << asked.model->name();
        EXPECT_EQ(moss->SpareCount(BodyTemplate()), c.reused ? 0u : 1u);
        // Leave nothing kept for the next case.
        if (!c.reused) {
            // Taking the spare back puts it under the parent, which is destroyed next with
            // everything below it.
            EXPECT_TRUE(Ask(moss, SnakeSkinType::Body, parent).answeredAtOnce);
        }
        GameObject::Destroy(parent->gameObject());
        Step();
    }
}

TEST_F(SkinModelsTest, SparesDestroyedByASceneUnloadAreSkipped) {
    engine::Transform* parent = Parent("Part");
    const engine::Ref<GameObject> a(Ask(moss, SnakeSkinType::Body, parent).model);
    const engine::Ref<GameObject> b(Ask(moss, SnakeSkinType::Body, parent).model);
    moss->ReleaseInstance(a.Get());
    moss->ReleaseInstance(b.Get());
    ASSERT_EQ(moss->SpareCount(BodyTemplate()), 2u);

    // One spare goes alone (destroyed but not yet freed), then the rest of the scene with it.
    GameObject::Destroy(b.Get());
    // The count falls at once, before a step has freed the object, so a spare marked for
    // destruction is already left out.
    EXPECT_EQ(moss->SpareCount(BodyTemplate()), 1u);
    engine::Transform* next = Parent("Next");
    const Request live = Ask(moss, SnakeSkinType::Body, next);
    EXPECT_TRUE(live.answeredAtOnce);
    EXPECT_EQ(live.model, a.Get()) << "the destroyed spare was handed out";

    moss->ReleaseInstance(a.Get());
    engine::World::Instance().DestroySceneObjects(a->scene());
    Step();
    ASSERT_FALSE(a.IsAlive()) << "the scene unload kept a spare";
    EXPECT_EQ(moss->SpareCount(BodyTemplate()), 0u);
    // Needs a new parent, as the unload took the earlier ones along with the spare.
    const Request fresh = Ask(moss, SnakeSkinType::Body, Parent("After"));
    EXPECT_FALSE(fresh.answeredAtOnce);
    ASSERT_NE(fresh.model, nullptr);
    EXPECT_TRUE(fresh.model->activeInHierarchy());
}

TEST_F(SkinModelsTest, AReserveMadeAtLoadAnswersThePlainModelAndEveryVariantAtOnce) {
    moss->ReserveSpares(SnakeSkinType::Body, 2);
    const engine::AssetReference& band = moss->GetSkin(SnakeSkinType::Body)->randomParts.front();
    EXPECT_EQ(moss->SpareCount(BodyTemplate()), 0u) << "the reserve is made through the catalogue";
    Step(2);
    EXPECT_EQ(moss->SpareCount(BodyTemplate()), 2u);
    EXPECT_EQ(moss->SpareCount(band), 2u);
    engine::Transform* parent = Parent("Part");
    // The reserve of 2 applies to the plain model and to the variant each, so these four requests
    // use up all of it and the fifth, after the loop, has to wait.
    for (bool variant : {false, false, true, true}) {
        const Request asked = Ask(moss, SnakeSkinType::Body, parent, variant);
        EXPECT_TRUE(asked.answeredAtOnce) << variant;
        ASSERT_NE(asked.model, nullptr);
        EXPECT_EQ(asked.model->name().rfind(variant ? "MossBodyBand" : "MossBody", 0), 0u) << asked.model->name();
        EXPECT_EQ(asked.model->transform()->parent(), parent);
    }
    EXPECT_FALSE(Ask(moss, SnakeSkinType::Body, parent).answeredAtOnce) << "more was reserved than asked";
}

TEST_F(SkinModelsTest, AModelAnotherSkinMadeIsDestroyedNotKept) {
    engine::Transform* parent = Parent("Part");
    const engine::Ref<GameObject> emberModel(Ask(ember, SnakeSkinType::Body, parent).model);
    ASSERT_TRUE(emberModel.IsAlive());
    // Released to the wrong skin: moss did not make it, so it neither keeps it nor passes it back
    // to ember, whose count stays 0 as well.
    moss->ReleaseInstance(emberModel.Get());
    Step();
    EXPECT_FALSE(emberModel.IsAlive());
    EXPECT_EQ(moss->SpareCount(BodyTemplate()), 0u);
    EXPECT_EQ(ember->SpareCount(ember->GetSkin(SnakeSkinType::Body)->template_), 0u);
    moss->ReleaseInstance(nullptr); // ignored
}

} // namespace
