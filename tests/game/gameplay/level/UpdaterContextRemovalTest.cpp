/*
 * Checks that removing a context also stops the updater commands it started and takes their
 * listeners off signals that belong to another context. The app context holds the shared signals,
 * while the level context binds two updaters to one of them. One dispatch starts both, an engine
 * step shows them ticking, and the same step after the removal must add nothing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "tests/framework/context/ContextTestSupport.h"
#include "tests/game/gameplay/level/FakeGameModel.h"

namespace sv::test {
namespace {

class TickingUpdater : public BaseUpdaterCommand {
protected:
    void OnUpdate() override { ++ticks; }

public:
    // Static because the binder, not the test, creates the updaters; both add to this one count,
    // which the test resets first.
    static inline int ticks = 0;
};

class BaseUpdaterCommandContextRemovalTest : public FrameworkTest {};

TEST_F(BaseUpdaterCommandContextRemovalTest, ARemovedContextLeavesNoUpdaterOnAnySharedSignal) {
    TickingUpdater::ticks = 0;
    auto app = MVCContext::Create<MVCContext>(GameObject::Create("ApplicationRoot"));
    auto level = MVCContext::Create<MVCContext>(GameObject::Create("LevelContext"));
    InjectionBinder& shared = *app->injectionBinder();
    const auto levelSignals =
        BindingExtension::BindCrossContextSingletonInstance<LevelSignals>(shared);
    const auto uiSignals = BindingExtension::BindCrossContextSingletonInstance<UISignals>(shared);
    BindingExtension::BindCrossContextSingleton<IGameModel>(shared,
                                                            std::make_shared<FakeGameModel>());
    // Bound twice on purpose: one step must give 2 ticks, so a removal that missed one of the two
    // would show.
    level->commandBinder->Bind(levelSignals->StartHandlers)
        .To<TickingUpdater>()
        .To<TickingUpdater>();
    levelSignals->StartHandlers.Dispatch();
    Engine::Step(1.0f / 60.0f);
    ASSERT_EQ(TickingUpdater::ticks, 2);

    MVCContext::RemoveContext(level);
    // Drops the test's own reference too, before the listener counts are read.
    level.reset();
    EXPECT_EQ(levelSignals->LevelSuccess.ListenerCount(), 0u);
    EXPECT_EQ(uiSignals->OnExitToLobby.ListenerCount(), 0u);
    EXPECT_EQ(levelSignals->StartHandlers.ListenerCount(), 0u);
    Engine::Step(1.0f / 60.0f);
    EXPECT_EQ(TickingUpdater::ticks, 2);
}

}  // namespace
}  // namespace sv::test
