/*
 * Drives the screen manager through its signals and checks four views of the result: layer
 * children, the model's open panels, the history and the journal of callbacks. A sync open is
 * finished when its dispatch returns, while an async one is placed when a later engine step
 * delivers its template. Replaced screens leave the open panels at once, but their objects and
 * mediators go only at the end of a frame, so many tests step the engine before counting children.
 * A second fixture builds its own canvas root instead of using the shared scene.
 */
#include <gtest/gtest.h>

#include "framework/process/ProcessProvider.h"
#include "framework/screen/DefaultUICanvasRoot.h"
#include "framework/screen/RetrieveResourcesPanelProcess.h"
#include "platform/engine/Debug.h"
#include "tests/framework/screen/ScreenTestScene.h"

namespace sv::test {
namespace {

using Lines = std::vector<std::string>;

TEST_F(ScreenSceneTest, LayersAreTheActiveScreenLayersInHierarchyOrder) {
    ASSERT_EQ(manager->Layers.size(), static_cast<std::size_t>(kLayers));
    EXPECT_EQ(manager->Layers[0]->name(), "Layer0");
    EXPECT_EQ(manager->Layers[19]->name(), "Layer19");
}

TEST_F(ScreenSceneTest, SyncOpenPlacesTheScreenWithItsMediatorAndParamsBeforeBookkeeping) {
    Open("Test/A", 3, true, std::string("p1"));

    // The mediator's line carries the text "p1", which it reads from the view's typed parameter,
    // so the cast has to come before registration.
    EXPECT_EQ(Journal(), (Lines{"cast Test/A", "register Test/A p1"}));
    ASSERT_EQ(Layer(3)->childCount(), 1);
    Transform* screen = Layer(3)->GetChild(0);
    // The template root is scaled by 2 and placed at (5, 6, 0): placement resets the scale but
    // keeps the position.
    EXPECT_EQ(screen->localScale(), Vector3::one());
    EXPECT_EQ(screen->localPosition(), Vector3(5, 6, 0));
    EXPECT_NE(screen->gameObject()->GetComponent<TestScreenMediator>(), nullptr);
    EXPECT_EQ(Shown(3), Lines{"Test/A"});
    EXPECT_TRUE(model->HasScreenOpened("Test/A"));
    EXPECT_EQ(model->GetHistoryData(), "Test/A,");
}

TEST_F(ScreenSceneTest, MediatorRegistersBeforeTheScreenIsInHistoryOrOpenPanels) {
    Open("Test/A", 0, true);
    Open("Test/B", 1, true);
    // Each pair is history size, then open panels. A sees {0, 0}; B sees {1, 1}, which counts A
    // but not B itself.
    EXPECT_EQ(ModelAtRegistration(),
              (std::vector<std::pair<std::size_t, std::size_t>>{{0, 0}, {1, 1}}));
    EXPECT_EQ(model->History().size(), 2u);
    EXPECT_EQ(model->CurrentPanels().size(), 2u);
}

TEST_F(ScreenSceneTest, AsyncOpenReplacesTheLayersScreenOnlyWhenTheNewTemplateArrives) {
    Open("Test/A", 2, true);
    ScreenJournal().clear();

    Open("Test/B", 2);
    EXPECT_EQ(Shown(2), Lines{"Test/A"});  // still visible while B loads
    EXPECT_TRUE(Journal().empty());

    Engine::Step(kFrame);
    EXPECT_EQ(Shown(2), Lines{"Test/B"});
    // Closing A is heard before A's mediator is told it is removed (end of frame).
    EXPECT_EQ(Journal(),
              (Lines{"closed Test/A 2", "cast Test/B", "register Test/B", "remove Test/A"}));
    EXPECT_EQ(Layer(2)->childCount(), 1);
}

TEST_F(ScreenSceneTest, ReopeningAKeyLeavesOneScreenAndOneHistoryEntryUnlessItIsTheOldest) {
    Open("Test/A", 1, true);
    Open("Test/B", 4, true);
    // B is not the oldest entry, so its earlier record is removed before the new one is added and
    // the history stays at two names.
    Open("Test/B", 4, true);
    EXPECT_EQ(Shown(4), Lines{"Test/B"});
    EXPECT_EQ(model->GetHistoryData(), "Test/A,Test/B,");

    Open("Test/A", 1, true);  // the oldest entry is never removed by name
    EXPECT_EQ(Shown(1), Lines{"Test/A"});
    EXPECT_EQ(model->GetHistoryData(), "Test/A,Test/B,Test/A,");
    // The replaced screens are still children of their layers until this step destroys them.
    Engine::Step(kFrame);
    EXPECT_EQ(Layer(1)->childCount(), 1);
    EXPECT_EQ(Layer(4)->childCount(), 1);
}

TEST_F(ScreenSceneTest, BadRequestsLogTheirTextAndChangeNothing) {
    Open("Test/A", 5, true);
    ScreenJournal().clear();
    struct Case {
        std::string key;
        int layer;
        bool sync;
        std::string error;
    };
    // Valid layers run from 0 to 19, so 20 and -1 are the nearest indexes outside the range. The
    // missing template is tried both ways because the sync and async loads must report the same
    // text.
    const std::vector<Case> cases{
        {"", 5, true, "Panel is null"},
        {"Test/B", 20, true, "There is no layer 20"},
        {"Test/B", -1, false, "There is no layer -1"},
        {"Test/Missing", 5, true, "LoadFromResources! Panel not found!! Test/Missing"},
        {"Test/Missing", 5, false, "LoadFromResources! Panel not found!! Test/Missing"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case keeps an earlier case's error from satisfying this one's
        // check.
        LogCapture capture;
        Open(c.key, c.layer, c.sync);
        // An async miss is reported only when its load ends, so the step has to come before the
        // checks.
        Engine::Step(kFrame);
        EXPECT_TRUE(capture->Contains(LogType::Error, c.error)) << c.error;
        EXPECT_EQ(Shown(5), Lines{"Test/A"}) << c.error;
        EXPECT_EQ(model->CurrentPanels().size(), 1u) << c.error;
    }
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(model->GetHistoryData(), "Test/A,");
}

TEST_F(ScreenSceneTest, TwoAsyncOpensInOneFrameUseTwoProcessesThatAreThenReused) {
    // Casting to a reference throws std::bad_cast if the context uses another provider, which
    // fails the test here rather than at the counts.
    auto& provider = dynamic_cast<ProcessProvider&>(*root->uiContext().processProvider);
    const TypeKey type(typeid(RetrieveResourcesPanelProcess));

    Open("Test/A", 0);
    Open("Test/B", 1);
    // Neither load has ended yet, so each open holds a process of its own.
    EXPECT_EQ(provider.activeCount(type), 2u);
    Engine::StepFrames(3);
    EXPECT_EQ(Shown(0), Lines{"Test/A"});
    EXPECT_EQ(Shown(1), Lines{"Test/B"});
    EXPECT_EQ(provider.activeCount(type), 0u);
    EXPECT_EQ(provider.inactiveCount(type), 2u);

    Open("Test/C", 2);
    Open("Test/A", 3);
    EXPECT_EQ(provider.activeCount(type), 2u);
    EXPECT_EQ(provider.inactiveCount(type), 0u);  // both reused, none made
    Engine::StepFrames(3);
    EXPECT_EQ(provider.inactiveCount(type), 2u);
}

TEST_F(ScreenSceneTest, AClearWhileATemplateLoadsLeavesTheLayerEmptyWhenItArrives) {
    Open("Test/A", 6);
    // There is no screen to close yet. The clear must instead reach the pending open, or A would
    // appear on layer 6 when its template arrives.
    signals->ClearLayerPanel.Dispatch(6);
    Open("Test/B", 7);
    signals->ClearAll.Dispatch();
    Engine::StepFrames(3);

    EXPECT_TRUE(Shown(6).empty());
    EXPECT_TRUE(Shown(7).empty());
    EXPECT_EQ(Layer(6)->childCount(), 0);
    EXPECT_EQ(Layer(7)->childCount(), 0);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(ScreenSceneTest, OfTwoOpensOnOneLayerTheOneAskedForLastWinsWhateverArrivesFirst) {
    // Holding the requests lets the test choose the order in which loads end, here the reverse of
    // the order of asking.
    Resources::SetHoldRequests(true);
    Open("Test/A", 8);
    Open("Test/B", 8);
    Resources::CompleteRequest("Screens/Test/B");
    Engine::Step(kFrame);
    Resources::CompleteRequest("Screens/Test/A");
    Engine::StepFrames(2);
    // The hold is a static setting, so it is switched off again before the checks.
    Resources::SetHoldRequests(false);

    EXPECT_EQ(Shown(8), Lines{"Test/B"});
    EXPECT_EQ(Layer(8)->childCount(), 1);
    // A was dropped before it was placed, so it left no history entry either.
    EXPECT_EQ(model->GetHistoryData(), "Test/B,");
}

// Two opens on one layer whose loads end in order: the first is made and then gives way to the
// second, with its close heard; one whose load ends after a later open was placed is dropped.
TEST_F(ScreenSceneTest, EachOpenIsMadeWhenItsLoadEndsAndALaterOneThenReplacesIt) {
    Open("Test/A", 9);
    Open("Test/B", 9);
    Engine::Step(kFrame);
    // Both loads end in this one step. A is cast, registered and recorded before B closes it, and
    // its mediator hears of the removal only at the frame's end, after B has registered.
    EXPECT_EQ(Journal(), (Lines{"cast Test/A", "register Test/A", "closed Test/A 9", "cast Test/B",
                                "register Test/B", "remove Test/A"}));
    EXPECT_EQ(Shown(9), Lines{"Test/B"});
    EXPECT_EQ(model->GetHistoryData(), "Test/A,Test/B,");

    ScreenJournal().clear();
    Resources::SetHoldRequests(true);
    Open("Test/A", 9);
    Open("Test/C", 9, true);  // placed at once, over B
    // A was asked for before C but arrives after C was placed, so it must be dropped: the journal
    // below has no cast or register line for it.
    Resources::CompleteRequest("Screens/Test/A");
    Engine::Step(kFrame);
    Resources::SetHoldRequests(false);
    EXPECT_EQ(Shown(9), Lines{"Test/C"});
    EXPECT_EQ(Journal(), (Lines{"closed Test/B 9", "cast Test/C", "register Test/C", "remove Test/B"}));
}

// A later open whose template is missing supersedes nothing, whenever its load ends.
TEST_F(ScreenSceneTest, AnOpenWhoseTemplateIsMissingLeavesTheEarlierOpenToWin) {
    struct Case {
        const char* name;
        bool missingSync;
        bool missingEndsFirst;
    };
    const std::vector<Case> cases{
        {"a sync miss after an async open", true, true},
        {"an async miss that ends first", false, true},
        {"an async miss that ends last", false, false},
    };
    // The cases use layers 15, 16 and 17, so a screen left by one case cannot pass for the result
    // of the next.
    int layer = 15;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture capture;
        Resources::SetHoldRequests(true);
        Open("Test/A", layer);
        Open("Test/Missing", layer, c.missingSync);
        const std::vector<const char*> order =
            c.missingEndsFirst ? std::vector{"Screens/Test/Missing", "Screens/Test/A"}
                               : std::vector{"Screens/Test/A", "Screens/Test/Missing"};
        // One load ends per frame, so the two results are handled in the listed order and not
        // together.
        for (const char* path : order) {
            Resources::CompleteRequest(path);  // none waits for a sync load
            Engine::Step(kFrame);
        }
        Resources::SetHoldRequests(false);

        EXPECT_TRUE(capture->Contains(LogType::Error, "Panel not found!! Test/Missing"));
        EXPECT_EQ(Shown(layer), Lines{"Test/A"});
        EXPECT_EQ(Layer(layer)->childCount(), 1);
        ++layer;
    }
}

TEST_F(ScreenSceneTest, ATemplateWithoutAViewLeavesNothingBehind) {
    LogCapture capture;
    // This template holds a BarePanel, which is a panel but not a view. It loads, so the refusal
    // comes after the load, and the checks below make sure no object, open panel or history entry
    // remains.
    Open("Test/NotAView", 9, true);
    EXPECT_TRUE(capture->Contains(LogType::Error, "This is not a view!"));
    Engine::Step(kFrame);
    EXPECT_EQ(Layer(9)->childCount(), 0);
    EXPECT_TRUE(model->CurrentPanels().empty());
    EXPECT_EQ(model->GetHistoryData(), "");
}

TEST_F(ScreenSceneTest, ClearingALayerClosesItsScreenOnceAndClearAllKeepsTheHistory) {
    signals->ClearLayerPanel.Dispatch(10);  // empty: nothing heard
    Open("Test/A", 10, true);
    Open("Test/B", 11, true);
    Open("Test/C", 12, true);
    ScreenJournal().clear();

    signals->ClearLayerPanel.Dispatch(10);
    signals->ClearLayerPanel.Dispatch(10);  // the closing screen is not closed twice
    signals->ClearLayerPanel.Dispatch(42);  // no such layer: ignored
    EXPECT_EQ(Journal(), Lines{"closed Test/A 10"});
    EXPECT_FALSE(model->HasScreenOpened("Test/A"));

    signals->ClearAll.Dispatch();
    EXPECT_TRUE(model->CurrentPanels().empty());
    Engine::Step(kFrame);
    // No step ran since A was cleared, so its removal is still pending here. The six lines are
    // "closed" for A, B and C followed by "remove" for the same three.
    EXPECT_EQ(Journal().size(), 6u);  // three closes, then three removals at the frame's end
    EXPECT_EQ(model->GetHistoryData(), "Test/A,Test/B,Test/C,");
    EXPECT_EQ(Layer(11)->childCount(), 0);
}

TEST_F(ScreenSceneTest, AScreenOpenedByAClosingListenerDuringClearAllStaysOpen) {
    Open("Test/A", 10, true);
    Open("Test/B", 11, true);
    // Reacting to A alone keeps the listener from opening C again when C itself is closed later.
    signals->OnPanelClosed.AddListener([this](const std::string& key, const int&) {
        if (key == "Test/A") {
            Open("Test/C", 12, true);
        }
    });

    signals->ClearAll.Dispatch();
    // C is opened while the clear is still under way. The clear must cover only the screens open
    // when it began, so B closes and C remains as the single open panel.
    EXPECT_EQ(Shown(12), Lines{"Test/C"});
    EXPECT_TRUE(model->HasScreenOpened("Test/C"));
    EXPECT_EQ(model->CurrentPanels().size(), 1u);
    signals->ClearAll.Dispatch();  // and a later clear still finds it
    EXPECT_FALSE(model->HasScreenOpened("Test/C"));
}

TEST_F(ScreenSceneTest, AScreenAskedForByAClosingListenerOnTheSameLayerWins) {
    Open("Test/A", 10, true);
    // The listener runs inside B's own open, at the moment A is closed to make room.
    signals->OnPanelClosed.AddListener([this](const std::string& key, const int&) {
        if (key == "Test/A") {
            Open("Test/C", 10, true);
        }
    });

    Open("Test/B", 10, true);  // closing A asks for C while B is being placed
    EXPECT_EQ(Shown(10), Lines{"Test/C"});
    Engine::Step(kFrame);
    EXPECT_EQ(Layer(10)->childCount(), 1);
    // C was asked for later than B, so B gives way before it is recorded and the history goes
    // straight from A to C.
    EXPECT_EQ(model->GetHistoryData(), "Test/A,Test/C,");
}

TEST_F(ScreenSceneTest, ClosedScreensLeaveTheirParameterOutOfTheHistory) {
    Open("Test/A", 13, true, std::string("secret"));
    // While the screen is open its record still holds the parameter; only the close below drops
    // it. The entry and its key stay, so the history remains usable.
    EXPECT_TRUE(model->History().back()->Params().has_value());
    signals->ClearLayerPanel.Dispatch(13);
    EXPECT_FALSE(model->History().back()->Params().has_value());
    EXPECT_EQ(model->History().back()->Key(), "Test/A");
}

TEST_F(ScreenSceneTest, GoingBackReopensThePreviousScreenFromItsRecord) {
    signals->GoBackScreen.Dispatch();  // empty history: nothing
    Open("Test/A", 14, true);
    signals->GoBackScreen.Dispatch();  // one entry: nothing
    EXPECT_EQ(model->GetHistoryData(), "Test/A,");

    Open("Test/B", 14, true);
    ScreenJournal().clear();
    // Two entries are the least that going back needs. B's record is dropped and A is reopened
    // without a second entry, so the history shrinks from "Test/A,Test/B," to "Test/A,".
    signals->GoBackScreen.Dispatch();
    EXPECT_EQ(Shown(14), Lines{"Test/A"});
    EXPECT_EQ(model->GetHistoryData(), "Test/A,");
    EXPECT_EQ(Journal().front(), "closed Test/B 14");
}

TEST_F(ScreenSceneTest, CloseSplashLayerDestroysTheSplashOnce) {
    // The Ref turns false once its object is destroyed, which the raw splash pointer could not
    // show.
    const Ref<GameObject> first(splash);
    signals->CloseSplashLayer.Dispatch();
    Engine::Step(kFrame);
    EXPECT_FALSE(first);

    const Ref<GameObject> second(GameObject::Create("Splash2", manager->transform()));
    // A second splash is put in the manager's slot because, with the slot empty, a listener that
    // was still active would go unnoticed.
    manager->SplashScreen = second->transform();
    signals->CloseSplashLayer.Dispatch();  // no longer listening
    Engine::Step(kFrame);
    EXPECT_TRUE(second);
}

TEST_F(ScreenSceneTest, WithoutASplashTheMediatorKeepsListening) {
    const Ref<GameObject> kept(splash);
    manager->SplashScreen = nullptr;
    // With no splash set, this dispatch has nothing to destroy and must not use up the listener.
    // The second dispatch proves it by destroying the restored splash.
    signals->CloseSplashLayer.Dispatch();
    manager->SplashScreen = splash->transform();
    signals->CloseSplashLayer.Dispatch();
    Engine::Step(kFrame);
    EXPECT_FALSE(kept);
}

TEST_F(ScreenSceneTest, ARemovedManagerNoLongerHandlesScreenSignals) {
    // The signals outlive the manager because the fixture shares ownership of them. The manager
    // pointer must not be used after the step below.
    Object::Destroy(manager->gameObject());
    Engine::Step(kFrame);
    LogCapture capture;
    Open("Test/A", 0, true);
    signals->ClearAll.Dispatch();
    EXPECT_TRUE(Journal().empty());
    // Had a handler still run, layer 0 would no longer be found. No such error means the request
    // was not handled at all, rather than handled and refused.
    EXPECT_FALSE(capture->Contains(LogType::Error, "There is no layer"));
}

}  // namespace
}  // namespace sv::test

namespace sv::test {
namespace {

// Starts from the bare engine fixture, so these tests make their own root, layers and templates.
class DefaultUICanvasRootTest : public EngineTest {};

TEST_F(DefaultUICanvasRootTest, MakesAPlainUIContextOnItsOwnObjectThatRunsTheScreens) {
    // The journal outlives single tests, and this fixture does not clear it as the screen scene
    // does.
    ScreenJournal().clear();
    // The panel is opened below as "Plain"; the "Screens/" prefix is added when it is loaded.
    Resources::RegisterTemplate("Screens/Plain", [](ObjectBuilder& t) { t.Add<TestScreenView>(); });
    LogCapture capture;
    auto* root = GameObject::Create("Canvas")->AddComponent<DefaultUICanvasRoot>();
    EXPECT_TRUE(capture->Contains(LogType::Log, "UI Canvas Context Created"));
    // The cast gives null if the root made some other kind of context, and the assertion then
    // stops the test before the pointer is used.
    const auto context = std::dynamic_pointer_cast<BaseUIContext>(root->currentContext());
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->GetContextView().get(), root->gameObject());

    GameObject* managerObject = GameObject::Create("Manager", root->transform());
    // The layer exists before the manager is added, because the manager gathers its layers at that
    // point.
    GameObject::Create("Layer", managerObject->transform())->AddComponent<ScreenLayer>();
    managerObject->AddComponent<ScreenManager>();
    context->ScreenSignals->OpenPanel.Dispatch(OpenNormalPanelArgs("Plain", 0, false));
    // The step gives an asynchronous load time to end.
    Engine::Step(1.0f / 60);

    EXPECT_TRUE(context->screenModel->HasScreenOpened("Plain"));
    // Templates are registered globally, so this one is taken out by hand.
    Resources::Unregister("Screens/Plain");
}

TEST_F(DefaultUICanvasRootTest, LayersSkipInactiveObjectsAndFollowHierarchyOrder) {
    auto* root = GameObject::Create("Canvas")->AddComponent<DefaultUICanvasRoot>();
    GameObject* managerObject = GameObject::Create("Manager", root->transform());
    const auto layer = [](const std::string& name, Transform* parent) {
        GameObject* object = GameObject::Create(name, parent);
        object->AddComponent<ScreenLayer>();
        return object->transform();
    };
    layer("A", managerObject->transform());
    // Switched off before the manager is added, so the layer is already inactive when the layers
    // are gathered.
    layer("Hidden", managerObject->transform())->gameObject()->SetActive(false);
    Transform* b = layer("B", managerObject->transform());
    // Nested under B, this layer must come right after its parent and before C: the order is depth
    // first, not level by level.
    layer("B1", b);
    layer("C", managerObject->transform());
    auto* manager = managerObject->AddComponent<ScreenManager>();

    std::vector<std::string> names;
    for (const auto& l : manager->Layers) {
        names.push_back(l->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "B1", "C"}));
}

}  // namespace
}  // namespace sv::test
