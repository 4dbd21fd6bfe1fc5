/*
 * Checks how several contexts live side by side: what they share, what they keep to themselves,
 * and what remains when one is removed. Some tests create contexts directly and call Start or
 * Launch themselves, while others go through root components, which do this for them. The first
 * context supplies the binder for shared bindings, so the order in which contexts are created and
 * removed matters throughout. Static counters and traces record the effects, and SetUp clears them
 * before each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/command/MVCCommand.h"
#include "framework/update/UpdateProvider.h"
#include "platform/engine/Lifecycle.h"
#include "platform/ioc/Signal.h"
#include "tests/framework/context/ContextTestSupport.h"

namespace sv::test {
namespace {

class IIAPModel {
public:
    virtual ~IIAPModel() = default;
};

// A shared model that remembers which context filled it.
class IAPModel : public IIAPModel, public Injectable {
public:
    Inject<IUpdateProvider> updateProvider{this};
    // Requested under a key, this is the view object of whichever context fills the model, so its
    // name tells which one that was.
    Inject<Ref<GameObject>> contextView{this, ContextKeys::CONTEXT_VIEW};

    IAPModel() { ++constructed; }
    // Counts completed injections separately from constructions, so a second filling of the same
    // object would show.
    void PostConstruct() override { ++filled; }

    static inline int constructed = 0;
    static inline int filled = 0;
};

class ShopSignals {
public:
    Signal<> Buy;
};

class CountBuyCommand : public MVCCommand<> {
public:
    void Execute() override { ++runs; }
    // Static, because the runs are added up over commands created by different contexts.
    static inline int runs = 0;
};

class MVCContextTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        IAPModel::constructed = 0;
        IAPModel::filled = 0;
        CountBuyCommand::runs = 0;
        // Each number is a separate template instance with its own static hook and trace, so all
        // three have to be reset.
        ResetTestContext<1>();
        ResetTestContext<2>();
        ResetTestContext<3>();
    }

    // Creates the context without a root component. Its bindings are not mapped until the test
    // calls Start.
    template <int N>
    std::shared_ptr<TestContext<N>> MakeContext(const std::string& rootName) {
        return MVCContext::Create<TestContext<N>>(GameObject::Create(rootName));
    }
};

TEST_F(MVCContextTest, CrossContextSingletonIsMadeOnceAndSharedByEveryContext) {
    auto app = MakeContext<1>("AppRoot");
    auto level = MakeContext<2>("LevelRoot");

    const auto first =
        BindingExtension::BindCrossContextSingletonInstance<IIAPModel, IAPModel>(app->binder());
    // The second call comes from another context but must return the object made by the first,
    // without constructing another.
    const auto second =
        BindingExtension::BindCrossContextSingletonInstance<IIAPModel, IAPModel>(level->binder());

    EXPECT_EQ(first, second);
    EXPECT_EQ(IAPModel::constructed, 1);
    EXPECT_EQ(MVCContext::firstContext(), app);
    EXPECT_EQ(level->crossContextBinder(), app->crossContextBinder());
    EXPECT_EQ(app->binder().LocalBindings().size(), level->binder().LocalBindings().size())
        << "the shared binding lives in neither context's own binder";
}

TEST_F(MVCContextTest, LocalBindingHidesSharedOnlyThereAndBindSingletonReturnsShared) {
    auto app = MakeContext<1>("AppRoot");
    auto level = MakeContext<2>("LevelRoot");
    auto lobby = MakeContext<3>("LobbyRoot");
    const auto shared =
        BindingExtension::BindCrossContextSingleton<IIAPModel, IAPModel>(app->binder());
    const auto sharedInstance = app->GetComponent<IIAPModel>();

    // A local binding in one context gives it an instance of its own, while the lobby, without
    // one, still gets the shared instance.
    level->binder().Bind<IIAPModel>().To<IAPModel>().ToSingleton();
    EXPECT_NE(level->GetComponent<IIAPModel>(), sharedInstance);
    EXPECT_EQ(lobby->GetComponent<IIAPModel>(), sharedInstance);

    // A shared binding already exists, so BindSingleton returns that one and adds nothing local.
    // That is why the local binding counts of lobby and app agree.
    const auto found = BindingExtension::BindSingleton<IIAPModel, IAPModel>(lobby->binder());
    EXPECT_EQ(found, shared);
    EXPECT_EQ(lobby->binder().LocalBindings().size(), app->binder().LocalBindings().size());
}

TEST_F(MVCContextTest, SharedSingletonIsFilledByTheContextThatFirstAsksAndNeverAgain) {
    auto app = MakeContext<1>("AppRoot");
    auto level = MakeContext<2>("LevelRoot");
    BindingExtension::BindCrossContextSingleton<IIAPModel, IAPModel>(app->binder());

    // The app made the binding, but the level asks first, so the model is filled with the level's
    // view and update provider.
    const auto model = std::dynamic_pointer_cast<IAPModel>(level->GetComponent<IIAPModel>());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->contextView.get()->name(), "LevelRoot");
    EXPECT_EQ(model->updateProvider.get(), level->updateProvider);

    // The app's later request returns the same object without filling it again: the count stays at
    // 1 and the view is still LevelRoot.
    EXPECT_EQ(app->GetComponent<IIAPModel>(), model);
    EXPECT_EQ(IAPModel::filled, 1);
    EXPECT_EQ(model->contextView.get()->name(), "LevelRoot");
}

TEST_F(MVCContextTest, FirstContextsUpdateProviderIsSharedWhileLaterContextsKeepTheirOwn) {
    auto app = MakeContext<1>("AppRoot");
    // Shared before the level exists, which shows that a later context still resolves the type to
    // its own provider.
    BindingExtension::BindCrossContextSingleton<IUpdateProvider, UpdateProvider>(app->binder());
    auto level = MakeContext<2>("LevelRoot");

    EXPECT_EQ(app->GetComponent<IUpdateProvider>(), app->updateProvider);
    EXPECT_EQ(level->GetComponent<IUpdateProvider>(), level->updateProvider);
    EXPECT_NE(level->updateProvider, app->updateProvider);

    BindingExtension::BindCrossContextSingleton<IIAPModel, IAPModel>(app->binder());
    // The app asks first here, so the shared model receives the app's provider.
    const auto model = std::dynamic_pointer_cast<IAPModel>(app->GetComponent<IIAPModel>());
    EXPECT_EQ(model->updateProvider.get(), app->updateProvider);
}

TEST_F(MVCContextTest, EachContextGetsOneUpdaterChildBeforeItsBindingsRun) {
    Trace trace;
    TestContext<1>::trace = &trace;
    // Runs inside mapBindings, so the trace shows whether the updater child already exists at that
    // point.
    TestContext<1>::onMapBindings = [&](TestContext<1>& context) {
        const Transform* updater = context.GetContextView()->transform()->Find("Updater[Root]");
        trace.push_back(updater != nullptr ? "updater ready" : "no updater");
    };
    auto first = MakeContext<1>("Root");
    first->Start();
    // This context is not started, yet it has its updater as well: the child comes from creation.
    // The first context still has exactly one child after Start.
    auto second = MakeContext<2>("Root");

    EXPECT_EQ(trace, (Trace{"mapBindings 1", "updater ready"}));
    for (const auto& context : {std::static_pointer_cast<MVCContext>(first),
                                std::static_pointer_cast<MVCContext>(second)}) {
        ASSERT_EQ(context->GetContextView()->transform()->childCount(), 1);
        EXPECT_EQ(context->GetContextView()->transform()->GetChild(0)->name(), "Updater[Root]");
    }
}

TEST_F(MVCContextTest, GetComponentGivesNothingForUnboundTypesAndNamesTheDispatcher) {
    auto app = MakeContext<1>("AppRoot");
    EXPECT_EQ(app->GetComponent<IIAPModel>(), nullptr);
    EXPECT_EQ(app->GetComponent<IEventDispatcher>(ContextKeys::CONTEXT_DISPATCHER),
              app->dispatcher);
    EXPECT_NE(app->GetComponent<IEventDispatcher>(), app->dispatcher)
        << "the unnamed dispatcher is a new one per request";
    EXPECT_EQ(app->GetComponent<IContext>(ContextKeys::CONTEXT), app);
}

TEST_F(MVCContextTest, LaunchSendsTheStartEventThenTheStartSignal) {
    auto app = MakeContext<1>("AppRoot");
    Trace trace;
    // The dispatcher takes an int as its event key, so the enum value has to be cast.
    app->dispatcher->AddListener(static_cast<int>(ContextEvent::START),
                                 [&] { trace.push_back("START"); });
    app->CoreContextSignals->Start.AddListener([&] { trace.push_back("Start signal"); });
    app->Launch();
    EXPECT_EQ(trace, (Trace{"START", "Start signal"}));
}

TEST_F(MVCContextTest, RootCreatesStartsAndLaunchesItsContextWithHooksInOrder) {
    Trace trace;
    TestContext<1>::trace = &trace;
    SceneManager::RegisterScene("AppScene", [](Scene) { MakeRoot<1>("AppRoot"); });
    // The scene builder creates the root. The trace shows that bindings are mapped between the
    // create and start hooks, so a root can still prepare the context before they run.
    SceneManager::LoadScene("AppScene");
    Engine::Step(0.016f);
    EXPECT_EQ(trace,
              (Trace{"BeforeCreateContext 1", "AfterCreateBeforeStartContext 1", "mapBindings 1",
                     "AfterStartBeforeLaunchContext 1", "AfterLaunchContext 1"}));
}

TEST_F(MVCContextTest, ACloneOfARootMakesAContextOfItsOwn) {
    auto* root = MakeRoot<1>("LevelRoot");
    GameObject* clone = Object::Instantiate(root->gameObject());
    auto* cloneRoot = clone->GetComponent<TestRoot<1>>();
    ASSERT_NE(cloneRoot, nullptr);
    EXPECT_NE(ContextOf(*cloneRoot), ContextOf(*root));
    // The clone's context must use the clone as its view, not the object it was copied from. Its
    // updater is named after the clone too.
    EXPECT_EQ(ContextOf(*cloneRoot)->GetContextView(), clone);
    EXPECT_NE(clone->transform()->Find("Updater[LevelRoot(Clone)]"), nullptr);
}

TEST_F(MVCContextTest, DestroyingARootWithoutContextMakesNone) {
    GameObject* object = GameObject::Create("Dormant");
    // Deactivated before the root is added, so the root makes no context. Destroying it must not
    // create one either.
    object->SetActive(false);
    object->AddComponent<TestRoot<1>>();
    Object::Destroy(object);
    Engine::Step(0.016f);
    EXPECT_EQ(MVCContext::firstContext(), nullptr);
}

TEST_F(MVCContextTest, RemovedContextStopsItsCommandsWhileSharedSignalsWorkElsewhere) {
    auto* appRoot = MakeRoot<1>("AppRoot");
    auto* levelRoot = MakeRoot<2>("LevelRoot");
    auto app = ContextOf(*appRoot);
    auto level = ContextOf(*levelRoot);
    const auto signals =
        BindingExtension::BindCrossContextSingletonInstance<ShopSignals>(app->binder());
    app->commandBinder->Bind(signals->Buy).To<CountBuyCommand>();
    level->commandBinder->Bind(signals->Buy).To<CountBuyCommand>();
    signals->Buy.Dispatch();
    EXPECT_EQ(CountBuyCommand::runs, 2);

    // Destroying the root object removes its context once the frame has passed. The next dispatch
    // reaches one context instead of two, taking the count from 2 to 3.
    Object::Destroy(levelRoot->gameObject());
    Engine::Step(0.016f);
    EXPECT_TRUE(level->isRemoved());
    EXPECT_EQ(MVCContext::firstContext(), app);
    signals->Buy.Dispatch();
    EXPECT_EQ(CountBuyCommand::runs, 3);
    EXPECT_EQ(signals->Buy.ListenerCount(), 1u);
}

TEST_F(MVCContextTest, RemovingTheFirstContextRunsItsRemovalAndTheNextStartsAfresh) {
    auto* appRoot = MakeRoot<1>("AppRoot");
    // The test keeps this pointer, so the context object outlives its root. It is the removal, not
    // the end of the object, that clears firstContext.
    auto app = ContextOf(*appRoot);
    const auto signals =
        BindingExtension::BindCrossContextSingletonInstance<ShopSignals>(app->binder());
    BindingExtension::BindCrossContextSingleton<IIAPModel, IAPModel>(app->binder());
    app->commandBinder->Bind(signals->Buy).To<CountBuyCommand>();

    Object::Destroy(appRoot->gameObject());
    Engine::Step(0.016f);
    EXPECT_EQ(MVCContext::firstContext(), nullptr);
    signals->Buy.Dispatch();
    EXPECT_EQ(CountBuyCommand::runs, 0) << "the removed first context leaves the shared signals";

    auto* nextRoot = MakeRoot<2>("NextRoot");
    auto next = ContextOf(*nextRoot);
    EXPECT_EQ(MVCContext::firstContext(), next);
    // The old context is still alive, so the two binders can be compared. The new one starts
    // empty, which is why the model bound earlier is unknown to it.
    EXPECT_NE(next->crossContextBinder(), app->crossContextBinder());
    EXPECT_EQ(next->GetComponent<IIAPModel>(), nullptr);
}

// At exit the scene is never destroyed: quitting must break the links between each context,
// its binders and the shared objects, so that nothing is left once the roots let go.
TEST_F(MVCContextTest, QuittingTheApplicationLetsEveryContextGo) {
    auto* appRoot = MakeRoot<1>("AppRoot");
    auto* levelRoot = MakeRoot<2>("LevelRoot");
    Engine::Step(0.016f);
    // Weak pointers let the test watch the contexts without keeping them alive. The pointers
    // returned by ContextOf are temporaries that end with their statements.
    const std::weak_ptr<MVCContext> app = ContextOf(*appRoot);
    const std::weak_ptr<MVCContext> level = ContextOf(*levelRoot);
    BindingExtension::BindCrossContextSingleton<IIAPModel, IAPModel>(
        ContextOf(*levelRoot)->binder());
    const std::weak_ptr<IIAPModel> model = ContextOf(*levelRoot)->GetComponent<IIAPModel>();
    ASSERT_FALSE(model.expired());

    // Has to come before the roots let go, since it is what breaks the cycles. A cycle left in
    // place would keep a context or the model from expiring.
    Lifecycle::SendApplicationQuit();
    appRoot->LetGoOfContext();
    levelRoot->LetGoOfContext();
    EXPECT_TRUE(app.expired());
    EXPECT_TRUE(level.expired());
    EXPECT_TRUE(model.expired());
}

TEST_F(MVCContextTest, MediatingWithoutAMediationBinderIsAContextError) {
    // A derived class can clear the mediation binder and then call the mediation step itself,
    // which brings about the error on purpose.
    class BareContext : public MVCContext {
    public:
        void Mediate() {
            mediationBinder = nullptr;
            mediateViewCache();
        }
    };
    auto context = MVCContext::Create<BareContext>(GameObject::Create("Root"));
    try {
        context->Mediate();
        FAIL() << "expected a context error";
    } catch (const ContextException& e) {
        EXPECT_EQ(e.type, ContextExceptionType::NO_MEDIATION_BINDER);
        EXPECT_STREQ(e.what(), "MVCContext cannot mediate views without a mediationBinder");
    }
}

}  // namespace
}  // namespace sv::test
