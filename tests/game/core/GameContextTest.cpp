/*
 * Checks the battle context that comes up with the main scene: its signal rows, the bindings it
 * shares or keeps private, the filling of its pools, and what a second visit to the scene reuses.
 * Each scene test boots the game, finds the context through its root object and then inspects
 * binders or counts idle pool objects. Models and pools outlive a visit, whereas the ad service
 * belongs to one context and is disposed with it. The last test skips the boot and builds pools
 * straight from a table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/pool/BasePoolObject.h"
#include "game/core/contexts/GameRoot.h"
#include "game/data/config/RD_PoolHelper.h"
#include "game/data/models/CustomPoolModel.h"
#include "game/data/models/IGameModel.h"
#include "game/data/models/ISoundModel.h"
#include "game/data/signals/ModelSignals.h"
#include "game/entities/templates/DataPack.h"
#include "platform/engine/Resources.h"
#include "platform/store/EnumTable.h"
#include "tests/game/core/BootTestSupport.h"

namespace sv::test {
namespace {

class GameContextTest : public BootTest {
protected:
    // The pool table's templates.
    void SetUp() override {
        BootTest::SetUp();
        // Runs after the base SetUp and before any boot, since the pools are filled from these
        // templates. A fatal failure here keeps the test body from running.
        ASSERT_TRUE(RegisterDataPack().empty());
    }

    // Gives null when the root is not loaded or its context is of another type. Tests call it
    // again after a scene change, because the new scene's root has a new context.
    std::shared_ptr<GameContext> Battle() const {
        auto* root = FindRoot<GameRoot>("GameRoot");
        return root != nullptr ? std::dynamic_pointer_cast<GameContext>(root->currentContext())
                               : nullptr;
    }

    // Idle objects of every pool the table lists.
    static std::size_t IdleObjects(const GameContext& context) {
        auto& binder = *context.injectionBinder();
        const auto pools = std::dynamic_pointer_cast<CustomPoolModel>(
            binder.GetInstance<IObjectPoolModel>());
        std::size_t idle = 0;
        for (const PoolHelperVo& row : binder.GetInstance<IGameModel>()->PoolHelper()->List) {
            // A pool is looked up by the name of its enum value, so PoolKey::DogTag counts the
            // pool "DogTag". Renaming a key therefore changes which pool is found.
            idle += pools->idleCount(std::string(Enum<PoolKey>::Name(row.Key)));
        }
        return idle;
    }
};

TEST_F(GameContextTest, BindsItsSignalRowsInOrder) {
    ASSERT_TRUE(Boot());
    const auto battle = Battle();
    ASSERT_TRUE(battle);
    GameSignals& signals = *battle->_gameSignals;
    struct RowCase {
        SignalBase* signal;
        bool sequence;
        std::vector<std::string> commands;
    };
    // Commands are compared by full type name, namespace included. OnContextDone is a sequence
    // although it has one command, so the flag has to be checked apart from the list.
    const std::vector<RowCase> rows{
        {&signals.LoadScene, false, {"sv::LoadSceneCommand"}},
        {&signals.UnloadScene, false, {"sv::UnloadSceneCommand"}},
        {&signals.OnContextDone, true, {"sv::LoadNextContextCommand"}},
        {&signals.StartGame, false, {"sv::InitPoolCommand", "sv::LoadInitialContextCommand"}},
    };
    for (const RowCase& row : rows) {
        SCOPED_TRACE(row.commands.front());
        const auto binding = battle->commandBinder->GetBinding(*row.signal);
        ASSERT_TRUE(binding);
        EXPECT_EQ(binding->isSequence(), row.sequence);
        std::vector<std::string> names;
        for (const CommandType* command : binding->commands()) {
            names.push_back(command->name);
        }
        EXPECT_EQ(names, row.commands);
    }
}

TEST_F(GameContextTest, SharesItsModelsAndKeepsItsAdServiceToItself) {
    ASSERT_TRUE(Boot());
    const auto battle = Battle();
    ASSERT_TRUE(battle);
    InjectionBinder& own = *battle->injectionBinder();
    InjectionBinder& shared = *battle->crossContextBinder();
    EXPECT_TRUE(shared.GetBinding<GameSignals>());
    EXPECT_EQ(shared.GetInstance<GameSignals>(), battle->_gameSignals);
    EXPECT_TRUE(shared.GetBinding<ModelSignals>());
    EXPECT_TRUE(shared.GetBinding<IGameModel>());
    EXPECT_TRUE(shared.GetBinding<IObjectPoolModel>());
    EXPECT_TRUE(shared.GetBinding<ILevelConfigDataModel>());
    EXPECT_TRUE(shared.GetBinding<ISoundModel>());
    // The ad service must stay out of the shared binder: a shared one would be handed to the next
    // battle context after this one had disposed it.
    EXPECT_FALSE(shared.GetBinding<AdCommandService>());
    EXPECT_EQ(own.GetInstance<AdCommandService>(), battle->adCommandService);

    EXPECT_EQ(GameContext::GetPoolModel(), own.GetInstance<IObjectPoolModel>().get());
    EXPECT_EQ(GameContext::GetLevelConfigDataModel(),
              own.GetInstance<ILevelConfigDataModel>().get());
    EXPECT_EQ(GameContextLocator::GetAdCommandService(), battle->adCommandService.get());
}

TEST_F(GameContextTest, LaunchFillsThePoolsAndLoadsTheLevelContextInOneDispatch) {
    // Two frames instead of the usual four bring in the battle scene and its filled pools; three
    // more complete the loading of the level scene.
    ASSERT_TRUE(Boot(2));
    const auto battle = Battle();
    ASSERT_TRUE(battle);
    EXPECT_GT(IdleObjects(*battle), 0u) << "the pools were filled";
    Frames(3);
    EXPECT_EQ(LoadedScenes(), (Trace{"MainScene", "LevelContext"}));
}

TEST_F(GameContextTest, ASecondVisitReusesThePoolsAndMakesAFreshAdService) {
    ASSERT_TRUE(Boot());
    const auto first = Battle();
    ASSERT_TRUE(first);
    const std::size_t idle = IdleObjects(*first);
    const auto pools = GameContext::GetPoolModel();
    // Holding the old context and service keeps both alive through the reload, so their removed
    // and disposed states can be read afterwards. It also keeps a new object from taking an old
    // address, which would upset the comparisons.
    const auto firstAds = first->adCommandService;
    ASSERT_TRUE(firstAds);

    SceneManager::LoadScene("MainScene", LoadSceneMode::Single);
    Frames(3);
    const auto second = Battle();
    ASSERT_TRUE(second);
    ASSERT_NE(second, first);
    EXPECT_TRUE(first->isRemoved());
    EXPECT_TRUE(firstAds->disposed());
    ASSERT_TRUE(second->adCommandService);
    EXPECT_NE(second->adCommandService, firstAds);
    EXPECT_FALSE(second->adCommandService->disposed());
    EXPECT_EQ(GameContextLocator::GetAdCommandService(), second->adCommandService.get());
    EXPECT_EQ(GameContext::GetPoolModel(),
              second->injectionBinder()->GetInstance<IObjectPoolModel>().get());
    EXPECT_EQ(GameContext::GetPoolModel(), pools) << "one pool model for the run";
    // Refilling on each visit would raise the count, so an equal count shows that existing objects
    // were reused.
    EXPECT_EQ(IdleObjects(*second), idle) << "the pools did not grow";
}

TEST_F(GameContextTest, TheEditingToolsGetPoolsOfTheirOwn) {
    // Registered before the row loads it by the same path, and unregistered at the end so that
    // other tests do not find it.
    Resources::RegisterTemplate("Test/EditorPoolable",
                                [](ObjectBuilder& t) { t.Add<BasePoolObject>(); });
    RD_PoolHelper table;
    PoolHelperVo row;
    row.Key = PoolKey::DogTag;
    // The row asks for three objects, so exactly three must be idle under "DogTag" once the pools
    // are made.
    row.Count = 3;
    row.Prefab = Resources::Load<GameObject>("Test/EditorPoolable");
    table.List.push_back(row);

    GameContext::LevelEditorOnly_InitStaticPools(table);
    const auto* pools = dynamic_cast<CustomPoolModel*>(GameContext::GetPoolModel());
    ASSERT_NE(pools, nullptr);
    EXPECT_EQ(pools->idleCount("DogTag"), 3u);
    EXPECT_TRUE(GameContext::GetLevelConfigDataModel());
    Resources::Unregister("Test/EditorPoolable");
}

}  // namespace
}  // namespace sv::test
