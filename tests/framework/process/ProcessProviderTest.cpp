/*
 * Checks a provider that hands out process objects by type, keeps returned ones idle and reuses
 * them on later requests. The fixture takes the provider from a context and casts it to the
 * concrete class to reach its counts. Processes go back either through the provider's Return or by
 * themselves: after a coroutine ends, from an update, or during their own start. Object identity
 * and the creation count tell reuse from a newly made process.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/context/MVCContext.h"
#include "framework/process/CoroutineProcess.h"
#include "framework/process/ProcessProvider.h"
#include "framework/process/UpdatedProcess.h"
#include "tests/framework/context/ContextTestSupport.h"

namespace sv::test {
namespace {

class CountingProcess : public ContinuousProcess {
public:
    Inject<IUpdateProvider> updateProvider{this};  // made processes are injected
    // Counts objects made, not objects handed out, so reuse leaves the number unchanged.
    void OnCreate() override { ++created; }
    int starts = 0;
    static inline int created = 0;

protected:
    void DoStart() override { ++starts; }
};

// Waits `frames` frames, then ends; gives itself back when AutoReturn is set.
class WaitingProcess : public CoroutineProcess<WaitingProcess> {
public:
    int frames = 2;
    bool finished = false;

protected:
    // The type needs its namespace here because the method of the same name hides it inside the
    // class.
    sv::Routine Routine() override {
        for (int i = 0; i < frames; ++i) {
            co_await NextFrame{};
        }
        finished = true;
    }
};

// Counts its ticks and asks to go back after three updates.
class TickingProcess : public UpdatedProcess<TickingProcess> {
public:
    int updates = 0;
    int fixedUpdates = 0;
    int lateUpdates = 0;

protected:
    // Sets the flag on the third update only; the other two lists always clear it, so this one
    // alone ends the process.
    void OnUpdate(bool& shouldReturn) override { shouldReturn = ++updates == 3; }
    void OnFixedUpdate(bool& shouldReturn) override {
        ++fixedUpdates;
        shouldReturn = false;
    }
    void OnLateUpdate(bool& shouldReturn) override {
        ++lateUpdates;
        shouldReturn = false;
    }
};

class ProcessProviderTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CountingProcess::created = 0;
        context = MVCContext::Create<MVCContext>(GameObject::Create("UIRoot"));
        provider = std::dynamic_pointer_cast<ProcessProvider>(context->processProvider);
        Engine::Step(0.0f);
    }
    void TearDown() override {
        provider.reset();
        context.reset();
        FrameworkTest::TearDown();
    }

    std::shared_ptr<MVCContext> context;
    std::shared_ptr<ProcessProvider> provider;
};

TEST_F(ProcessProviderTest, ReturnedProcessesAreReusedInReturnOrder) {
    const auto first = provider->Get<CountingProcess>();
    const auto second = provider->Get<CountingProcess>();
    EXPECT_NE(first, second);
    EXPECT_EQ(CountingProcess::created, 2);
    EXPECT_TRUE(first->isActive());
    EXPECT_NE(first->updateProvider.get(), nullptr);

    first->Start();
    // Ignored because the process is already running; DoStart is not called again.
    first->Start();
    EXPECT_EQ(first->starts, 1) << "a running process does not start again";

    // Returned in the opposite order to the one they were taken in, so the requests below tell
    // oldest-first reuse from newest-first.
    EXPECT_TRUE(provider->Return(second));
    EXPECT_TRUE(provider->Return(first));
    EXPECT_FALSE(provider->Return(first)) << "a second return changes nothing";
    EXPECT_FALSE(first->isActive());
    EXPECT_FALSE(first->IsStarted());

    EXPECT_EQ(provider->Get<CountingProcess>(), second);
    EXPECT_EQ(provider->Get<CountingProcess>(), first);
    EXPECT_EQ(CountingProcess::created, 2);

    provider->Return(first);
    // Drops idle processes only. The test still holds `first`, so a new process cannot share its
    // address and the comparison below is meaningful.
    provider->ClearInactive();
    EXPECT_NE(provider->Get<CountingProcess>(), first);
    EXPECT_EQ(CountingProcess::created, 3);
}

TEST_F(ProcessProviderTest, CoroutineProcessesRunSideBySideAndComeBackByThemselves) {
    const auto a = provider->Get<WaitingProcess>();
    const auto b = provider->Get<WaitingProcess>();
    // Lets each process go back when its coroutine ends, with no Return call from the test.
    a->AutoReturn = b->AutoReturn = true;
    a->Start();
    b->Start();
    EXPECT_EQ(provider->activeCount(TypeKey(typeid(WaitingProcess))), 2u);
    // Each routine waits two frames, so three steps are enough for both to finish.
    Engine::StepFrames(3);
    EXPECT_TRUE(a->finished);
    EXPECT_TRUE(b->finished);
    EXPECT_EQ(provider->activeCount(TypeKey(typeid(WaitingProcess))), 0u);
    // Both waited equally long and were started in this order, so they also went back in this
    // order.
    EXPECT_EQ(provider->Get<WaitingProcess>(), a);
    EXPECT_EQ(provider->Get<WaitingProcess>(), b);
}

TEST_F(ProcessProviderTest, UpdatedProcessTicksOnAllThreeListsUntilItAsksToReturn) {
    const auto process = provider->Get<TickingProcess>();
    process->Start();
    // The third update asks to return, so the late list of that frame is skipped and stays at 2.
    // The last two frames add nothing to any counter.
    Engine::StepFrames(5, 50.0f);
    EXPECT_EQ(process->updates, 3);
    EXPECT_EQ(process->lateUpdates, 2) << "the after-frame list of the returning frame is off";
    EXPECT_EQ(process->fixedUpdates, 3);
    EXPECT_FALSE(process->isActive());
    EXPECT_EQ(provider->Get<TickingProcess>(), process);
}

// Gives itself back from its start (nothing to do), as a process that finds its work done may.
class DoneAtOnceProcess : public UpdatedProcess<DoneAtOnceProcess> {
public:
    int starts = 0;

protected:
    // Asks to go back while Start is still running, so Start must not leave the process marked as
    // started afterwards.
    void OnStart(bool& shouldReturn) override {
        ++starts;
        shouldReturn = true;
    }
};

TEST_F(ProcessProviderTest, ProcessReturnedDuringItsOwnStartStartsAgainOnItsNextUse) {
    const auto process = provider->Get<DoneAtOnceProcess>();
    process->Start();
    EXPECT_FALSE(process->IsStarted());
    EXPECT_EQ(provider->inactiveCount(TypeKey(typeid(DoneAtOnceProcess))), 1u);

    EXPECT_EQ(provider->Get<DoneAtOnceProcess>(), process);
    // Had the started mark survived the return, this call would be ignored as a second start and
    // the count would stay at 1.
    process->Start();
    EXPECT_EQ(process->starts, 2);
}

}  // namespace
}  // namespace sv::test
