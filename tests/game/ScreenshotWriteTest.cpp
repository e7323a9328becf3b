#include "engine/support/TestFolders.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// Runs the built game in an offscreen window for a few frames with a screenshot at exit; `fileBlocks`
// caps the size of any file it writes (in 512-byte blocks), as a disk that is full past that would.
int RunWithScreenshot(const fs::path& folder, const char* fileBlocks, std::string& output) {
    const std::string command = std::string("cd '") + folder.string() + "' && ulimit -f " + fileBlocks +
                                " && trap '' XFSZ && SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 exec '" +
                                COILFRAY_GAME + "' --frames 20 --fixed-dt 0.05 --seed 1 --log-level error --data-dir data" +
                                " --screenshot shot.png 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::array<char, 4096> buffer{};
    while (std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), read);
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ScreenshotWriteTest, AScreenshotThatCannotBeWrittenWhollyFailsTheRunAndLeavesNoFile) {
    testsupport::TempFolder roomy;
    std::string output;
    ASSERT_EQ(RunWithScreenshot(roomy.path(), "unlimited", output), 0) << output;
    ASSERT_TRUE(fs::exists(roomy.path() / "shot.png")) << output;
    const auto size = fs::file_size(roomy.path() / "shot.png");
    ASSERT_GT(size, 8u * 512u) << "the image must be larger than the full disk below";

    testsupport::TempFolder full;
    output.clear();
    EXPECT_NE(RunWithScreenshot(full.path(), "8", output), 0) << output;
    EXPECT_NE(output.find("screenshot could not be written"), std::string::npos) << output;
    for (const auto& entry : fs::directory_iterator(full.path())) {
        EXPECT_EQ(entry.path().filename().string().find("shot.png"), std::string::npos) << entry.path() << " was left behind";
    }
}

} // namespace
