/*
 * Tests a level context from three sides: what it binds and which objects it shares with the
 * application, what its launch does in order, and what it leaves behind once it is switched away.
 * The first and last groups load the real level scene through OpenLevel() and CloseLevel(), so
 * real commands and mediators run. The launch group instead creates a context by hand with
 * recording commands and stands in for the level build with a listener of its own. The application
 * context from the fixture's SetUp() lives through a whole test, so signals, models and
 * preferences carry over from one level to the next, and several tests depend on that.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "game/core/debug/SRLevelDebuggerModel.h"
#include "game/data/models/IAnalyticsModel.h"
#include "game/data/models/IBossRewardedModel.h"
#include "game/data/models/IBuildingUnlockHistoryModel.h"
#include "game/data/models/IHqPriceConfigModel.h"
#include "game/data/models/IHqUnlockConfigModel.h"
#include "game/data/models/IPrefabModel.h"
#include "game/data/models/IRankDataModel.h"
#include "game/data/models/IRuntimeBuildingModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/models/IRuntimeUpgradeModel.h"
#include "game/data/models/ITutorialModel.h"
#include "game/data/models/IUnitStackModel.h"
#include "game/data/signals/CameraSignals.h"
#include "game/data/signals/GameSignals.h"
#include "game/data/signals/InputSignals.h"
#include "game/data/signals/LoadingScreenSignals.h"
#include "game/data/signals/ProjectileSignals.h"
#include "game/data/signals/SignalGroupFields.h"
#include "game/data/utils/TempFlags.h"
#include "game/entities/managers/BuildingManagerMediator.h"
#include "game/entities/managers/BuildingManagerView.h"
#include "game/entities/managers/CameraManagerMediator.h"
#include "game/entities/managers/CameraManagerView.h"
#include "game/entities/managers/CurrencyVisualManagerMediator.h"
#include "game/entities/managers/CurrencyVisualManagerView.h"
#include "game/entities/managers/EnemyClusterManagerMediator.h"
#include "game/entities/managers/EnemyClusterManagerView.h"
#include "game/entities/managers/HqBuildingManagerMediator.h"
#include "game/entities/managers/HqBuildingManagerView.h"
#include "game/entities/managers/PlayerMediator.h"
#include "game/entities/managers/PlayerView.h"
#include "game/entities/managers/ProjectileManagerMediator.h"
#include "game/entities/managers/ProjectileManagerView.h"
#include "game/entities/managers/SoundManagerMediator.h"
#include "game/entities/managers/SoundManagerView.h"
#include "game/entities/managers/UnitManagerMediator.h"
#include "game/entities/managers/UnitManagerView.h"
#include "tests/game/core/LevelContextTestSupport.h"

namespace sv::test {
namespace {

using LevelContextTest = LevelTest;

// The manager object named `name` under "Managers" carries view V and got mediator M.
template <class V, class M>
void ExpectManager(Transform* managers, const std::string& name) {
    // The ASSERT below leaves this helper and not the calling test, so after a missing manager the
    // remaining ones are still checked. The name goes into each message because all calls fail at
    // the same source lines.
    Transform* child = managers->Find(name);
    ASSERT_NE(child, nullptr) << name;
    EXPECT_NE(child->gameObject()->GetComponent<V>(), nullptr) << name;
    EXPECT_NE(child->gameObject()->GetComponent<M>(), nullptr) << name << " has no mediator";
}

TEST_F(LevelContextTest, TheNineManagerViewsGetTheirMediatorsInTheScene) {
    ASSERT_TRUE(OpenLevel());
    Transform* managers = LevelRootObject()->transform()->Find(LevelRoot::kManagersName);
    ASSERT_NE(managers, nullptr);
    // The exact count catches a child added under the managers object without a matching
    // ExpectManager call below. A new manager needs both the number and a call changed.
    EXPECT_EQ(managers->childCount(), 9);
    ExpectManager<UnitManagerView, UnitManagerMediator>(managers, "UnitManager");
    ExpectManager<HqBuildingManagerView, HqBuildingManagerMediator>(managers, "HqBuildingManager");
    ExpectManager<BuildingManagerView, BuildingManagerMediator>(managers, "BuildingManager");
    ExpectManager<PlayerView, PlayerMediator>(managers, "Player");
    ExpectManager<CameraManagerView, CameraManagerMediator>(managers, "CameraManager");
    ExpectManager<CurrencyVisualManagerView, CurrencyVisualManagerMediator>(
        managers, "CurrencyVisualManager");
    ExpectManager<ProjectileManagerView, ProjectileManagerMediator>(managers, "ProjectileManager");
    ExpectManager<EnemyClusterManagerView, EnemyClusterManagerMediator>(managers,
                                                                        "EnemyClusterManager");
    ExpectManager<SoundManagerView, SoundManagerMediator>(managers, "SoundManager");
}

// The fields hold what the application bound first; the level's own models are made once per
// run, so the next level finds the same instances.
TEST_F(LevelContextTest, SharedTypesComeFromTheApplicationAndModelsOutliveALevel) {
    const auto first = OpenLevel();
    ASSERT_TRUE(first);
    // These compare pointers, so they hold when the level got the very object that SetUp() bound
    // in the application, not an equal copy. A second instance would leave the level and the
    // application dispatching to different listeners.
    EXPECT_EQ(first->_uiSignals, uiSignals);
    EXPECT_EQ(first->_levelSignals, levelSignals);
    EXPECT_EQ(first->_globalSignals, globalSignals);
    EXPECT_EQ(first->_modelSignals, modelSignals);
    EXPECT_EQ(first->_iapSignals, iapSignals);
    EXPECT_EQ(first->_adSignals, adSignals);
    EXPECT_EQ(first->_iapModel, Shared<IIAPModel>());
    EXPECT_EQ(first->GetComponent<IEntityDataModel>(), Shared<IEntityDataModel>());

    // Takes the address of each shared object under a readable name, so two levels can be compared
    // with a single map equality and a mismatch prints which entry differs. The addresses are
    // untyped because the entries have unrelated types, and they own nothing.
    const auto models = [](LevelContext& level) {
        return std::map<std::string, const void*>{
            {"InputSignals", level.GetComponent<InputSignals>().get()},
            {"CameraSignals", level.GetComponent<CameraSignals>().get()},
            {"ProjectileSignals", level.GetComponent<ProjectileSignals>().get()},
            {"GameplaySignals", level._gameplaySignals.get()},
            {"MountSignals", level._mountSignals.get()},
            {"TutorialSignals", level._tutorialSignals.get()},
            {"DebuggerSignals", level._debuggerSignals.get()},
            {"AnalyticsSignals", level._analyticsSignals.get()},
            {"IRuntimeUnitModel", level.GetComponent<IRuntimeUnitModel>().get()},
            {"IRuntimeBuildingModel", level.GetComponent<IRuntimeBuildingModel>().get()},
            {"IRuntimeUpgradeModel", level.GetComponent<IRuntimeUpgradeModel>().get()},
            {"IHqPriceConfigModel", level.GetComponent<IHqPriceConfigModel>().get()},
            {"IUnitStackModel", level.GetComponent<IUnitStackModel>().get()},
            {"IRankDataModel", level.GetComponent<IRankDataModel>().get()},
            {"IRuntimeLevelDataModel", level.GetComponent<IRuntimeLevelDataModel>().get()},
            {"IHqUnlockConfigModel", level.GetComponent<IHqUnlockConfigModel>().get()},
            {"IPrefabModel", level.GetComponent<IPrefabModel>().get()},
            {"IBuildingUnlockHistoryModel",
             level.GetComponent<IBuildingUnlockHistoryModel>().get()},
            {"IAnalyticsModel", level.GetComponent<IAnalyticsModel>().get()},
            {"ITutorialModel", level.GetComponent<ITutorialModel>().get()},
            {"IBossRewardedModel", level.GetComponent<IBossRewardedModel>().get()},
            {"SRLevelDebuggerModel", level.GetComponent<SRLevelDebuggerModel>().get()},
        };
    };
    const auto before = models(*first);
    // Without this check a type that resolves to null in both levels would compare equal further
    // down and pass as shared.
    for (const auto& [name, instance] : before) {
        EXPECT_NE(instance, nullptr) << name;
    }
    CloseLevel();
    const auto second = OpenLevel();
    ASSERT_TRUE(second);
    // Holding on to the first context while the second opens makes this comparison sound: a living
    // object's address can't be reused. It also proves that the equal models below were reached
    // through two different contexts.
    ASSERT_NE(second, first);
    EXPECT_EQ(models(*second), before);
    EXPECT_EQ(second->_iapModel, first->_iapModel);
}

// The two fail flags are read when the build signal fires, not when the listener is added, so a
// test sets them before calling Launch(). They keep their value over later launches until the test
// changes them.
class LevelContextLaunchTest : public LevelTest {
protected:
    // A level context started and launched by hand, its launch steps traced.
    std::shared_ptr<LevelContext> Launch() {
        // Recording commands: the launch's own steps are under test, not the level build.
        auto level = MVCContext::Create<RecordingLevelContext>(GameObject::Create("LevelRoot"));
        // The order matters: the listeners go on after Start() and before Launch(), so that what
        // the launch dispatches reaches the trace.
        level->Start();
        level->CoreContextSignals->Start.AddListener([this] { trace.push_back("started"); });
        // The listener captures a raw pointer because it sits on a signal shared with the
        // application. A captured shared pointer would let that signal keep the context alive.
        LevelContext* launched = level.get();
        // Added for one dispatch because the signal outlives this context. A lasting listener
        // would answer the next launch too, and the second launch would then write "initialize"
        // twice. It takes the place of the level build and notes whether tutorials are still
        // queued at that moment.
        level->_levelSignals->InitializeCurrentLevel.AddOnce([this, launched] {
            const auto tutorials = launched->GetComponent<ITutorialModel>();
            trace.push_back(tutorials->IsTutorialsActive() ? "initialize, tutorials queued"
                                                           : "initialize");
            // The trace line is already written here, so a failing build still shows that it was
            // reached. The exception leaves through the signal's dispatch into the launch.
            if (failInitialize) {
                throw std::runtime_error("level build failed");
            }
            // Unlike the throw above, this reports a failure and returns normally, as a build does
            // that caught its own error. The report comes from the context being launched, so it
            // belongs to this launch.
            if (recoverInitialize) {
                launched->GetComponent<LevelInitializationReport>()->Fail(
                    "rebuilt after a failure");
            }
        });
        level->Launch();
        return level;
    }

    // Counts the analytics lines that contain the text, at most one per line. The total runs over
    // the whole test and isn't reset by a launch, so callers expect a growing number or compare
    // with an earlier count.
    int TestEvents() const {
        int count = 0;
        for (const auto& line : AnalyticsLines()) {
            count += line.dump().find("ErrorEvent Test") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    Trace trace;
    bool failInitialize = false;
    bool recoverInitialize = false;
};

TEST_F(LevelContextLaunchTest, ALaunchEmptiesTheTutorialQueueThenBuildsTheLevelOnce) {
    // The flag is static and may have been set by an earlier test, so it is cleared to make the
    // final check mean something.
    TempFlags::temp_HasGameInitOnce = false;
    const auto first = Launch();
    // The tutorial model is shared between levels, so this key is still queued when the second
    // launch begins. Had the launch not emptied the queue before the build, the last trace entry
    // would read "initialize, tutorials queued".
    first->GetComponent<ITutorialModel>()->AddTutorialKeyToQueue(TutorialType::SHOW_FLAG);
    const auto second = Launch();  // a level left with its tutorial cut short
    EXPECT_EQ(trace, (Trace{"started", "initialize", "started", "initialize"}));
    EXPECT_TRUE(TempFlags::temp_HasGameInitOnce);
}

TEST_F(LevelContextLaunchTest, TheTestEventGoesOutOnceOnAFreshDevice) {
    Launch();
    EXPECT_EQ(TestEvents(), 1);
    EXPECT_EQ(prefs->GetInt(LevelContext::kTestEventPreference, 0), 1);
    Launch();
    EXPECT_EQ(TestEvents(), 1);

    // The preference went from missing (read as 0) to 1 with the first launch, which kept the
    // second one silent. Back at 0, the third launch sends again, for a total of 2.
    prefs->SetInt(LevelContext::kTestEventPreference, 0);
    Launch();
    EXPECT_EQ(TestEvents(), 2) << "the device flag alone decides";
}

TEST_F(LevelContextLaunchTest, AFailureOutOfTheLevelBuildIsLoggedAndEndsTheLaunchStep) {
    LogCapture log;
    failInitialize = true;
    Launch();
    EXPECT_TRUE(log->Contains(LogType::Exception, "level build failed"));
    EXPECT_EQ(TestEvents(), 0) << "the step after the build is skipped";
    // The preference stays at 0, so the failed launch doesn't use up the one event of the device.
    EXPECT_EQ(prefs->GetInt(LevelContext::kTestEventPreference, 0), 0);
}

// The build recovered from a failure within the launch: the launch logs it and skips its
// test event; the next level's launch has a report of its own and goes through.
TEST_F(LevelContextLaunchTest, ARecoveredBuildEndsItsOwnLaunchStepOnly) {
    LogCapture log;
    recoverInitialize = true;
    Launch();
    EXPECT_TRUE(log->Contains(LogType::Error,
                              "Unhandled error in the level launch: rebuilt after a failure"));
    EXPECT_EQ(TestEvents(), 0);

    // The captured log still holds the first launch's error, which would satisfy the search below,
    // so it is emptied first. The flag has to go back as well, or the second build would report a
    // failure again.
    log->Clear();
    recoverInitialize = false;
    Launch();
    EXPECT_FALSE(log->Contains(LogType::Error, "Unhandled error in the level launch"));
    EXPECT_EQ(TestEvents(), 1);
}

// The level scene loads frames after the launch step, so the build can break long after it
// returned: the launch still logs it, and the next level's launch goes through.
TEST_F(LevelContextLaunchTest, ABuildThatBreaksAfterTheLaunchStepIsLoggedByThatLaunchOnly) {
    LogCapture log;
    const auto first = Launch();
    EXPECT_FALSE(log->Contains(LogType::Error, "Unhandled error in the level launch"));
    // The first launch has returned without an error by now, so the log entry expected next can
    // come only from this late report. Keeping the context in a local variable lets the test reach
    // its report.
    first->GetComponent<LevelInitializationReport>()->Fail("the scene's build broke");
    EXPECT_TRUE(log->Contains(LogType::Error,
                              "Unhandled error in the level launch: the scene's build broke"));

    log->Clear();
    // The first launch completed and set the preference to 1, which alone would silence the next
    // one. Resetting it makes the event a usable sign that the second launch ran past the build.
    prefs->SetInt(LevelContext::kTestEventPreference, 0);
    const int sent = TestEvents();
    Launch();
    EXPECT_FALSE(log->Contains(LogType::Error, "Unhandled error in the level launch"));
    EXPECT_EQ(TestEvents(), sent + 1) << "the next launch is not cut short";
}

// Listener counts of every signal of every shared group that has any; a group nobody made yet
// counts as none.
using ListenerCounts = std::map<std::string, std::size_t>;

template <class Group>
void CountListeners(InjectionBinder& shared, const std::string& groupName, ListenerCounts& counts) {
    if (!shared.GetBinding<Group>()) {
        return;
    }
    ForEachSignal(*shared.GetInstance<Group>(), [&](std::string_view name, SignalBase& signal) {
        // Signals without listeners get no entry, so a group that is first made during a level
        // doesn't disturb the comparison: it was absent from the baseline, and with all its
        // listeners gone it adds nothing later either.
        if (signal.ListenerCount() > 0) {
            counts[groupName + "." + std::string(name)] = signal.ListenerCount();
        }
    });
}

// A group takes part in the comparison only if it has a row here, so a new shared signal group
// needs one too.
ListenerCounts SharedListenerCounts(InjectionBinder& shared) {
    ListenerCounts counts;
    CountListeners<GameplaySignals>(shared, "GameplaySignals", counts);
    CountListeners<ModelSignals>(shared, "ModelSignals", counts);
    CountListeners<IAPSignals>(shared, "IAPSignals", counts);
    CountListeners<GlobalSignals>(shared, "GlobalSignals", counts);
    CountListeners<LevelSignals>(shared, "LevelSignals", counts);
    CountListeners<MountSignals>(shared, "MountSignals", counts);
    CountListeners<CameraSignals>(shared, "CameraSignals", counts);
    CountListeners<GameSignals>(shared, "GameSignals", counts);
    CountListeners<UISignals>(shared, "UISignals", counts);
    CountListeners<TutorialSignals>(shared, "TutorialSignals", counts);
    CountListeners<DebuggerSignals>(shared, "DebuggerSignals", counts);
    CountListeners<AdSignals>(shared, "AdSignals", counts);
    CountListeners<AnalyticsSignals>(shared, "AnalyticsSignals", counts);
    CountListeners<ProjectileSignals>(shared, "ProjectileSignals", counts);
    CountListeners<LoadingScreenSignals>(shared, "LoadingScreenSignals", counts);
    CountListeners<InputSignals>(shared, "InputSignals", counts);
    return counts;
}

using LevelContextSwitchTest = LevelTest;

// The context switch ends the level without telling its level-long commands: they would stay
// subscribed to shared signals and act twice in the next level unless the context's removal
// cancels them.
TEST_F(LevelContextSwitchTest, TwoSwitchesLeaveEverySharedSignalAsTheyFoundIt) {
    InjectionBinder& shared = *application->crossContextBinder();
    Trace switches;
    loadingScreenSignals->SwitchScene.AddListener(
        [&](const std::string& scene) { switches.push_back(scene); });
    // Taken after the test's own SwitchScene listener is added and before a level opens. Taken any
    // earlier, that listener would look like one left behind by the level.
    const ListenerCounts baseline = SharedListenerCounts(shared);
    // Both runs are held against the same baseline, so a listener left by the first level shows at
    // once and would add up in the second. The second run also checks that the tutorial queued in
    // the first is gone.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        std::shared_ptr<LevelContext> level = OpenLevel();
        ASSERT_TRUE(level);
        const auto tutorials = level->GetComponent<ITutorialModel>();
        EXPECT_FALSE(tutorials->IsTutorialsActive()) << "each level starts with no tutorial queued";
        // The level's life: its long-lived commands start and tick; a tutorial is under way.
        level->_levelSignals->StartHandlers.Dispatch();
        level->_tutorialSignals->ShowFirstTentTutorial.Dispatch();
        level->_gameplaySignals->StartCombat.Dispatch();
        tutorials->AddTutorialKeyToQueue(TutorialType::SHOW_FIRST_TENT);
        Frames(3);
        // These lower bounds show that the level really has subscribed its commands; without them,
        // a level that started nothing would pass the baseline check. They are not exact counts,
        // so further commands can be added.
        EXPECT_GT(level->_levelSignals->LevelSuccess.ListenerCount(), 40u);
        EXPECT_GE(level->_uiSignals->OnExitToLobby.ListenerCount(), 40u);

        // Weak pointers watch the context and its tick source without keeping them alive. The
        // strong local reference is dropped before the scene unloads, otherwise the expiry checks
        // below would fail because of the test itself.
        const std::weak_ptr<MVCContext> removed = level;
        const std::weak_ptr<IUpdateProvider> ticks = level->updateProvider;
        level->_levelSignals->SwitchLevelContext.Dispatch();
        Frames(2);  // the managers' shutdown and the pool's return each wait a frame
        // One scene request per switch: the trace holds 1 entry after the first run and 2 after
        // the second.
        EXPECT_EQ(switches.size(), static_cast<std::size_t>(run)) << "the row ran to its end";
        // The loading screen answers the switch; the level's scene goes with the battle scene.
        level.reset();
        CloseLevel();

        EXPECT_EQ(SharedListenerCounts(shared), baseline);
        EXPECT_TRUE(removed.expired()) << "nothing holds the removed context";
        EXPECT_TRUE(ticks.expired()) << "no command of the level still ticks";
    }
    EXPECT_EQ(switches, (Trace{"MainScene", "MainScene"}));
}

}  // namespace
}  // namespace sv::test
