/*
 * Pins down the frame in which scene loads and unloads take effect and the order of their
 * callbacks. The fixture registers three scenes whose builders each create a root object carrying
 * a Probe. Builders, probes and the loaded and unloaded events all write to one trace, so a single
 * comparison covers their order. Tests request a load or unload, step the engine and then Take the
 * trace, which also empties it for the next stage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv {
namespace {

using Trace = std::vector<std::string>;

// Notes its wake and destroy in a shared trace, under its object's name.
class Probe : public Behaviour {
public:
    explicit Probe(Trace* trace) : trace_(trace) {}
    // Optional hook that lets a test run code from inside the object's own Update.
    std::function<void(Probe&)> onUpdate;
    void Awake() override { trace_->push_back(gameObject()->name() + ".Awake"); }
    void Start() override { trace_->push_back(gameObject()->name() + ".Start"); }
    void Update() override {
        if (onUpdate)
            onUpdate(*this);
    }
    void OnDestroy() override { trace_->push_back(gameObject()->name() + ".OnDestroy"); }

private:
    Trace* trace_;
};

class SceneManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : {"MainScene", "LevelContext", "Level_1"}) {
            // Capturing name by pointer is fine here because it points at a string literal, which
            // outlives the loop and the builder.
            SceneManager::RegisterScene(name, [this, name](Scene scene) {
                trace.push_back(std::string("build ") + name + " in " + scene.name());
                GameObject::Create(std::string(name) + "Root")->AddComponent<Probe>(&trace);
            });
        }
        SceneManager::sceneLoaded().Add(
            [this](Scene scene, LoadSceneMode) { trace.push_back("loaded " + scene.name()); });
        SceneManager::sceneUnloaded().Add(
            [this](Scene scene) { trace.push_back("unloaded " + scene.name()); });
    }
    // Hands over the lines so far and leaves the trace empty, so the next comparison sees just
    // what came later.
    Trace Take() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(SceneManagerTest, AsyncLoadSpansFramesWithRisingProgress) {
    AsyncOperationPtr op = SceneManager::LoadSceneAsync("MainScene");
    bool completed = false;
    op->OnCompleted([&](AsyncOperation&) { completed = true; });
    EXPECT_EQ(op->progress(), 0.0f);
    Engine::Step(0.016f);
    EXPECT_FALSE(op->isDone());
    EXPECT_GT(op->progress(), 0.0f);
    // The first frame moves the progress but touches no scene: nothing is unloaded or built until
    // the second.
    EXPECT_TRUE(Take().empty());
    Engine::Step(0.016f);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_TRUE(completed);
    // The default scene went first, then the build, its objects' wake, and only then the event.
    EXPECT_EQ(Take(), (Trace{"unloaded Untitled", "build MainScene in MainScene",
                             "MainSceneRoot.Awake", "loaded MainScene", "MainSceneRoot.Start"}));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "MainScene");
}

// A stretched load rises evenly in real time, the time scale aside, and holds the loads
// behind it; a stretch by frames counts frames; an engine reset ends every stretch.
TEST_F(SceneManagerTest, AStretchedAsyncLoadRisesEvenlyAndHoldsTheQueue) {
    // At 0.02 s a step, half a second takes 25 frames. The loop below stops at 24, where progress
    // is 24 * 0.02 / 0.5 = 0.96.
    SceneManager::StretchAsyncLoad("MainScene", 0.5f);
    SceneManager::StretchAsyncLoadFrames("LevelContext", 4);
    // With game time frozen, any progress has to come from real time.
    Time::SetTimeScale(0.0f);
    const AsyncOperationPtr main = SceneManager::LoadSceneAsync("MainScene");
    const AsyncOperationPtr context =
        SceneManager::LoadSceneAsync("LevelContext", LoadSceneMode::Additive);
    for (int frame = 1; frame < 25; ++frame) {
        Engine::Step(0.02f);
        ASSERT_FALSE(main->isDone()) << frame;
        EXPECT_NEAR(main->progress(), frame * 0.02f / 0.5f, 1e-4f) << frame;
        EXPECT_EQ(context->progress(), 0.0f) << "waits behind the first";
    }
    // The next load takes the head in the frame the first one activates.
    for (int frame = 1; frame < 4; ++frame) {
        // The first of these steps is the 25th in all: it finishes the main scene and already
        // counts as frame one of four for the next load, giving 0.25. The following two give 0.5
        // and 0.75.
        Engine::Step(0.02f);
        ASSERT_TRUE(main->isDone());
        ASSERT_FALSE(context->isDone());
        EXPECT_FLOAT_EQ(context->progress(), frame / 4.0f);
    }
    Engine::Step(0.02f);
    EXPECT_TRUE(context->isDone());
    Time::SetTimeScale(1.0f);

    Engine::Reset();
    // Registered anew after the reset, with a builder that makes nothing, as this part is about
    // timing alone.
    SceneManager::RegisterScene("MainScene", [](Scene) {});
    const AsyncOperationPtr plain = SceneManager::LoadSceneAsync("MainScene");
    Engine::Step(0.02f);
    // Two frames are enough again, where the stretch of 0.5 s would have needed 25.
    Engine::Step(0.02f);
    EXPECT_TRUE(plain->isDone()) << "back to the default after a reset";
}

TEST_F(SceneManagerTest, SingleLoadReplacesScenesButKeepsSurvivors) {
    SceneManager::LoadScene("MainScene");
    SceneManager::LoadScene("LevelContext", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::sceneCount(), 1);  // applied on the next frame
    Engine::Step(0.016f);
    // Both requests were applied in the one frame, in the order they were made.
    ASSERT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetSceneAt(1).name(), "LevelContext");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "MainScene");  // additive leaves it
    GameObject* keep = GameObject::Create("keep");
    // The object was created while MainScene was active, so without this call the single load
    // below would take it along with that scene.
    Object::DontDestroyOnLoad(keep);
    Take();

    SceneManager::LoadScene("Level_1");
    Engine::Step(0.016f);
    // Both replaced scenes are gone, callbacks and events, before the new one wakes.
    EXPECT_EQ(Take(),
              (Trace{"MainSceneRoot.OnDestroy", "unloaded MainScene", "LevelContextRoot.OnDestroy",
                     "unloaded LevelContext", "build Level_1 in Level_1", "Level_1Root.Awake",
                     "loaded Level_1", "Level_1Root.Start"}));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_TRUE(Object::IsAlive(keep));
    EXPECT_FALSE(SceneManager::GetSceneByName("MainScene").IsValid());
}

TEST_F(SceneManagerTest, LoadsRequestedDuringALoadWaitForALaterFrame) {
    SceneManager::sceneLoaded().Add([](Scene scene, LoadSceneMode) {
        // The name check keeps the handler from answering the load it asked for itself; without
        // it, LevelContext's own event would request LevelContext again.
        if (scene.name() == "MainScene") {
            SceneManager::LoadScene("LevelContext", LoadSceneMode::Additive);
        }
    });
    SceneManager::LoadScene("MainScene");
    Engine::Step(0.016f);
    // The request made inside the event isn't served in the same frame, so just the first scene is
    // there.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    Engine::Step(0.016f);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
}

TEST_F(SceneManagerTest, ImmediateUnloadFromOwnObjectKeepsItsMemoryToTheFrameEnd) {
    SceneManager::LoadScene("MainScene");
    SceneManager::LoadScene("LevelContext", LoadSceneMode::Additive);
    Engine::Step(0.016f);
    Take();
    // Index 0 is enough because the builder makes a single root object for the scene.
    Probe* probe =
        SceneManager::GetSceneByName("LevelContext").GetRootGameObjects()[0]->GetComponent<Probe>();
    // The Ref turns false once its object is destroyed, while the raw self reference can still be
    // used until the frame ends.
    Ref<Probe> ref = probe;
    probe->onUpdate = [&](Probe& self) {
        // The unload takes effect at once, in the middle of the Update of an object that belongs
        // to the scene.
        EXPECT_TRUE(SceneManager::UnloadScene("LevelContext"));
        EXPECT_FALSE(ref);
        self.gameObject()->name();  // still safe: the sanitizer would catch a use after free
        // Kept last: clearing the hook destroys the lambda that is running, so nothing after this
        // may use its captures.
        self.onUpdate = nullptr;
    };
    Engine::Step(0.016f);
    EXPECT_EQ(Take(), (Trace{"LevelContextRoot.OnDestroy", "unloaded LevelContext"}));
    EXPECT_EQ(SceneManager::GetSceneAt(0).name(), "MainScene");
    // The memory held back during the frame has been freed by the time the step returns.
    EXPECT_EQ(Lifecycle::pendingFreeCount(), 0u);
}

TEST_F(SceneManagerTest, AsyncUnloadCompletesOnALaterFrame) {
    SceneManager::LoadScene("MainScene");
    SceneManager::LoadScene("LevelContext", LoadSceneMode::Additive);
    Engine::Step(0.016f);
    AsyncOperationPtr op = SceneManager::UnloadSceneAsync("LevelContext");
    // Unlike UnloadScene, the async form leaves its operation open until a later frame.
    EXPECT_FALSE(op->isDone());
    Engine::Step(0.016f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneManagerTest, UnknownScenesFailClearlyAndNeverHang) {
    LogCapture capture;
    AsyncOperationPtr op = SceneManager::LoadSceneAsync("Nowhere");
    // The operation comes back already finished and failed, so code that waits on it goes on
    // rather than waiting for a scene that will never come.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    SceneManager::LoadScene("Nowhere");
    // One message comes from the async call and one from the plain call, both logged without a
    // frame being stepped.
    EXPECT_EQ(capture->Count("\"Nowhere\" couldn't be loaded"), 2u);

    // A failed unload still returns an operation, so callers can query the result without a null
    // check.
    EXPECT_TRUE(SceneManager::UnloadSceneAsync("Nowhere")->failed());
    EXPECT_FALSE(SceneManager::UnloadScene(SceneManager::GetActiveScene()));  // the last one stays
    EXPECT_TRUE(capture->Contains(LogType::Error, "last loaded scene"));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

}  // namespace
}  // namespace sv
