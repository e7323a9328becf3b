#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

struct EngineSettings {
    bool headless = true;
    std::filesystem::path assetsRoot;
    // Empty: the default data folder.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 0;
    int windowWidth = 1280;
    int windowHeight = 720;
    std::string windowTitle = "Coilfray";
};

// Starts the engine's subsystems and runs frames: the frame loop's phases in their fixed order
// (input, routines and tasks, scene loads, asset completions, render, end-of-frame routines).
class Engine {
public:
    // False (logged) when the window or its GL context cannot be made.
    static bool Initialize(const EngineSettings& settings);
    // Runs one frame that lasted `unscaledDelta` seconds; false once the window was closed or
    // the application asked to quit.
    static bool Step(float unscaledDelta);
    // Flushes stored settings and frees everything.
    static void Shutdown();
    static bool IsHeadless();
    // Writes the last drawn frame to a PNG; false (logged) without a renderer.
    static bool SaveScreenshot(const std::filesystem::path& path);
};

} // namespace engine
