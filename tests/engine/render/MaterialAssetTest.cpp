/*
 * Feeds small JSON objects to a MaterialAsset and checks the material it builds, both for fields
 * that are given and for fields left out.
 */
#include "engine/render/MaterialAsset.h"

#include "engine/support/TestFolders.h"

#include "engine/assets/AssetReader.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(MaterialAssetTest, BuildsItsMaterialFromTheFields) {
    engine::MaterialAsset asset;
    const auto json = nlohmann::json::parse(R"({"shader": "Unlit", "color": {"r": 0.5, "g": 0.25, "b": 1, "a": 1},
                                                "mainTextureScale": {"x": 3, "y": 2}})");
    // The file name only accompanies the parsed JSON here; the test itself writes no such file.
    asset.Deserialize(engine::AssetReader(json, "Ground.json"));
    const engine::Material& material = *asset.material();
    EXPECT_EQ(material.shaderName(), "Unlit");
    // 0.25 and the other values checked here are exact in binary, so plain equality is enough.
    EXPECT_EQ(material.GetColor("_BaseColor").g, 0.25f);
    EXPECT_EQ(material.mainTextureScale().x, 3.0f);
    EXPECT_EQ(material.mainTextureScale().y, 2.0f);
    EXPECT_EQ(material.mainTexture(), nullptr);
}

TEST(MaterialAssetTest, AnUnreadableTextureLeavesTheMaterialUntexturedAndSaysSo) {
    // The capture has to exist before Deserialize runs, or the error line would be missed.
    testsupport::LogCapture errors(engine::LogLevel::Error);
    engine::MaterialAsset asset;
    const auto json = nlohmann::json::parse(R"({"mainTexture": "Textures/NoSuchImage.png"})");
    asset.Deserialize(engine::AssetReader(json, "Ground.json"));
    EXPECT_EQ(asset.material()->mainTexture(), nullptr);
    // The JSON gives no scale, so this is the default of 1.
    EXPECT_EQ(asset.material()->mainTextureScale().x, 1.0f);
    EXPECT_FALSE(errors.lines.empty());
}

} // namespace
