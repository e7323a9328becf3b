// Frame cost of instanced spheres drawn offscreen: renderers sharing one mesh and one material
// draw in one call per batch, so the draw-call count and the time per instance stay flat as the
// instance count grows. Run under SDL_VIDEODRIVER=offscreen.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

using namespace engine;

// The GL window and renderer that every benchmark size draws with. ready stays false when any
// start-up step fails, and callers must check it before drawing.
struct Window {
    Platform platform;
    Renderer renderer;
    bool ready = false;

    Window() {
        // The last argument 0 keeps a driver already set in the environment. This has to come
        // before platform.Init, which opens the window.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Log::SetLevel(LogLevel::Warning);
        PlatformOptions options;
        options.title = "RenderBench";
        options.width = 320;
        options.height = 240;
        options.vsync = false;
        // Short-circuiting stops at the first failure, so the renderer is never initialised on a
        // platform that did not start.
        ready = platform.Init(options) && renderer.Init(platform) && renderer.IsDrawing();
    }
    ~Window() {
        // Scene objects go first, while the renderer and platform they draw through still exist;
        // the rest closes in reverse order of Init.
        World::Reset();
        renderer.Shutdown();
        platform.Shutdown();
    }
};

// Built on the first call and kept until the process exits, so all sizes share one context.
Window& SharedWindow() {
    static Window window;
    return window;
}

// count spheres on a square grid in front of a camera that sees them all.
void BuildScene(int count) {
    World::Reset();
    auto mesh = Mesh::Sphere(8, 6);
    auto material = std::make_shared<Material>();
    const Color colors[3] = {{0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.9f, 0.2f, 1}, {0.2f, 0.3f, 0.9f, 1}};
    // Rounded up so that every sphere gets a cell: 1000 gives side 32, with 31 full rows and 8
    // spheres in the last.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    for (int i = 0; i < count; ++i) {
        GameObject* object = GameObject::Create("Sphere");
        object->transform()->SetPosition({static_cast<float>(i % side) - side * 0.5f, static_cast<float>(i / side) - side * 0.5f, 0.0f});
        object->transform()->SetLocalScale(Vector3::one() * 0.8f);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetMesh(mesh);
        renderer->SetMaterial(material);
        // The colour is set per renderer, so the material stays shared.
        renderer->SetColor("_BaseColor", colors[i % 3]);
    }
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
    // With side 32 the camera sits at z -41.6 and its far plane reaches 128, well past the grid at
    // z 0.
    cameraObject->transform()->SetPosition({0, 0, -static_cast<float>(side) * 1.3f});
    cameraObject->AddComponent<Camera>()->SetFarClipPlane(static_cast<float>(side) * 4.0f);
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({40, 30, 0});
    sun->AddComponent<Light>();
}

void BM_InstancedSpheres(benchmark::State& state) {
    Window& window = SharedWindow();
    if (!window.ready) {
        state.SkipWithError("no OpenGL 3.3 core context (run with SDL_VIDEODRIVER=offscreen)");
        // SkipWithError does not leave the function by itself.
        return;
    }
    const int count = static_cast<int>(state.range(0));
    BuildScene(count);
    for (auto _ : state) {
        window.platform.BeginFrame();
        window.renderer.Render();
        window.platform.EndFrame();
        glFinish(); // count the GPU's work, not only the submission
    }
    // These figures describe the last frame drawn, not an average over the iterations.
    const RenderStats& stats = window.renderer.lastFrameStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["batches"] = stats.batches;
    state.counters["instances"] = stats.instances;
    // The rate is instances per second over all iterations, and kInvert turns it into time per
    // instance: 1000 spheres in a 2 ms frame come to 2 microseconds each.
    state.counters["us_per_instance"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    World::Reset();
}

BENCHMARK(BM_InstancedSpheres)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
