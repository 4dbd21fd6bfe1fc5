/*
 * Checks how a JSON sprite manifest becomes loadable SpriteAsset objects. The fixture points
 * Resources at a temporary assets folder, and the test writes a picture and the manifest there
 * before calling RegisterSpriteManifest. Good entries are then read back through Resources::Load,
 * while bad ones must turn up as problem texts. Registration goes into static Resources state, so
 * the fixture undoes it afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/engine/rendering/RenderingManifests.h"
#include "platform/engine/rendering/SpriteAsset.h"
#include "tests/platform/engine/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace sv {
namespace {

class SpriteManifestTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousRoot = Resources::assetsRoot();
        Resources::SetAssetsRoot(folder.path());
    }
    // The paths are unregistered by hand because Resources is static and could carry them into
    // later tests. The assets root goes back before the folder member is destroyed, which happens
    // only after TearDown.
    void TearDown() override {
        for (const char* path : {"Textures/UI/Panel", "Textures/UI/Star", "Textures/UI/BadColour",
                                 "Textures/UI/Outside", "Textures/UI/Missing"}) {
            Resources::Unregister(path);
        }
        Resources::SetAssetsRoot(previousRoot);
        EngineTest::TearDown();
    }

    test::TempFolder folder;
    std::filesystem::path previousRoot;
};

TEST_F(SpriteManifestTest, UIPicturesCarryASizeAColourAndAnOptionalPicture) {
    folder.Write("Textures/UI/star.png", "\x89PNG");
    folder.Write("Textures/sprites.json", R"({"sprites": [
        {"path": "Textures/UI/Panel", "name": "UI Panel", "width": 600, "height": 400,
         "color": "#2B3A4ACC"},
        {"path": "Textures/UI/Star", "name": "UI Star", "width": 96, "height": 96,
         "color": "#FFD54A", "png": "Textures/UI/star.png"},
        {"path": "Textures/UI/BadColour", "color": "yellow"},
        {"path": "Textures/UI/Outside", "png": "../secrets.png"},
        {"path": "Textures/UI/Missing", "png": "Textures/UI/none.png"}
    ]})");
    const std::vector<std::string> problems = RegisterSpriteManifest();
    // Five entries give three problems, in manifest order. The assert ends the test on a wrong
    // count, so the indexing below cannot run past the end.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("color"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("below the assets folder"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("no file"), std::string::npos) << problems[2];

    const auto* panel = Resources::Load<SpriteAsset>("Textures/UI/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->sprite->name, "UI Panel");
    EXPECT_FLOAT_EQ(panel->sprite->size.x, 600.0f);
    EXPECT_NEAR(panel->sprite->color.r, 0x2B / 255.0f, 1e-6f);
    // Eight hex digits carry alpha in the last pair: CC is 204, and 204 / 255 = 0.8. The six
    // digits of UI Star leave alpha at 1.
    EXPECT_NEAR(panel->sprite->color.a, 0xCC / 255.0f, 1e-6f);
    EXPECT_EQ(panel->sprite->file, "");

    const auto* star = Resources::Load<SpriteAsset>("Textures/UI/Star");
    ASSERT_NE(star, nullptr);
    EXPECT_FLOAT_EQ(star->sprite->color.a, 1.0f);
    EXPECT_EQ(star->sprite->file, "Textures/UI/star.png");

    EXPECT_EQ(Resources::Load<SpriteAsset>("Textures/UI/BadColour"), nullptr);
    EXPECT_EQ(Resources::Load<SpriteAsset>("Textures/UI/NotListed"), nullptr);
}

}  // namespace
}  // namespace sv
