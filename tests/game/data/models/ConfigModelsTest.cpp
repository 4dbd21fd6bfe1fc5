/*
 * Checks the models that stand between the game and its config assets. A test serves an asset
 * filled in code, builds the model through its interface, then queries it, and some tests destroy
 * the loaded asset to see the model fetch it again. The assets have to be served before the model
 * is made, since a model may read them at once. The level reward tests work differently: they
 * write a JSON table into a temporary folder and read it with LevelDataService.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/config/CD_EntityData.h"
#include "game/data/config/CD_HqUnlockConfig.h"
#include "game/data/config/CD_LevelConfigData.h"
#include "game/data/config/CD_Ranks.h"
#include "game/data/config/CD_SoundList.h"
#include "game/data/config/CD_UnitWeaponConfig.h"
#include "game/data/config/RD_PoolHelper.h"
#include "game/data/models/EntityDataModel.h"
#include "game/data/models/GameModel.h"
#include "game/data/models/HqUnlockConfigModel.h"
#include "game/data/models/LevelConfigDataModel.h"
#include "game/data/models/LevelDataService.h"
#include "game/data/models/PrefabModel.h"
#include "game/data/models/RankDataModel.h"
#include "game/data/models/SoundModel.h"
#include "game/data/vo/SpawnerBuildingVo.h"
#include "game/data/vo/UnitVo.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/rendering/Texture.h"
#include "tests/game/data/models/ModelTestSupport.h"
#include "tests/support/TempFolder.h"

namespace sv::test {
namespace {

class ConfigModelsTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Bound as a singleton so that the instance the test listens to is the same one the model
        // receives.
        binder.Bind<ModelSignals>().ToSingleton();
        signals = binder.GetInstance<ModelSignals>();
    }

    std::shared_ptr<ModelSignals> signals;
};

TEST_F(ConfigModelsTest, GameModelStartsAtNoneAndRelaysEveryWriteOnceAlsoAfterReloads) {
    // Served as ON_IDLE on purpose: reading None below then shows that the model reset the value,
    // not that it was never set.
    ServeAsset<RD_GameStatus>([](RD_GameStatus& status) { status.SetValue(GameStatus::ON_IDLE); });
    ServeAsset<RD_PoolHelper>([](RD_PoolHelper&) {});
    std::vector<GameStatus> relayed;
    signals->OnGameStatusChanged.AddListener([&](GameStatus s) { relayed.push_back(s); });

    auto model = Make<IGameModel, GameModel>();
    EXPECT_EQ(model->Status()->Value(), GameStatus::None);
    EXPECT_TRUE(relayed.empty()) << "the reset comes before the relay";

    // The same value is written twice and relayed twice, so the relay does not filter out writes
    // that change nothing.
    model->Status()->SetValue(GameStatus::ON_IDLE);
    model->Status()->SetValue(GameStatus::ON_IDLE);
    EXPECT_EQ(relayed, (std::vector<GameStatus>{GameStatus::ON_IDLE, GameStatus::ON_IDLE}));

    // The pool table comes back alone: the status keeps its value and is relayed once.
    Object::DestroyImmediate(model->PoolHelper().get());
    // The getter loads the destroyed table again. That reload must not reset the status or attach
    // the relay a second time.
    ASSERT_TRUE(model->PoolHelper());
    EXPECT_EQ(model->Status()->Value(), GameStatus::ON_IDLE);
    relayed.clear();
    // Block raises one change without SetValue. Had the reload above added another listener, the
    // count would be 2.
    model->Status()->Block();
    EXPECT_EQ(relayed.size(), 1u);

    // A status asset loaded again is relayed too, once.
    Object::DestroyImmediate(model->Status().get());
    // Cleared before Status() loads the asset again, so a reset relayed during that load would
    // show up in the list next to ON_COMBAT.
    relayed.clear();
    model->Status()->SetValue(GameStatus::ON_COMBAT);
    EXPECT_EQ(relayed, (std::vector<GameStatus>{GameStatus::ON_COMBAT}));
}

TEST_F(ConfigModelsTest, EntityTemplatesAreTheAssetsOwnAndReloadWhenUnloaded) {
    ServeAsset<CD_EntityData>([](CD_EntityData& data) {
        // Row 1 is a unit and row 2 has no value, so the spawner list below is made of rows 0 and
        // 3.
        data.entityDataList = {{PoolKey::HQ_Tent_1, std::make_shared<SpawnerBuildingVo>()},
                               {PoolKey::Solider_Rifle_F, std::make_shared<UnitVo>()},
                               {PoolKey::HQ_Tent_2, nullptr},
                               {PoolKey::HQ_Tent_3, std::make_shared<SpawnerBuildingVo>()}};
    });
    auto model = Make<IEntityDataModel, EntityDataModel>();
    EXPECT_EQ(model->GetDataFor(PoolKey::Boss_1), nullptr);
    // Compares pointers: the model hands out the asset's own object, so a change made through it
    // would reach the asset.
    EXPECT_EQ(model->GetDataFor(PoolKey::HQ_Tent_1), model->GetEntityData()[0].Value);

    const auto spawners = model->GetAllSpawnerEntities();
    ASSERT_EQ(spawners.size(), 2u);
    // Spawners keep the order of the rows: the second one found is row 3.
    EXPECT_EQ(spawners[1], model->GetEntityData()[3].Value);

    // Unloads the asset behind the model's back. The lookup after it succeeds only if the model
    // loads the asset again instead of holding on to the old one.
    Object::DestroyImmediate(Resources::Load<CD_EntityData>(CD_EntityData::kPath));
    EXPECT_NE(model->GetDataFor(PoolKey::Solider_Rifle_F), nullptr);
}

TEST_F(ConfigModelsTest, LevelLookupsGoThroughTheCycledLevelAndMissingWeaponsAreNull) {
    ServeAsset<CD_LevelSetupConfig>("Test/Setup_A", [](CD_LevelSetupConfig& setup) {
        setup.level = "A";
        setup.levelSetup.sceneName = "Scene_A";
    });
    ServeAsset<CD_LevelSetupConfig>("Test/Setup_B", [](CD_LevelSetupConfig& setup) {
        setup.level = "B";
        setup.levelSetup.sceneName = "Scene_B";
    });
    ServeAsset<CD_LevelConfigData>([](CD_LevelConfigData& config) {
        config.playerPoolKey = PoolKey::PlayerPrefab;
        LevelVo first;
        first.isValid = true;
        first.levelSetupName = "B";
        LevelVo broken;
        LevelVo second;
        second.isValid = true;
        second.levelSetupName = "A";
        // The levels name their setups B then A, while the setups are listed A then B, so a lookup
        // by position instead of by name would swap the scenes. The middle level stays invalid
        // because isValid is not set on it.
        config.levels = {first, broken, second};
        config.levelSetups = {RefTo<CD_LevelSetupConfig>("Test/Setup_A"),
                              RefTo<CD_LevelSetupConfig>("Test/Setup_B")};
    });
    ServeAsset<CD_UnitWeaponConfig>([](CD_UnitWeaponConfig& config) {
        auto ak = std::make_shared<WeaponVo>();
        ak->weaponType = WeaponType::AK;
        config.SetWeaponList({ak});
        config.AfterLoad();
    });
    auto model = Make<ILevelConfigDataModel, LevelConfigDataModel>();
    EXPECT_EQ(model->GetPlayerPoolKey(), PoolKey::PlayerPrefab);
    EXPECT_EQ(model->GetLevelSetup(0).sceneName, "Scene_B");
    EXPECT_EQ(model->GetLevelSetup(1).sceneName, "Scene_A") << "the broken level is skipped";
    // Over the two valid levels 9 mod 2 is 1, which is Scene_A. Counting the broken level as well
    // would give 9 mod 3 = 0 and Scene_B.
    EXPECT_EQ(model->GetLevelSetup(9).sceneName, "Scene_A");
    // The explicit string_view picks the overload that looks a setup up by its own name, without
    // going through the level list.
    EXPECT_EQ(model->GetLevelSetup(std::string_view("B")).sceneName, "Scene_B");

    std::shared_ptr<WeaponVo> weapon;
    ASSERT_TRUE(model->GetWeaponConfig(WeaponType::AK, weapon));
    std::shared_ptr<WeaponVo> again;
    model->GetWeaponConfig(WeaponType::AK, again);
    EXPECT_EQ(weapon, again) << "every weapon of a type shares its row";
    // weapon still holds the AK row from above, so the null check after this shows that a failed
    // lookup clears the output argument.
    EXPECT_FALSE(model->GetWeaponConfig(WeaponType::SNIPER, weapon));
    EXPECT_EQ(weapon, nullptr);
}

TEST_F(ConfigModelsTest, UnknownUnlockRequirementsAreZeroed) {
    ServeAsset<CD_HqUnlockConfig>([](CD_HqUnlockConfig& config) {
        UnlockConfig tent;
        tent.referencedBuildingPlacementName = "Tent";
        tent.visibleAtPlayerRank = 2;
        tent.requiredBuildings = {"Rank"};
        // The same row is listed twice: the lookup by name still answers, and the full list keeps
        // both rows instead of merging them.
        config.unlockConfig = {tent, tent};
    });
    auto model = Make<IHqUnlockConfigModel, HqUnlockConfigModel>();
    EXPECT_EQ(model->GetRequirements("Tent").visibleAtPlayerRank, 2);
    // An unknown name is not an error: the result is a requirement with empty lists and rank 0, so
    // a caller who needs to tell the cases apart can look at the empty name.
    const UnlockConfig unknown = model->GetRequirements("Airport");
    EXPECT_TRUE(unknown.referencedBuildingPlacementName.empty());
    EXPECT_TRUE(unknown.requiredBuildings.empty());
    EXPECT_TRUE(unknown.buildingLevelsUnlockRank.empty());
    EXPECT_EQ(unknown.visibleAtPlayerRank, 0);
    EXPECT_EQ(model->GetAllRequirements().size(), 2u);
}

TEST_F(ConfigModelsTest, RankNamesDropTheFirstWordAndIndicesAreClamped) {
    const std::vector<std::string> names{"Rank Private", "Rank Second Lieutenant", "General"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto texture = std::make_shared<Texture>();
        texture->name = names[i];
        // The lambda holds the texture by shared pointer, which keeps it alive after this pass of
        // the loop ends.
        Resources::RegisterAsset("Test/Rank_" + std::to_string(i),
                                 [texture] { return TextureAsset::Make(texture); });
    }
    ServeAsset<CD_Ranks>([](CD_Ranks& ranks) {
        for (int i = 0; i < 3; ++i) {
            ranks.rankTextures.push_back(RefTo<TextureAsset>("Test/Rank_" + std::to_string(i)));
        }
    });
    auto model = Make<IRankDataModel, RankDataModel>();
    struct Case {
        int index;
        const char* name;
    };
    // The name is what follows the first space: "Rank Second Lieutenant" gives "Second
    // Lieutenant", and "General", having no space, gives an empty string. Out of range, -1 is
    // clamped to 0 and gives "Private", and 7 is clamped to 2 and gives the empty name of
    // "General".
    for (const Case c : {Case{0, "Private"}, Case{1, "Second Lieutenant"}, Case{2, ""},
                         Case{-1, "Private"}, Case{7, ""}}) {
        EXPECT_EQ(model->GetRankName(c.index), c.name) << "rank " << c.index;
    }
    // The config above fills in textures but no sprites. With an empty list there is no index to
    // clamp to, so that case has to be handled before the clamp.
    EXPECT_EQ(model->GetRankSprite(0), nullptr) << "an empty list gives nothing";
}

class Marker : public Behaviour {};
// Added to no template, so looking for it exercises the case without a match.
class OtherMarker : public Behaviour {};

TEST_F(ConfigModelsTest, TemplatesAreFoundByTheirComponents) {
    Resources::RegisterTemplate("Test/Plain", [](ObjectBuilder&) {});
    Resources::RegisterTemplate("Test/MarkedA", [](ObjectBuilder& t) { t.Add<Marker>(); });
    Resources::RegisterTemplate("Test/MarkedB", [](ObjectBuilder& t) { t.Add<Marker>(); });
    ServeAsset<CD_Prefabs>([](CD_Prefabs& prefabs) {
        prefabs.prefabList = {RefTo<GameObject>("Test/Plain"), RefTo<GameObject>("Test/MarkedA"),
                              RefTo<GameObject>("Test/MarkedB")};
    });
    auto model = Make<IPrefabModel, PrefabModel>();
    // The search follows the order of the list: Plain has no Marker and is passed over, then
    // MarkedA is found before MarkedB.
    Marker* first = model->FindPrefabOfType<Marker>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "MarkedA");
    EXPECT_EQ(model->FindPrefabsOfType<Marker>().size(), 2u);
    EXPECT_EQ(model->FindPrefabOfType<OtherMarker>(), nullptr);
    EXPECT_TRUE(model->FindPrefabsOfType<OtherMarker>().empty());
}

TEST_F(ConfigModelsTest, ASoundListedTwiceKeepsItsFirstClipAndTheRowsAfterItStillCount) {
    for (const char* name : {"Test/Click", "Test/Boom", "Test/Win"}) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = name;
        Resources::RegisterAsset(name, [clip] { return AudioClipAsset::Make(clip); });
    }
    ServeAsset<CD_SoundList>([](CD_SoundList& list) {
        // Rows 2 and 4 repeat a type, which leaves three distinct sounds out of five rows. CHARGE
        // stands after the first duplicate, so a loop that stopped there instead of moving on
        // would lose it.
        list.soundList = {{SoundType::NONE, RefTo<AudioClipAsset>("Test/Click")},
                          {SoundType::TAP, RefTo<AudioClipAsset>("Test/Boom")},
                          {SoundType::NONE, RefTo<AudioClipAsset>("Test/Win")},
                          {SoundType::CHARGE, RefTo<AudioClipAsset>("Test/Win")},
                          {SoundType::TAP, RefTo<AudioClipAsset>("Test/Win")}};
    });
    // Has to exist before the model is built and its list read, or the errors logged on the way
    // would be missed.
    LogCapture capture;
    auto model = Make<ISoundModel, SoundModel>();
    const auto& sounds = model->GetSoundList();
    EXPECT_EQ(sounds.size(), 3u);
    EXPECT_EQ(sounds.at(SoundType::NONE)->name(), "Test/Click");
    EXPECT_EQ(sounds.at(SoundType::TAP)->name(), "Test/Boom");
    ASSERT_TRUE(sounds.contains(SoundType::CHARGE)) << "a row after a duplicate is silent";
    EXPECT_EQ(sounds.at(SoundType::CHARGE)->name(), "Test/Win");
    EXPECT_TRUE(capture->Contains(LogType::Error, "Sound NONE is listed twice"));
    EXPECT_TRUE(capture->Contains(LogType::Error, "Sound TAP is listed twice"));
}

class ConfigModelsLevelRewards : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Points asset loading at the temporary folder, so the service reads the table that the
        // test writes there.
        Resources::SetAssetsRoot(folder.path());
    }
    TempFolder folder;
};

TEST_F(ConfigModelsLevelRewards, TheTableWrapsBothWays) {
    folder.Write(std::string(LevelDataService::kPath) + ".json",
                 R"({"LevelRewards": [{"ChestReward": "None"}, {"ChestReward": "Common"},
                     {"ChestReward": "Rare"}, {"ChestReward": "Epic"},
                     {"ChestReward": "Common"}]})");
    // Created after the table is written, so the file is in place whenever the service reads it.
    LevelDataService service;
    struct Case {
        int level;
        TimedChestType chest;
    };
    // The table has five rows, 0 to 4. Level 7 gives 7 - 5 = 2, Rare; -3 gives -3 + 5 = 2, Rare;
    // -1 gives 4, the last Common. In C++ -3 % 5 is -3, so a plain remainder would not be a valid
    // row for negative levels.
    for (const Case c : {Case{0, TimedChestType::None}, Case{3, TimedChestType::Epic},
                         Case{7, TimedChestType::Rare}, Case{-3, TimedChestType::Rare},
                         Case{-1, TimedChestType::Common}}) {
        EXPECT_EQ(service.GetLevelRewardData(c.level).ChestReward, c.chest) << "level " << c.level;
    }
}

TEST_F(ConfigModelsLevelRewards, AnEmptyOrBrokenTableIsLoggedAndGivesNoChest) {
    // The first text is valid JSON with no rows, the second is cut off in the middle. An empty
    // table has to be caught before the level is wrapped, because a remainder by zero is
    // undefined.
    for (const char* text : {R"({"LevelRewards": []})", R"({"LevelRewards": [)"}) {
        folder.Write(std::string(LevelDataService::kPath) + ".json", text);
        // A new capture and a new service for each text, so the message found in the second pass
        // cannot be left over from the first.
        LogCapture capture;
        LevelDataService service;
        EXPECT_EQ(service.GetLevelRewardData(4).ChestReward, TimedChestType::None) << text;
        EXPECT_TRUE(capture->Contains(LogType::Error, "No level rewards")) << text;
    }
}

}  // namespace
}  // namespace sv::test
