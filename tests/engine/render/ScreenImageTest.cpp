/*
 * Exercises the shared list of screen images and the material lookups that tint them. Images are
 * made as components in the World, and the list is read back as names in the order
 * ScreenImage::ActiveImages() gives. The cases change sort order, enabled state, object activity
 * and lifetime, then compare the whole list, so a missing, extra or misplaced image fails alike.
 * The last part covers Material by itself: named floats and colours, and the fallbacks for names
 * that were not set.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

class ScreenImageTest : public ::testing::Test {
protected:
    // The images live in the World singleton, so without the reset those of one test would turn up
    // in the next test's list.
    void TearDown() override { World::Reset(); }

    ScreenImage* Make(const std::string& name, int sortOrder = 0) {
        ScreenImage* image = GameObject::Create(name)->AddComponent<ScreenImage>();
        image->SetSortOrder(sortOrder);
        return image;
    }

    // Images are told apart by object name alone, so each test needs distinct names.
    static std::vector<std::string> DrawOrder() {
        std::vector<std::string> names;
        for (const ScreenImage* image : ScreenImage::ActiveImages()) names.push_back(image->name());
        return names;
    }
};

TEST_F(ScreenImageTest, DrawOrderIsSortOrderThenCreation) {
    Make("a");
    Make("overlay", 10);
    Make("b");
    Make("background", -5);
    Make("c");
    // The three images of order 0 stay a, b, c although others were made between them; -5 goes
    // ahead of them and 10 behind.
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"background", "a", "b", "c", "overlay"}));
}

TEST_F(ScreenImageTest, OnlyActiveAndEnabledImagesAreListedAndTheyKeepTheirPlaceWhenBack) {
    ScreenImage* a = Make("a");
    ScreenImage* b = Make("b");
    Make("c");
    b->SetEnabled(false);
    // The two images leave by different routes: b by its own enabled flag, a through its game
    // object.
    a->gameObject()->SetActive(false);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"c"}));
    // b returns before a, yet a is listed first again: the place among equals follows creation,
    // not the time of enabling.
    b->SetEnabled(true);
    a->gameObject()->SetActive(true);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ScreenImageTest, ChangingSortOrderMovesAnImageAndADisabledOneStaysOut) {
    ScreenImage* a = Make("a");
    ScreenImage* b = Make("b");
    Make("c");
    a->SetSortOrder(1);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"b", "c", "a"}));
    b->SetEnabled(false);
    // An order set while disabled must be remembered without listing the image. Once enabled, b at
    // -1 stands before c at 0 and a at 1.
    b->SetSortOrder(-1);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"c", "a"}));
    b->SetEnabled(true);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"b", "c", "a"}));
}

TEST_F(ScreenImageTest, DestroyedImagesLeaveTheList) {
    ScreenImage* a = Make("a");
    Make("b");
    GameObject* parent = GameObject::Create("parent");
    // This image is never destroyed directly; it has to leave the list because its parent does.
    GameObject::Create("child", parent->transform())->AddComponent<ScreenImage>();
    GameObject::Destroy(a->gameObject());
    GameObject::Destroy(parent);
    World::Instance().FlushDestroyed();
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"b"}));
    // b is still alive here, so this shows that a reset empties the list too, leaving no pointer
    // to a removed image.
    World::Reset();
    EXPECT_TRUE(ScreenImage::ActiveImages().empty());
}

TEST_F(ScreenImageTest, ImageBuiltInAConstructionScopeAppearsWhenTheScopeCloses) {
    {
        World::ConstructionScope scope;
        Make("held");
        // The image has not woken while the scope is open, so it is not listed until the closing
        // brace ends the scope.
        EXPECT_TRUE(ScreenImage::ActiveImages().empty());
    }
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"held"}));
}

TEST_F(ScreenImageTest, MaterialTintsTheColourAndNamesTheFade) {
    ScreenImage* image = Make("a");
    image->SetColor({0.5f, 1.0f, 1.0f, 0.8f});
    EXPECT_EQ(image->TintedColor(), Color(0.5f, 1.0f, 1.0f, 0.8f));
    EXPECT_FALSE(image->IsLoadingFade());

    auto material = std::make_shared<Material>();
    image->SetMaterial(material);
    EXPECT_EQ(image->TintedColor(), Color(0.5f, 1.0f, 1.0f, 0.8f)); // no _BaseColor: white
    material->SetColor("_BaseColor", {1.0f, 0.5f, 0.0f, 0.5f});
    // Channels multiply: 0.5 x 1, 1 x 0.5, 1 x 0 and 0.8 x 0.5 = 0.4. The image shares the
    // material, so the later SetColor shows without assigning it again.
    EXPECT_EQ(image->TintedColor(), Color(0.5f, 0.5f, 0.0f, 0.4f));
    EXPECT_FALSE(image->IsLoadingFade());
    material->SetShaderName(ScreenImage::LOADING_FADE_SHADER);
    EXPECT_TRUE(image->IsLoadingFade());
}

TEST(MaterialTest, PropertiesAreKeptByNameAndMissingOnesAnswerTheFallback) {
    Material material;
    EXPECT_EQ(material.shaderName(), Material::DEFAULT_SHADER);
    EXPECT_FALSE(material.HasFloat("_Scale"));
    EXPECT_EQ(material.GetFloat("_Scale"), 0.0f);
    EXPECT_EQ(material.GetFloat("_Scale", 2.0f), 2.0f);
    // White is the neutral fallback: multiplying a tint by it changes nothing.
    EXPECT_EQ(material.GetColor("_BaseColor"), Color::white());

    material.SetFloat("_Scale", 0.25f);
    material.SetFloat("_Other", 3.0f);
    material.SetFloat("_Scale", 0.5f);
    material.SetColor("_Scale", Color::red()); // colours and floats are separate namespaces
    EXPECT_EQ(material.GetFloat("_Scale"), 0.5f);
    EXPECT_EQ(material.GetFloat("_Other"), 3.0f);
    EXPECT_EQ(material.GetColor("_Scale"), Color::red());
    EXPECT_FALSE(material.HasColor("_BaseColor"));
    EXPECT_FALSE(material.HasFloat("_scale")); // names are case-sensitive
}

} // namespace
