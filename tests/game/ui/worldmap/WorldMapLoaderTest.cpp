/*
 * Runs the world map scene with a memory store, made-up levels and a recording progress bar, and
 * checks what the planet shows after Spawn. Load saves a level, binds a new player model, loads
 * the scene and injects the loader; saved progress and the animation key belong in the store
 * before Spawn. Now reduces the live scene to plain strings and scales, which the tests compare at
 * rest or frame by frame during the unlock. The remaining tests cover dragging, unloading midway
 * and an area that its planet file does not have.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/models/PlayerModel.h"
#include "game/data/vo/RuntimeLevelDataVo.h"
#include "game/ui/worldmap/WorldMapLoader.h"
#include "game/ui/worldmap/WorldMapScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/store/MemorySaveStore.h"

namespace sv {
namespace {

// Stepping by a fixed frame keeps the game time the same on each run.
constexpr float kFrame = 1.0f / 60.0f;

// Level i has i % 3 + 1 sections and the visual name "Level i".
class Levels : public ILevelConfigDataModel {
public:
    Levels() {
        for (int i = 0; i < 40; ++i) {
            LevelVo level;
            level.levelSetupName = "Setup" + std::to_string(i);
            level.levelVisualName = "Level " + std::to_string(i);
            levels.push_back(level);
            LevelSetupVo setup;
            // Level 4 gets 4 % 3 + 1 = 2 sections and level 5 gets 3. A level shows one flag more
            // than it has sections, so these give three and four flags.
            setup.sectionStartPositions.resize(static_cast<std::size_t>(i % 3 + 1));
            setups[level.levelSetupName] = setup;
        }
    }
    PoolKey GetPlayerPoolKey() override { return PoolKey::PlayerPrefab; }
    const LevelVo& GetLevelCycled(std::int32_t index) override {
        // Levels repeat after 40, so index 41 gives level 1 again.
        return levels[static_cast<std::size_t>(index) % levels.size()];
    }
    const LevelSetupVo& GetLevelSetup(std::int32_t index) override {
        return GetLevelSetup(GetLevelCycled(index).levelSetupName);
    }
    const LevelSetupVo& GetLevelSetup(std::string_view name) override {
        // An unknown setup name throws std::out_of_range instead of adding an empty setup.
        return setups.at(std::string(name));
    }
    bool GetWeaponConfig(WeaponType, std::shared_ptr<WeaponVo>& weapon) override {
        weapon = nullptr;
        return false;
    }
    std::vector<LevelVo> levels;
    std::map<std::string, LevelSetupVo> setups;
};

struct BarCall {
    std::int32_t area, count;
    std::string name;
    std::int32_t world;
    // Lets whole lists of calls be compared at once, so a missing, extra or reordered call fails
    // too.
    bool operator==(const BarCall&) const = default;
};

class Bar : public ICampaignProgressBar {
public:
    void SetProgress(std::int32_t area, std::int32_t count, const std::string& name,
                     std::int32_t world) override {
        calls.push_back({area, count, name, world});
    }
    std::vector<BarCall> calls;
};

// What the planet shows at one moment.
struct Look {
    std::vector<std::string> areas;  // "friendly", "active" or "enemy"
    std::vector<std::string> flags;  // "player" or "enemy"
    // Only the x scale is kept, because the flags are scaled evenly.
    std::vector<float> scales;
    std::vector<std::string> lines;
};

class WorldMapLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The assets and the scene's builder must be registered before Load asks for the scene by
        // name.
        WorldMapScene::RegisterAssets();
        SceneManager::RegisterScene("WorldMap", WorldMapScene::Builder());
        // The binder shares the store with the fixture, so a test can write saved values before
        // Spawn and read them back after it.
        binder.Bind<ISaveStore>().ToValue(std::shared_ptr<ISaveStore>(store));
        binder.Bind<ILevelConfigDataModel>().ToValue(std::shared_ptr<ILevelConfigDataModel>(levels));
    }
    void TearDown() override {
        binder.UnbindAll();
        Engine::Reset();
    }

    WorldMapLoader& Load(int level) {
        store->Save("loadLevelIndex", level);
        // The player model is a singleton, so it is bound anew after the level is saved; otherwise
        // a second Load in one test would keep the level of the first.
        binder.Unbind<IPlayerModel>();
        binder.Bind<IPlayerModel>().To<PlayerModel>().ToSingleton();
        SceneManager::LoadScene("WorldMap");
        Engine::Step(kFrame);
        for (GameObject* root : SceneManager::GetSceneByName("WorldMap").GetRootGameObjects()) {
            if (root->name() == WorldMapScene::kRootName) {
                loader = root->GetComponent<WorldMapLoader>();
            }
        }
        // Spawn depends on the injected models, so the loader is handed out only after injection.
        binder.Inject(*loader);
        return *loader;
    }
    // Progress within the section is killed over enemies: 5 of 10 puts the split at half of its
    // segment.
    void SaveProgress(int section, int killed, int enemies) {
        RuntimeLevelDataVo saved;
        saved.currentSectionIndex = section;
        saved.killedEnemyUnitCount = killed;
        saved.enemyUnitCount = enemies;
        saved.enemyCountPerSection = {enemies};
        store->Save(WorldMapLoader::kRuntimeLevelData, saved);
    }
    Look Now() const {
        Look look;
        const auto& config = *loader->worldMapConfig;
        for (std::size_t i = 0; i < loader->areaMeshes().size(); ++i) {
            const auto material = loader->areaMeshes()[i]->sharedMaterial();
            // A material that is neither the friendly nor the active one counts as an enemy's,
            // whichever enemy colour it has.
            look.areas.push_back(material->name() == config.FriendlyMaterial.name ? "friendly"
                                 : material->name() == config.ActiveMaterial.name ? "active"
                                                                                  : "enemy");
        }
        for (const FlagData& flag : loader->flagContainer->Flags()) {
            look.flags.push_back(flag.FlagGo->name().starts_with("FlagPlayer") ? "player" : "enemy");
            look.scales.push_back(flag.FlagGo->transform()->localScale().x);
        }
        for (const Ref<LineRenderer>& line : loader->flagSpawner->lines()) {
            look.lines.push_back(
                line->gameObject()->name().starts_with("Complete") ? "complete" : "incomplete");
        }
        return look;
    }
    // Areas below friendly are friendly, and this is tested first, so active only shows from
    // friendly upwards. An active of -1 matches no area.
    static std::vector<std::string> Areas(int friendly, int active, int count) {
        std::vector<std::string> areas;
        for (int i = 0; i < count; ++i) {
            areas.push_back(i < friendly ? "friendly" : i == active ? "active" : "enemy");
        }
        return areas;
    }

    std::shared_ptr<MemorySaveStore> store = std::make_shared<MemorySaveStore>();
    std::shared_ptr<Levels> levels = std::make_shared<Levels>();
    InjectionBinder binder;
    // The scene owns the loader, so this pointer is good only until the scene is unloaded; each
    // Load sets it again.
    WorldMapLoader* loader = nullptr;
    Bar bar;
};

TEST_F(WorldMapLoaderTest, TheSteadyStateShowsTheSavedSectionAndProgress) {
    // Level 5 has three sections: four flags; section 1 half done.
    SaveProgress(1, 5, 10);
    Load(5);
    const Task<> spawn = loader->Spawn(bar);
    // Without an unlock to play, Spawn finishes within the call and needs no frame.
    EXPECT_TRUE(spawn.IsCompleted());
    spawn.Result();
    const Look look = Now();
    EXPECT_EQ(look.areas, Areas(5, 5, 8));
    // Section 1 being current makes flags 0 and 1 the player's. The segment from 1 to 2 is split
    // at half, so three segments show as four lines.
    EXPECT_EQ(look.flags, (std::vector<std::string>{"player", "player", "enemy", "enemy"}));
    EXPECT_EQ(look.lines,
              (std::vector<std::string>{"complete", "complete", "incomplete", "incomplete"}));
    EXPECT_EQ(bar.calls, (std::vector<BarCall>{{5, 8, "Level 5", 0}}));
    // The planet comes to rest on the current flag, not on the first one.
    EXPECT_EQ(loader->initialRotation(), loader->flagContainer->GetRotationToFlag(1));
    EXPECT_EQ(loader->loadedPlanet(), "Planets/Planet1");
}

TEST_F(WorldMapLoaderTest, ASavedSectionPastTheLevelsFlagsIsHeldAtTheLastFlag) {
    SaveProgress(7, 5, 10);
    Load(5);
    loader->Spawn(bar).Result();
    const Look look = Now();
    EXPECT_EQ(look.flags, (std::vector<std::string>(4, "player")));
    // Section 7 is held at flag 3, the last of four. No segment lies ahead of it, so the saved
    // half progress splits nothing.
    EXPECT_EQ(look.lines, (std::vector<std::string>(3, "complete")));
    EXPECT_EQ(loader->initialRotation(), loader->flagContainer->GetRotationToFlag(3));
}

TEST_F(WorldMapLoaderTest, WithoutSavedProgressFlagZeroIsCurrentAndTheKeyIsClearedOnAFirstArea) {
    struct Case {
        int level;
        bool key;
        std::string planet;
        int area;
    };
    // Planets of 8, 10 and 12 areas start at levels 0, 8 and 18. Level 30 is 12 past the start of
    // the last planet and wraps to its area 0. On an area 0 there is no area before it to hand
    // over, so the set key must not start an unlock.
    for (const Case& c : {Case{4, false, "Planets/Planet1", 4}, Case{0, true, "Planets/Planet1", 0},
                          Case{8, true, "Planets/Planet2", 0}, Case{30, true, "Planets/Planet3", 0}}) {
        store->Save(WorldMapLoader::kNeedsToPlayMapAnimation, c.key);
        Load(c.level);
        Bar fresh;
        loader->Spawn(fresh).Result();
        const Look look = Now();
        EXPECT_EQ(loader->loadedPlanet(), c.planet) << c.level;
        EXPECT_EQ(look.areas, Areas(c.area, c.area, static_cast<int>(look.areas.size())))
            << c.level;
        EXPECT_EQ(look.flags.front(), "player") << c.level;
        EXPECT_EQ(std::count(look.flags.begin(), look.flags.end(), "player"), 1) << c.level;
        EXPECT_EQ(std::count(look.lines.begin(), look.lines.end(), "complete"), 0) << c.level;
        // The fallback of true makes a missing key fail as well: false has to be stored.
        EXPECT_FALSE(store->Load(WorldMapLoader::kNeedsToPlayMapAnimation, true)) << c.level;
        ASSERT_EQ(fresh.calls.size(), 1u) << c.level;
        EXPECT_EQ(fresh.calls[0].area, c.area) << c.level;
        // Removing the scene before the next case leaves only the new loader to be found by name.
        SceneManager::UnloadScene("WorldMap");
        Engine::Step(kFrame);
    }
}

TEST_F(WorldMapLoaderTest, TheUnlockHandsTheAreaOverInFifteenStepsOnGameTime) {
    // Level 4 was won (two sections, three flags); level 5 has three sections.
    store->Save(WorldMapLoader::kNeedsToPlayMapAnimation, true);
    Load(5);
    const float start = Time::time();
    const Task<> spawn = loader->Spawn(bar);
    // The key is cleared before the first frame passes, so an unlock that is cut short does not
    // play again.
    EXPECT_FALSE(store->Load(WorldMapLoader::kNeedsToPlayMapAnimation, true)) << "reset at once";
    // Until the hand-over the bar and the planet still show level 4, the one just won.
    EXPECT_EQ(bar.calls, (std::vector<BarCall>{{4, 8, "Level 4", 0}}));
    Look look = Now();
    EXPECT_EQ(look.areas, Areas(4, 4, 8));
    EXPECT_EQ(look.flags, (std::vector<std::string>{"player", "player", "enemy"}));
    EXPECT_TRUE(look.lines.empty());

    // Each change, the game time it came at and what the planet showed then.
    struct Change {
        float at;
        std::string what;
        Look look;
    };
    std::vector<Change> changes;
    Look last = look;
    // The limit of ten seconds ends the loop if the unlock never finishes.
    while (!spawn.IsCompleted() && Time::time() - start < 10.0f) {
        Engine::Step(kFrame);
        const Look now = Now();
        const float at = Time::time() - start;
        if (now.areas != last.areas) changes.push_back({at, "areas", now});
        if (now.flags != last.flags) changes.push_back({at, "flags", now});
        // Counts only the frame in which the flags reach zero. The new area's flags also start at
        // zero, right after the old ones, so they do not add a second entry.
        if (!now.scales.empty() && now.scales.front() == 0.0f &&
            (last.scales.empty() || last.scales.front() != 0.0f)) {
            changes.push_back({at, "hidden", now});
        }
        if (now.lines != last.lines) changes.push_back({at, "lines", now});
        last = now;
    }
    spawn.Result();
    // 1.0 + 0.5 + 0.6 + 0.2 + 0.4 + 0.4 = 3.1 seconds.
    EXPECT_NEAR(Time::time() - start, 3.1f, 0.1f);
    // Waits of 1000, 500, 600 (the shrink), 200, 400 (the turn) and 400 ms.
    const std::vector<std::pair<float, std::string>> expected{
        {1.0f, "flags"}, {1.5f, "areas"}, {2.1f, "hidden"},
        {2.3f, "flags"}, {2.7f, "areas"}, {3.1f, "lines"}};
    // Six entries for six steps also means that no step changes two of these things in the same
    // frame.
    ASSERT_EQ(changes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // 0.06 s is a little over three frames, room for each wait to end on a whole frame.
        EXPECT_NEAR(changes[i].at, expected[i].first, 0.06f) << i;
        EXPECT_EQ(changes[i].what, expected[i].second) << i;
    }
    // The won area's last flag turns the player's; then the area turns friendly.
    EXPECT_EQ(changes[0].look.flags, (std::vector<std::string>(3, "player")));
    EXPECT_EQ(changes[0].look.areas, Areas(4, 4, 8));
    // For a moment no area is active: the won one is friendly and the next is not lit yet.
    EXPECT_EQ(changes[1].look.areas, Areas(5, -1, 8));
    EXPECT_EQ(changes[2].look.scales, (std::vector<float>(3, 0.0f)));
    // The new area's flags, hidden, before the planet turns to them.
    EXPECT_EQ(changes[3].look.flags,
              (std::vector<std::string>{"player", "enemy", "enemy", "enemy"}));
    EXPECT_EQ(changes[3].look.scales, (std::vector<float>(4, 0.0f)));
    EXPECT_TRUE(changes[3].look.lines.empty());
    // The new area lights up and its flags grow.
    EXPECT_EQ(changes[4].look.areas, Areas(5, 5, 8));
    // The lines appear when the growing has already begun, so the scale is above zero here and
    // need not be full.
    EXPECT_GT(changes[5].look.scales.front(), 0.0f);
    look = Now();
    EXPECT_EQ(look.areas, Areas(5, 5, 8));
    EXPECT_EQ(look.flags, (std::vector<std::string>{"player", "enemy", "enemy", "enemy"}));
    EXPECT_EQ(look.lines, (std::vector<std::string>(3, "incomplete")));
    for (const float scale : look.scales) {
        EXPECT_FLOAT_EQ(scale, 0.07f) << "the last flags stand at their template size";
    }
    EXPECT_EQ(bar.calls.back(), (BarCall{5, 8, "Level 5", 0}));
    // One call for the won level and one for the new one; the steps between leave the bar alone.
    EXPECT_EQ(bar.calls.size(), 2u);
    EXPECT_EQ(loader->initialRotation(), loader->flagContainer->GetRotationToFlag(0));
}

TEST_F(WorldMapLoaderTest, DragsTurnThePlanetWhichEasesBackToItsRestRotation) {
    Load(2);
    loader->Spawn(bar).Result();
    const Quaternion rest = loader->initialRotation();
    Transform& planet = *loader->transform();

    // Both axes lie under the 0.1 threshold, so the planet must not start to move.
    loader->ManualRotate(0.05f, 0.05f);
    Engine::StepFrames(10);
    EXPECT_TRUE(planet.rotation().Equals(rest)) << "a drag under 0.1 pixels does nothing";

    loader->ManualRotate(40.0f, -25.0f);
    Engine::StepFrames(10);
    EXPECT_GT(Quaternion::Angle(planet.rotation(), rest), 5.0f);
    loader->ManualRotationEnded();
    // 240 frames are four seconds, enough to ease back to within one degree.
    Engine::StepFrames(240);
    const Quaternion eased = planet.rotation();
    EXPECT_LE(Quaternion::Angle(eased, rest), 1.0f);
    Engine::StepFrames(30);
    // The easing stops short of the exact rest, so the planet is compared with where it stopped
    // and not with the rest rotation.
    EXPECT_TRUE(planet.rotation().Equals(eased)) << "within a degree it stops easing";
}

TEST_F(WorldMapLoaderTest, ADragDuringTheUnlockTurnsThePlanetUntilTheNextStepResetsTheRest) {
    store->Save(WorldMapLoader::kNeedsToPlayMapAnimation, true);
    Load(5);
    const Task<> spawn = loader->Spawn(bar);
    // Taken before the drag, while the planet still rests on the won area's last flag.
    const Quaternion lastFlag = loader->initialRotation();
    loader->ManualRotate(60.0f, 0.0f);
    Engine::StepFrames(20);
    EXPECT_GT(Quaternion::Angle(loader->transform()->rotation(), lastFlag), 5.0f);
    loader->ManualRotationEnded();
    while (!spawn.IsCompleted()) {
        Engine::Step(kFrame);
    }
    const Quaternion firstFlag = loader->flagContainer->GetRotationToFlag(0);
    EXPECT_EQ(loader->initialRotation(), firstFlag);
    // Exact equality shows that nothing of the drag is left once the unlock has turned the planet
    // to the new area's first flag.
    EXPECT_EQ(loader->transform()->rotation(), firstFlag);
}

TEST_F(WorldMapLoaderTest, UnloadingTheWorldMapEndsTheUnlockWithoutTouchingTheBar) {
    store->Save(WorldMapLoader::kNeedsToPlayMapAnimation, true);
    Load(5);
    const Task<> spawn = loader->Spawn(bar);
    // Half a second falls inside the first wait of one second, so the unlock is still running when
    // the scene goes.
    Engine::StepFrames(30);
    SceneManager::RegisterScene("Elsewhere", [](Scene) {});
    // Loaded next to the world map, so that a scene is left once the map is unloaded.
    SceneManager::LoadScene("Elsewhere", LoadSceneMode::Additive);
    Engine::Step(kFrame);
    ASSERT_TRUE(SceneManager::UnloadScene("WorldMap"));
    // Five seconds are longer than the whole unlock of 3.1, so a task that kept running would have
    // made its second bar call by now.
    Engine::StepFrames(300);
    EXPECT_TRUE(spawn.IsCanceled());
    EXPECT_EQ(bar.calls.size(), 1u);
}

TEST_F(WorldMapLoaderTest, AnAreaPastItsPlanetFileFailsTheSpawnWithItsReason) {
    Load(10);
    const std::vector<PlAcPair> shipped = loader->worldMapConfig->PlanetAreaCounts;
    // Claims 12 areas for Planet1, whose file has 8. Level 10 then maps to area 10, which the file
    // cannot give.
    loader->worldMapConfig->PlanetAreaCounts = {{"Planet1", 12}};
    const Task<> spawn = loader->Spawn(bar);
    // Put back before the first assertion, which would leave the test at once on failure and keep
    // the changed counts in the config.
    loader->worldMapConfig->PlanetAreaCounts = shipped;
    // Spawn itself does not throw; the error waits in the task and comes out when the result is
    // read.
    ASSERT_TRUE(spawn.IsFaulted());
    EXPECT_THROW(spawn.Result(), std::out_of_range);
    EXPECT_TRUE(bar.calls.empty());
}

}  // namespace
}  // namespace sv
