// Frame cost of the interface canvas with 2,000 elements (1,000 images and 1,000 texts in 100
// laid-out rows), headless: the canvas update when nothing changed (a walk that compares), when one
// text changes to one of the same length (its quads are built again and written in place), and
// when one text changes length (built again, and the canvas's vertex list put together again).
// Counters: rebuilt meshes, placed objects and whether the list was merged, per frame.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr int ROWS = 100;
constexpr int PAIRS_PER_ROW = 10; // an image and a text each: 2,000 elements

struct UiScene {
    Canvas* canvas = nullptr;
    std::vector<Text*> texts;

    UiScene() {
        Log::SetLevel(LogLevel::Warning);
        World::Reset();
        LayoutRebuilder::Clear();
        Screen::SetSize(1920, 1920);
        UiBuilder root = UiBuilder::MakeCanvas("Bench", {1920, 1920});
        canvas = root.Get<Canvas>();
        UiBuilder column = root.Child("Column").Stretch().VerticalLayout(2);
        for (int r = 0; r < ROWS; ++r) {
            UiBuilder row = column.Child("Row").Height(14).HorizontalLayout(4);
            for (int i = 0; i < PAIRS_PER_ROW; ++i) {
                row.Panel("Icon", nullptr, {0.3f, 0.6f, 0.9f, 1.0f}).Width(10).Height(14);
                UiBuilder label = row.Label("Label", "Score " + std::to_string(1000 + r * PAIRS_PER_ROW + i)).FontSize(9).Width(80).Height(14);
                texts.push_back(label.Get<Text>());
            }
        }
        Canvas::UpdateCanvases();
        Canvas::UpdateCanvases();
    }
    ~UiScene() {
        World::Reset();
        LayoutRebuilder::Clear();
    }
};

void Report(benchmark::State& state, const Canvas& canvas) {
    const CanvasUpdateStats& stats = canvas.lastUpdateStats();
    state.counters["elements"] = ROWS * PAIRS_PER_ROW * 2;
    state.counters["meshesBuilt"] = stats.meshesBuilt;
    state.counters["placed"] = stats.placed;
    state.counters["merged"] = stats.merged ? 1 : 0;
    state.counters["batches"] = stats.batches;
}

void BM_UiFrameNothingChanged(benchmark::State& state) {
    UiScene scene;
    for (auto _ : state) Canvas::UpdateCanvases();
    Report(state, *scene.canvas);
}
BENCHMARK(BM_UiFrameNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_UiFrameOneTextChanged(benchmark::State& state) {
    UiScene scene;
    Text* text = scene.texts[scene.texts.size() / 2];
    const std::string values[2] = {"Score 4242", "Score 4243"};
    int flip = 0;
    for (auto _ : state) {
        text->SetText(values[flip ^= 1]);
        Canvas::UpdateCanvases();
    }
    Report(state, *scene.canvas);
}
BENCHMARK(BM_UiFrameOneTextChanged)->Unit(benchmark::kMicrosecond);

void BM_UiFrameOneTextChangedLength(benchmark::State& state) {
    UiScene scene;
    Text* text = scene.texts[scene.texts.size() / 2];
    const std::string values[2] = {"Score 42", "Score 424242"};
    int flip = 0;
    for (auto _ : state) {
        text->SetText(values[flip ^= 1]);
        Canvas::UpdateCanvases();
    }
    Report(state, *scene.canvas);
}
BENCHMARK(BM_UiFrameOneTextChangedLength)->Unit(benchmark::kMicrosecond);

} // namespace
