#include "engine/support/TestFolders.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int exitCode = -1;
    bool signalled = false;
    std::string output;
};

// Runs the built game headless on `assets` for a few seconds of game time; its output and how it ended.
GameRun RunGame(const fs::path& assets, const fs::path& dataDir) {
    const std::string command = std::string("'") + COILFRAY_GAME + "' --headless --frames 400 --fixed-dt 0.05 --seed 1" +
                                " --log-level error --assets-dir '" + assets.string() + "' --data-dir '" +
                                dataDir.string() + "' 2>&1";
    GameRun run;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), read);
    const int status = ::pclose(pipe);
    run.signalled = WIFSIGNALED(status);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string ReadText(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream << text;
}

// Every field but the type holds a value of another kind (a list where a number was, and so on).
std::string WithWrongTypes(const std::string& text) {
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text);
    for (auto& [key, value] : json.items()) {
        if (key == "$type") continue;
        value = value.is_structured() ? nlohmann::ordered_json("wrong") : nlohmann::ordered_json::array({1, 2});
    }
    return json.dump();
}

bool Crashed(const GameRun& run) {
    return run.signalled || run.output.find("AddressSanitizer") != std::string::npos ||
           run.output.find("runtime error:") != std::string::npos || run.output.find("Segmentation") != std::string::npos;
}

struct Mutation {
    const char* name;
    std::string (*mutate)(const std::string&); // null: the file is deleted
};

struct Outcome {
    std::string label;
    std::string asset;
    GameRun run;
};

// One run of the game on its own copy of the assets with `asset` mutated; none when the mutation
// leaves the file as it was (an asset without fields has no field to get wrong).
std::optional<Outcome> RunMutated(const std::string& asset, const Mutation& mutation) {
    testsupport::TempFolder copy;
    const fs::path assets = copy.path() / "assets";
    fs::copy(COILFRAY_ASSETS_DIR, assets, fs::copy_options::recursive);
    const fs::path file = assets / (asset + ".json");
    if (!fs::exists(file)) return Outcome{asset + " (not shipped)", asset, {}};
    const std::string original = ReadText(file);
    if (!mutation.mutate) {
        fs::remove(file);
    } else {
        const std::string mutated = mutation.mutate(original);
        const auto before = nlohmann::json::parse(original, nullptr, false);
        if (mutated == original || (before.is_object() && nlohmann::json::parse(mutated, nullptr, false) == before)) return std::nullopt;
        WriteText(file, mutated);
    }
    fs::create_directory(copy.path() / "data");
    return Outcome{asset + " " + mutation.name, asset, RunGame(assets, copy.path() / "data")};
}

// The boot road from the first scene to the lobby reads these; each one damaged must stop the
// game with one clear line that names it and a non-zero exit, never a crash.
TEST(BootAssetDamageTest, EachDamagedBootAssetStopsTheGameWithAClearErrorAndNoCrash) {
    const std::vector<std::string> bootAssets = {
        "Resources/Scenes/Bootstrap",    "Resources/Infrastructure/ServiceSearcher",
        "Resources/Infrastructure/ModuleSearcher", "Resources/Infrastructure/StateTransitionHolder",
        "States/BootState",              "States/MainMenuState",
        "Shop/ShopData",                 "Shop/Skins/SnakeClassic",
        "Shop/SubCategories/Snakes",     "Currency/Coins",
        "Components/BattlePass/PassComponent", "UI/Screens/RewardWheel",
    };
    const Mutation mutations[] = {
        {"deleted", nullptr},
        {"truncated", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
        {"an empty object", [](const std::string&) { return std::string("{}"); }},
        {"with fields of the wrong type", &WithWrongTypes},
    };
    std::vector<std::pair<std::string, Mutation>> jobs;
    for (const std::string& asset : bootAssets) {
        for (const Mutation& mutation : mutations) jobs.emplace_back(asset, mutation);
    }
    // A few games at a time keep the table's run short.
    constexpr std::size_t AT_ONCE = 4;
    std::vector<std::optional<Outcome>> outcomes;
    for (std::size_t first = 0; first < jobs.size(); first += AT_ONCE) {
        std::vector<std::future<std::optional<Outcome>>> batch;
        for (std::size_t i = first; i < std::min(first + AT_ONCE, jobs.size()); ++i) {
            batch.push_back(std::async(std::launch::async, RunMutated, jobs[i].first, jobs[i].second));
        }
        for (auto& run : batch) outcomes.push_back(run.get());
    }
    for (const std::optional<Outcome>& outcome : outcomes) {
        if (!outcome) continue;
        SCOPED_TRACE(outcome->label);
        const GameRun& run = outcome->run;
        EXPECT_FALSE(Crashed(run)) << run.output;
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("coilfray: cannot start"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(outcome->asset), std::string::npos) << "the asset is named\n" << run.output;
    }
}

TEST(BootAssetDamageTest, WithoutItsAssetFolderTheGameStopsWithAClearError) {
    testsupport::TempFolder data;
    const GameRun run = RunGame(data.path() / "no-assets-here", data.path());
    EXPECT_FALSE(Crashed(run)) << run.output;
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("coilfray: cannot start: the assets folder"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("no-assets-here"), std::string::npos) << "the folder is named\n" << run.output;
}

TEST(BootAssetDamageTest, TheShippedAssetsBootWithoutAnError) {
    testsupport::TempFolder data;
    const GameRun run = RunGame(COILFRAY_ASSETS_DIR, data.path());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("cannot start"), std::string::npos) << run.output;
}

} // namespace
