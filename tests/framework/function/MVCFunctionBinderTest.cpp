/*
 * Checks a binder that makes a function object, injects it, executes it with the caller's
 * arguments and lets it go. The fixture starts an application context and then a level context,
 * and both expose the same function binder, so functions run through the level are still filled
 * from the first context. Static counters record how many functions were made and are alive, since
 * the caller only receives the result. The last test uses function objects without a context to
 * check their flags and type lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/context/MVCContext.h"
#include "framework/function/MVCFunction.h"
#include "framework/function/MVCFunctionBinder.h"
#include "platform/engine/math/Math.h"
#include "platform/ioc/IocException.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv {
namespace {

struct Spawned {
    Vector3 position;
    int count = 0;
    int serial = 0;
};
struct SpawnCounter {
    int made = 0;
};
struct LevelOnly {};

// Builds a record at a position, numbered by a shared counter.
class SpawnFunction : public MVCFunction<std::shared_ptr<Spawned>, Vector3, int> {
public:
    // Filled by the binder before Execute; a function built by hand can report its types without
    // it, but Execute reads it.
    Inject<SpawnCounter> counter{this};

    SpawnFunction() {
        ++constructed;
        ++alive;
    }
    ~SpawnFunction() override { --alive; }
    std::shared_ptr<Spawned> Execute(Vector3 position, int count) override {
        Retain();  // kept by nobody all the same
        // The counter is raised before it is read, so the first record gets serial 1.
        return std::make_shared<Spawned>(Spawned{position, count, ++counter->made});
    }

    static inline int constructed = 0;
    static inline int alive = 0;
};

// Exists only to ask for a type that the first context does not bind.
class NeedsLevelOnly : public MVCVoidFunction<> {
public:
    Inject<LevelOnly> levelOnly{this};
    void Execute() override {}
};

class Doubler : public MVCVoidFunction<int, int*> {
public:
    // Hands its result back through the pointer, which must not be null.
    void Execute(int value, int* out) override { *out = value * 2; }
};

// The base step binds the shared function binder; the game's contexts add their own.
class FirstContext : public MVCContext {
protected:
    void mapBindings() override {
        MVCContext::mapBindings();
        // Runs for both contexts, because the level's step calls this one before adding its own
        // binding.
        BindingExtension::BindCrossContextSingleton<SpawnCounter>(*injectionBinder());
    }
};

class LevelContext : public FirstContext {
protected:
    void mapBindings() override {
        FirstContext::mapBindings();
        injectionBinder()->Bind<LevelOnly>().ToSingleton();
    }
};

class MVCFunctionBinderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The order matters: the context created first is the one the shared binder injects from.
        first = MVCContext::Create<FirstContext>(GameObject::Create("App"));
        first->Start();
        level = MVCContext::Create<LevelContext>(GameObject::Create("Level"));
        level->Start();
    }
    void TearDown() override {
        // Taken down in reverse order, so the level goes before the context whose binder it
        // shares.
        MVCContext::RemoveContext(level);
        MVCContext::RemoveContext(first);
        EngineTest::TearDown();
    }

    std::shared_ptr<FirstContext> first;
    std::shared_ptr<LevelContext> level;
};

TEST_F(MVCFunctionBinderTest, RunMakesInjectsAndExecutesAFreshFunctionEachTime) {
    ASSERT_EQ(level->functionBinder, first->functionBinder);  // one shared binder
    // Static, so it may carry counts from elsewhere. `alive` needs no reset because the destructor
    // brings it back down.
    SpawnFunction::constructed = 0;

    // The argument types may be spelled out, as here, or left to be deduced, as in the next call.
    const auto a =
        level->functionBinder->Run<std::shared_ptr<Spawned>, SpawnFunction, Vector3, int>(
            Vector3(1, 2, 3), 4);
    const auto b =
        level->functionBinder->Run<std::shared_ptr<Spawned>, SpawnFunction>(Vector3::zero(), 1);

    EXPECT_EQ(SpawnFunction::constructed, 2);
    EXPECT_EQ(a->position, Vector3(1, 2, 3));
    EXPECT_EQ(a->count, 4);
    EXPECT_EQ(a->serial, 1);
    EXPECT_EQ(b->serial, 2);             // the one shared counter
    EXPECT_EQ(SpawnFunction::alive, 0);  // retained or not, dropped after the call

    int doubled = 0;
    // A void function needs only its own type named; 21 goes in and 42 comes back through the
    // pointer.
    first->functionBinder->Run<Doubler>(21, &doubled);
    EXPECT_EQ(doubled, 42);
}

TEST_F(MVCFunctionBinderTest, FunctionsAreFilledFromTheFirstContextNotTheAskingOne) {
    // LevelOnly is bound only in the level context's own binder.
    EXPECT_THROW(level->functionBinder->Run<NeedsLevelOnly>(), InjectionException);
}

TEST(MVCFunctionTest, RetainReleaseAndRestoreChangeOnlyTheFunctionsOwnState) {
    Doubler function;
    EXPECT_TRUE(function.IsClean());
    EXPECT_EQ(function.GetGenericArguments(), (std::vector<TypeKey>{typeid(int), typeid(int*)}));
    // Made dirty, and failed further down, so that Restore has something to undo before the final
    // IsClean check.
    function.SetIsClean(false);
    function.Retain();
    EXPECT_TRUE(function.retain());
    function.Release();
    EXPECT_FALSE(function.retain());
    function.Fail();
    function.Restore();
    EXPECT_TRUE(function.IsClean());
    // A function with a result lists the result type first and then its parameters, while the void
    // one above lists parameters only.
    EXPECT_EQ(
        SpawnFunction().GetGenericArguments(),
        (std::vector<TypeKey>{typeid(std::shared_ptr<Spawned>), typeid(Vector3), typeid(int)}));
}

}  // namespace
}  // namespace sv
