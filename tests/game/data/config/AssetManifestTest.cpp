/*
 * Writes manifest files into a temporary folder, registers their entries and loads the resulting
 * assets by path. Each register function returns a list of problems as text, which is empty when
 * everything was accepted. One test follows good entries of four asset kinds through to the loaded
 * objects, and the other shows that a faulty entry does not stop its neighbours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/engine/audio/AudioClipAsset.h"
#include "platform/engine/audio/AudioClipManifest.h"
#include "platform/engine/rendering/MeshAsset.h"
#include "platform/engine/rendering/RenderingManifests.h"
#include "platform/engine/rendering/SpriteAsset.h"
#include "platform/engine/rendering/TextureAsset.h"
#include "tests/platform/engine/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace sv {
namespace {

// The asset root points at a folder of the fixture's own, so a test sees just the manifests it
// writes.
class ConfigAssetsManifests : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetAssetsRoot(folder.path());
    }
    // As a member, the folder exists before SetUp reads its path and lasts until the test has been
    // torn down.
    test::TempFolder folder;
};

TEST_F(ConfigAssetsManifests, EntriesBecomeAssetsUnderTheirPaths) {
    folder.Write("Textures/textures.json", R"({"textures": [
        {"path": "Textures/Ranks/Rank_01", "name": "Rank Private", "width": 64, "height": 32}]})");
    // The sprite names its texture by resource path, not by display name, so this text must match
    // the path in the texture manifest.
    folder.Write("Textures/sprites.json", R"({"sprites": [
        {"path": "GUI/Sprites/Rank_01", "name": "Rank Private", "texture": "Textures/Ranks/Rank_01"}]})");
    folder.Write("Meshes/meshes.json",
                 R"({"meshes": [{"path": "Meshes/Crate", "size": [2, 1, 1]}]})");
    folder.Write("Audio/clips.json",
                 R"({"clips": [{"path": "Audio/Tap", "name": "tap", "length": 0.1}]})");
    EXPECT_TRUE(RegisterTextureManifest().empty());
    EXPECT_TRUE(RegisterSpriteManifest().empty());
    EXPECT_TRUE(RegisterMeshManifest().empty());
    EXPECT_TRUE(RegisterAudioClipManifest().empty());

    const auto* texture = Resources::Load<TextureAsset>("Textures/Ranks/Rank_01");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name(), "Rank Private");
    EXPECT_EQ(texture->texture->width, 64);
    const auto* sprite = Resources::Load<SpriteAsset>("GUI/Sprites/Rank_01");
    ASSERT_NE(sprite, nullptr);
    // The sprite shares the texture object that was loaded above rather than holding a second one.
    EXPECT_EQ(sprite->sprite->texture, texture->texture);
    const auto* mesh = Resources::Load<MeshAsset>("Meshes/Crate");
    ASSERT_NE(mesh, nullptr);
    // The size of 2, 1, 1 becomes a mesh with 8 vertices that measures 2 along x.
    EXPECT_EQ(mesh->mesh->vertexCount(), 8);
    EXPECT_FLOAT_EQ(mesh->mesh->bounds().size().x, 2.0f);
    const auto* clip = Resources::Load<AudioClipAsset>("Audio/Tap");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->clip->length, 0.1f);
}

TEST_F(ConfigAssetsManifests, FaultsAreListedAndTheGoodEntriesStillRegister) {
    // Of these five entries only the first is good. The others lack a path, repeat one, have a
    // width of 0 and give text for a height.
    folder.Write("Textures/textures.json", R"({"textures": [
        {"path": "Textures/A"}, {"name": "no path"}, {"path": "Textures/A"},
        {"path": "Textures/B", "width": 0}, {"path": "Textures/C", "height": "tall"}]})");
    const std::vector<std::string> problems = RegisterTextureManifest();
    // Four faults in four entries give four messages in file order, each naming the file and the
    // index of its entry.
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_EQ(problems[0], "Textures/textures.json: textures[1].path: expected a resource path");
    EXPECT_EQ(problems[1],
              "Textures/textures.json: textures[2].path: \"Textures/A\" is listed twice");
    EXPECT_EQ(problems[2], "Textures/textures.json: textures[3]: width: a size is more than 0");
    // Only the start is compared here, so the wording for a wrong value type may change without
    // breaking the test.
    EXPECT_TRUE(problems[3].starts_with("Textures/textures.json: textures[4]: ")) << problems[3];
    // The repeated path costs only the second entry, and "Textures/A" still loads from the first.
    EXPECT_NE(Resources::Load<TextureAsset>("Textures/A"), nullptr);
    EXPECT_EQ(Resources::Load<TextureAsset>("Textures/B"), nullptr);

    // A manifest that does not exist is reported as a single problem at the root, not passed over
    // as an empty list.
    EXPECT_EQ(RegisterMeshManifest(),
              std::vector<std::string>{"Meshes/meshes.json: (root): the manifest is missing"});
}

}  // namespace
}  // namespace sv
