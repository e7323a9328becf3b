/*
 * Checks what a canvas puts in its draw list, how little it redoes when something changes, and
 * which graphics a point hits. Tests change graphics, groups, masks or materials, step a frame so
 * that the canvases update, then read the update statistics and the draw list's vertices and
 * batches. These describe the latest update, so reading them before the step would show the
 * previous state. Hit tests pass in a list that the raycast refills with the topmost graphic
 * first.
 */
#include "UiFixture.h"

#include "support/AllocationCounter.h"

#include "engine/render/Material.h"
#include "engine/render/ScreenImage.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

#include <memory>
#include <vector>

using engine::Canvas;
using engine::Image;
using engine::RectTransform;

namespace {

class CanvasTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
    }

    // Without a parent the image goes directly under the fixture's canvas. The position counts
    // from the parent's corner, so a child at x 150 in a parent at x 100 ends up at x 250.
    Image* MakeImage(const std::string& name, float x, float y, float w, float h, engine::Transform* parent = nullptr) {
        auto* image = Make<Image>(name, parent ? parent : canvas->rectTransform());
        Place(image->rectTransform(), x, y, w, h);
        return image;
    }

    // Returns a reference to the canvas's own statistics, which the next update overwrites;
    // compare values before stepping again.
    const engine::CanvasUpdateStats& Stats() const { return canvas->lastUpdateStats(); }

    Canvas* canvas = nullptr;
};

TEST_F(CanvasTest, OnlyWhatChangedIsBuiltOrPlacedAgain) {
    std::vector<engine::Text*> texts;
    for (int i = 0; i < 20; ++i) {
        auto* text = Make<engine::Text>("Label" + std::to_string(i), canvas->rectTransform());
        Place(text->rectTransform(), 10, 10 + 25.0f * i, 200, 24);
        text->SetText("Label " + std::to_string(i));
        texts.push_back(text);
    }
    Step();
    EXPECT_TRUE(Stats().structureChanged);
    // The first update has nothing to reuse, so it builds one mesh for each of the 20 labels.
    EXPECT_EQ(Stats().meshesBuilt, 20);

    Step();
    EXPECT_FALSE(Stats().structureChanged);
    EXPECT_EQ(Stats().placed, 0) << "nothing changed, nothing placed";
    EXPECT_EQ(Stats().meshesBuilt, 0);
    EXPECT_FALSE(Stats().merged);
    // Kept to show that an update written in place still raises the version, although nothing is
    // merged.
    const std::uint64_t version = canvas->drawList().version();

    texts[7]->SetText("Label 8"); // same length: written in place
    Step();
    EXPECT_EQ(Stats().meshesBuilt, 1);
    EXPECT_EQ(Stats().placed, 1);
    EXPECT_FALSE(Stats().merged);
    EXPECT_GT(canvas->drawList().version(), version) << "the renderer is told to upload";

    // A copy, not a reference, because the merge below may move the vertices in memory.
    const engine::UiVertex lastBefore = canvas->drawList().vertices.back();
    texts[3]->SetText("A longer label"); // more quads: the list is put together again
    Step();
    EXPECT_EQ(Stats().meshesBuilt, 1);
    EXPECT_TRUE(Stats().merged);
    const engine::UiVertex lastAfter = canvas->drawList().vertices.back();
    EXPECT_EQ(lastAfter.x, lastBefore.x) << "the other texts' quads are carried over as they were";
    EXPECT_EQ(lastAfter.y, lastBefore.y);
    // A quad has four vertices and six indices, so the end of the last batch must equal the index
    // count for all the quads. A batch left with its old offset after the merge would break this.
    EXPECT_EQ(canvas->drawList().batches.back().firstIndex + canvas->drawList().batches.back().indexCount,
              canvas->drawList().vertices.size() / 4 * 6);

    // Label 5 was placed at y 10 + 25 * 5 = 135, so only its x changes.
    texts[5]->rectTransform()->SetAnchoredPosition({40, 135}); // moved: placed, not rebuilt
    Step();
    EXPECT_EQ(Stats().placed, 1);
    EXPECT_EQ(Stats().meshesBuilt, 0);
}

TEST_F(CanvasTest, ASteadyCanvasAllocatesNothing) {
    std::vector<engine::Text*> texts;
    for (int i = 0; i < 50; ++i) {
        auto* text = Make<engine::Text>("Label", canvas->rectTransform());
        Place(text->rectTransform(), 10, 10.0f * i, 200, 24);
        text->SetText("Score 1000");
        texts.push_back(text);
        MakeImage("Icon", 220, 10.0f * i, 8, 8);
    }
    // Both values are as long as the starting text "Score 1000", so the number of quads stays the
    // same and no merge is forced.
    const std::string values[2] = {"Score 4242", "Score 4243"};
    // Warm-up rounds let buffers reach their final size and both texts be seen before anything is
    // counted.
    for (int i = 0; i < 4; ++i) {
        texts[10]->SetText(values[i % 2]);
        Canvas::UpdateCanvases();
    }
    std::size_t allocations = 0;
    for (int i = 0; i < 10; ++i) {
        // The warm-up ended on the second value and this loop starts with the first, so each round
        // is a real change. The counter is created after SetText, which leaves the cost of the
        // setter out and measures the update alone.
        texts[10]->SetText(values[i % 2]);
        testsupport::AllocationCounter counter;
        Canvas::UpdateCanvases();
        allocations += counter.Count();
    }
    EXPECT_EQ(allocations, 0u) << "updates with one changing text";
    testsupport::AllocationCounter idle;
    for (int i = 0; i < 10; ++i) Canvas::UpdateCanvases();
    EXPECT_EQ(idle.Count(), 0u) << "updates with nothing changed";
}

TEST_F(CanvasTest, NeighboursWithOneTextureShareADrawCall) {
    auto white = std::make_shared<engine::Texture2D>(4, 4, engine::Color::white());
    auto sprite = engine::Sprite::Create(white);
    auto* a = MakeImage("A", 0, 0, 10, 10);
    auto* b = MakeImage("B", 20, 0, 10, 10);
    auto* label = Make<engine::Text>("Label", canvas->rectTransform());
    label->SetText("x");
    auto* c = MakeImage("C", 40, 0, 10, 10);
    // The images share one sprite, and so one texture; only the text drawn between B and C can
    // keep them apart.
    for (Image* image : {a, b, c}) image->SetSprite(sprite);
    Step();
    ASSERT_EQ(canvas->drawList().batches.size(), 3u) << "image, image | text | image";
    // Two quads of six indices each: A and B in one batch.
    EXPECT_EQ(canvas->drawList().batches[0].indexCount, 12u);
    EXPECT_EQ(canvas->drawList().batches[1].mode, engine::ScreenDrawMode::Coverage);
    // Index 3 is the last place among the four children, so the draw order becomes A, B, C, label.
    label->transform()->SetSiblingIndex(3);
    Step();
    EXPECT_EQ(canvas->drawList().batches.size(), 2u) << "the text moved last: the images join";
}

TEST_F(CanvasTest, GroupsMultiplyTheirAlphaIntoTheVerticesAndHideAtZero) {
    RectTransform* panel = MakeRect("Panel", canvas->rectTransform());
    auto* outer = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    RectTransform* inner = MakeRect("Inner", panel);
    auto* innerGroup = inner->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* image = MakeImage("Image", 0, 0, 10, 10, inner);
    image->SetColor({1, 1, 1, 0.8f});
    outer->SetAlpha(0.5f);
    innerGroup->SetAlpha(0.5f);
    Step();
    ASSERT_EQ(canvas->drawList().vertices.size(), 4u);
    // The image's own 0.8 times both groups: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_NEAR(canvas->drawList().vertices[0].color.a, 0.2f, 1e-5f);
    // The hierarchy's alpha covers the groups only, 0.5 * 0.5 = 0.25, without the image's colour.
    EXPECT_NEAR(engine::CanvasGroup::AlphaInHierarchy(image->transform()), 0.25f, 1e-5f);

    innerGroup->SetIgnoreParentGroups(true);
    Step();
    // The outer group drops out of the product, leaving 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(canvas->drawList().vertices[0].color.a, 0.4f, 1e-5f) << "ignoring the parent group";

    outer->SetAlpha(0.0f);
    // The inner group has to listen to its parent again, or the outer group's zero would not reach
    // the image.
    innerGroup->SetIgnoreParentGroups(false);
    Step();
    EXPECT_TRUE(canvas->drawList().vertices.empty()) << "fully transparent graphics are left out";
}

TEST_F(CanvasTest, MasksClipTheirChildrenAndDropThoseOutside) {
    auto* viewport = MakeImage("Viewport", 100, 100, 200, 100);
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    auto* inside = MakeImage("Inside", 10, 10, 50, 50, viewport->transform());
    // Spans 180 to 230 in a viewport 200 wide, so it is partly visible.
    auto* across = MakeImage("Across", 180, 10, 50, 50, viewport->transform());
    // Starts at 300, beyond the viewport's width of 200, so no part of it can show.
    MakeImage("Outside", 300, 10, 50, 50, viewport->transform());
    (void)inside;
    (void)across;
    Step();
    // A reference to the canvas's list, so the checks after the second Step see the new contents
    // through it.
    const auto& list = canvas->drawList();
    // Three quads of four vertices. The image across the edge keeps its whole quad, as the cut is
    // made by the batch's clip rectangle and not in the vertices.
    EXPECT_EQ(list.vertices.size(), 12u) << "viewport, inside and across; the one outside is not drawn";
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_FALSE(list.batches[0].clipped) << "the mask's own graphic is not clipped";
    EXPECT_TRUE(list.batches[1].clipped);
    EXPECT_EQ(list.batches[1].clipX, 100);
    EXPECT_EQ(list.batches[1].clipY, 100);
    EXPECT_EQ(list.batches[1].clipWidth, 200);
    EXPECT_EQ(list.batches[1].clipHeight, 100);

    // A Mask hides its own graphic on request; nested masks clip to both.
    auto* mask = viewport->gameObject()->AddComponent<engine::Mask>();
    mask->SetShowMaskGraphic(false);
    auto* inner = MakeImage("InnerMask", 150, 0, 100, 100, viewport->transform());
    inner->gameObject()->AddComponent<engine::RectMask2D>();
    MakeImage("Nested", 0, 0, 100, 100, inner->transform());
    Step();
    // The viewport's graphic was the unclipped first batch; with it gone, the list begins with a
    // clipped one.
    EXPECT_EQ(list.batches.front().clipped, true) << "the viewport's graphic is hidden";
    const auto& last = list.batches.back();
    // The inner mask starts at 100 + 150 = 250 and would reach 350, but the viewport ends at 300,
    // which leaves a width of 50.
    EXPECT_EQ(last.clipX, 250);
    EXPECT_EQ(last.clipWidth, 50);
    EXPECT_EQ(last.clipY, 100);
    EXPECT_EQ(last.clipHeight, 100);
}

TEST_F(CanvasTest, ADisabledNestedCanvasHidesItsSubtreeFromDrawingAndTheCursor) {
    RectTransform* screen = MakeRect("Screen", canvas->rectTransform());
    // The nested rect fills its parent, so the image at its corner covers the point 50, 50 of the
    // screen.
    screen->Stretch();
    auto* nested = screen->gameObject()->AddComponent<Canvas>();
    auto* image = MakeImage("Image", 0, 0, 100, 100, screen);
    Step();
    std::vector<engine::UiRaycastHit> hits;
    Canvas::RaycastAll({50, 50}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].graphic, image);
    EXPECT_EQ(Canvas::RootCanvases().size(), 1u) << "a nested canvas is not a root";

    nested->SetEnabled(false);
    Step();
    EXPECT_TRUE(canvas->drawList().vertices.empty());
    // The list still holds the earlier hit; it comes back empty because the raycast replaces its
    // contents instead of adding to them.
    Canvas::RaycastAll({50, 50}, hits);
    EXPECT_TRUE(hits.empty());
}

TEST_F(CanvasTest, HitsComeTopmostFirstAcrossCanvasesAndRespectGroupsAndTargets) {
    auto* back = MakeImage("Back", 0, 0, 200, 200);
    auto* front = MakeImage("Front", 50, 50, 100, 100);
    Canvas* popupCanvas = MakeCanvas("Popups", 10);
    auto* popup = MakeImage("Popup", 80, 80, 40, 40, popupCanvas->transform());
    Step();
    std::vector<engine::UiRaycastHit> hits;
    // The point lies in all three images: back covers 0 to 200, front 50 to 150 and popup 80 to
    // 120. The popup comes first through its canvas's order of 10.
    Canvas::RaycastAll({100, 100}, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].graphic, popup);
    EXPECT_EQ(hits[1].graphic, front);
    EXPECT_EQ(hits[2].graphic, back);

    // Two separate ways out of the hit list: a group that does not block raycasts, and a graphic
    // that is no raycast target.
    popup->gameObject()->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    front->SetRaycastTarget(false);
    Step();
    Canvas::RaycastAll({100, 100}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].graphic, back);
}

// Canvases of mixed sorting orders with overlapping images, asked every frame as the event system
// does: topmost first (higher order, then later canvas, then later drawn), and nothing is taken
// from the heap once the caller's list has room.
TEST_F(CanvasTest, RaycastingEveryFrameKeepsTheOrderAndAllocatesNothing) {
    // The orders are unsorted, and 5 occurs twice to test the tie between canvases of equal order.
    const int orders[] = {5, -2, 5, 10, 0};
    std::vector<std::vector<Image*>> images;
    for (int order : orders) {
        Canvas* layer = MakeCanvas("Layer" + std::to_string(order), order);
        images.emplace_back();
        // Each image is 200 wide and starts at 0 to 50, so x from 100 to 129 lies inside all six,
        // and every frame below hits the full 30.
        for (int i = 0; i < 6; ++i) images.back().push_back(MakeImage("Image", 10.0f * i, 0, 200, 200, layer->transform()));
    }
    Step();
    std::vector<engine::UiRaycastHit> hits;
    // This first call also grows the list to 30 entries, the room the counted calls rely on.
    Canvas::RaycastAll({100, 100}, hits);
    // Order 10 (layer 3), the second order-5 canvas (layer 2), the first (layer 0), 0 (the
    // fixture's empty canvas and layer 4: layer 4 is later), -2 (layer 1); within a canvas the
    // last drawn first.
    std::vector<Image*> expected;
    for (std::size_t layer : {3u, 2u, 0u, 4u, 1u}) {
        // The index is unsigned, so it is tested before it is lowered: the body sees 5 down to 0
        // and the loop ends without wrapping into a used index.
        for (std::size_t i = 6; i-- > 0;) expected.push_back(images[layer][i]);
    }
    std::vector<Image*> got;
    for (const engine::UiRaycastHit& hit : hits) got.push_back(static_cast<Image*>(hit.graphic));
    EXPECT_EQ(got, expected);
    std::size_t allocations = 0;
    {
        testsupport::AllocationCounter counter;
        for (int frame = 0; frame < 30; ++frame) Canvas::RaycastAll({100.0f + static_cast<float>(frame), 100}, hits);
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(hits.size(), 30u);
}

TEST_F(CanvasTest, CanvasesDrawBelowTheLoadingScreenImages) {
    Canvas* high = MakeCanvas("High", 500);
    MakeImage("Image", 0, 0, 10, 10, high->transform());
    engine::GameObject* loading = engine::GameObject::Create("Loading");
    auto* fade = loading->AddComponent<engine::ScreenImage>();
    fade->SetSortOrder(1000);
    Step();
    const auto& lists = engine::ScreenDrawList::Active();
    ASSERT_EQ(lists.size(), 2u);
    // Addresses are compared, as the active lists are the canvases' own lists and not copies. The
    // canvas of order 0 comes before the one of order 500.
    EXPECT_EQ(lists[0], &canvas->drawList());
    EXPECT_EQ(lists[1], &high->drawList());
    EXPECT_LT(lists[1]->sortOrder, fade->sortOrder()) << "the renderer draws lists of a lower order before the image";
}

TEST_F(CanvasTest, AFadeMaterialOnAnImageIsReadEveryUpdate) {
    auto* image = MakeImage("Fade", 0, 0, 800, 600);
    auto material = std::make_shared<engine::Material>(engine::ScreenImage::LOADING_FADE_SHADER);
    image->SetMaterial(material);
    Step();
    EXPECT_TRUE(canvas->drawList().batches.empty()) << "_Scale 0: open, nothing drawn";
    // Only the shared material is touched and the image is not told, so the canvas has to read the
    // value again in its update.
    material->SetFloat("_Scale", 0.25f);
    Step();
    ASSERT_EQ(canvas->drawList().batches.size(), 1u);
    EXPECT_EQ(canvas->drawList().batches[0].mode, engine::ScreenDrawMode::LoadingFade);
    EXPECT_FLOAT_EQ(canvas->drawList().batches[0].scale, 0.25f);
    material->SetFloat("_Scale", 0.5f);
    Step();
    EXPECT_FLOAT_EQ(canvas->drawList().batches[0].scale, 0.5f);
}

} // namespace
