#pragma once

#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// A screenshot compared with a reviewed reference picture kept beside the tests, downscaled so the
// references stay small:
// - each reference pixel is the mean of a SCALE x SCALE block of the frame;
// - a pixel differs when one of its channels is more than PIXEL_TOLERANCE away; the frame matches
//   while at most MAX_DIFFERING of all its pixels differ and no BLOCK x BLOCK square holds more
//   than BLOCK_LIMIT of them: a placeholder, a swapped icon or a text over another shows as a
//   cluster of differing pixels, scattered rasterisation noise does not;
// - COILFRAY_UPDATE_REFERENCES=1 writes the frame as the new reference instead (review it before
//   committing it); COILFRAY_KEEP_SHOTS=<folder> keeps the frame and a map of the differences there.
class ReferencePicture {
public:
    static constexpr int SCALE = 2;
    static constexpr int PIXEL_TOLERANCE = 40;
    static constexpr double MAX_DIFFERING = 0.01;
    static constexpr int BLOCK = 8;
    static constexpr int BLOCK_LIMIT = 6;

    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgb;
    };

    // The folder of the references.
    static std::filesystem::path Folder() { return std::filesystem::path(COILFRAY_TESTS_DIR) / "game" / "data" / "ScreenPictures"; }

    // The frame shrunk by SCALE, rows from the top.
    static Image Downscaled(const rendertest::Screenshot& shot) {
        Image image;
        image.width = shot.width / SCALE;
        image.height = shot.height / SCALE;
        image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                int sum[3] = {0, 0, 0};
                for (int dy = 0; dy < SCALE; ++dy) {
                    for (int dx = 0; dx < SCALE; ++dx) {
                        const std::uint8_t* p = shot.data.get() + (static_cast<std::size_t>(y * SCALE + dy) * shot.width + (x * SCALE + dx)) * 4;
                        for (int c = 0; c < 3; ++c) sum[c] += p[c];
                    }
                }
                for (int c = 0; c < 3; ++c) image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3 + c] = static_cast<std::uint8_t>(sum[c] / (SCALE * SCALE));
            }
        }
        return image;
    }

    static bool Write(const std::filesystem::path& path, const Image& image) {
        std::filesystem::create_directories(path.parent_path());
        return stbi_write_png(path.string().c_str(), image.width, image.height, 3, image.rgb.data(), image.width * 3) != 0;
    }

    static bool Read(const std::filesystem::path& path, Image& image) {
        int channels = 0;
        std::uint8_t* data = stbi_load(path.string().c_str(), &image.width, &image.height, &channels, 3);
        if (!data) return false;
        image.rgb.assign(data, data + static_cast<std::size_t>(image.width) * image.height * 3);
        stbi_image_free(data);
        return true;
    }

    // Fails the test when the frame does not match the reference `name`.
    static void Expect(const rendertest::Screenshot& shot, const std::string& name) {
        ASSERT_NE(shot.data, nullptr) << name << ": no frame";
        const Image frame = Downscaled(shot);
        const std::filesystem::path reference = Folder() / (name + ".png");
        if (const char* update = std::getenv("COILFRAY_UPDATE_REFERENCES"); update && std::string(update) == "1") {
            ASSERT_TRUE(Write(reference, frame)) << reference;
            std::printf("[ReferencePicture] wrote %s: review it before committing it\n", reference.string().c_str());
            return;
        }
        Image expected;
        ASSERT_TRUE(Read(reference, expected)) << "no reference picture " << reference << "; make it with COILFRAY_UPDATE_REFERENCES=1 and review it";
        ASSERT_EQ(expected.width, frame.width) << name;
        ASSERT_EQ(expected.height, frame.height) << name;
        Image differences = frame;
        int differing = 0;
        const int blocksWide = (frame.width + BLOCK - 1) / BLOCK;
        std::vector<int> blocks(static_cast<std::size_t>(blocksWide) * ((frame.height + BLOCK - 1) / BLOCK), 0);
        for (std::size_t i = 0; i < frame.rgb.size(); i += 3) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(static_cast<int>(frame.rgb[i + c]) - static_cast<int>(expected.rgb[i + c])));
            const bool differs = worst > PIXEL_TOLERANCE;
            if (differs) {
                ++differing;
                const int pixel = static_cast<int>(i / 3);
                ++blocks[static_cast<std::size_t>((pixel / frame.width) / BLOCK * blocksWide + (pixel % frame.width) / BLOCK)];
            }
            for (int c = 0; c < 3; ++c) differences.rgb[i + c] = differs ? (c == 0 ? 255 : 0) : static_cast<std::uint8_t>(frame.rgb[i + c] / 4);
        }
        const auto worstBlock = std::max_element(blocks.begin(), blocks.end());
        const int worstIndex = static_cast<int>(worstBlock - blocks.begin());
        const int pixels = frame.width * frame.height;
        if (const char* keep = std::getenv("COILFRAY_KEEP_SHOTS")) {
            Write(std::filesystem::path(keep) / (name + ".png"), frame);
            Write(std::filesystem::path(keep) / (name + ".diff.png"), differences);
        }
        EXPECT_LE(differing, static_cast<int>(pixels * MAX_DIFFERING))
            << name << ": " << differing << " of " << pixels << " pixels differ from the reference (set COILFRAY_KEEP_SHOTS to see where)";
        EXPECT_LE(*worstBlock, BLOCK_LIMIT) << name << ": " << *worstBlock << " pixels differ around (" << (worstIndex % blocksWide) * BLOCK * SCALE << ", "
                                            << (worstIndex / blocksWide) * BLOCK * SCALE << ") from the top left of the frame";
    }
};

} // namespace testsupport
