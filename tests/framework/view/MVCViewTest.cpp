/*
 * Builds small hierarchies of a context root and views, then checks how views find their context
 * and get, toggle and lose mediators. Waking a view leads to a search up its parents and a trigger
 * on the mediation binder, which creates, injects and registers what the current binding names.
 * Views, mediators and the test context write to one trace, whose order most tests compare. Since
 * the bindings are read while a root's context is being made, a test has to set them before it
 * creates the root.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/mediation/MVCMediationBinder.h"
#include "framework/view/MVCView.h"
#include "platform/ioc/Mediator.h"
#include "tests/framework/context/ContextTestSupport.h"

namespace sv::test {
namespace {

// Global because the framework creates the views and mediators, so a test cannot hand them a
// trace. While it is null, notes are dropped.
Trace* gTrace = nullptr;
void Note(const std::string& line) {
    if (gTrace != nullptr) {
        gTrace->push_back(line);
    }
}

class IShopView {
public:
    virtual ~IShopView() = default;
    virtual std::string Title() const = 0;
};

class ShopView : public MVCView, public IShopView {
public:
    std::string Title() const override { return "shop:" + name(); }
};
class WakingShopView : public ShopView {
public:
    void Awake() override {
        // Noted before the base call, since that call may itself create the context and register
        // mediators, which write their own lines.
        Note("wake view");
        ShopView::Awake();
    }
};
class UnboundView : public MVCView {};
class SelfMediatedView : public MVCView {};

// Writes each hook with the view it was given.
template <int N>
class ShopMediator : public Mediator {
public:
    Inject<ShopView*> view{this};
    // Uses only the tag, while the register hook below also reads the view and so needs the
    // injection done by then.
    void PreRegister() override { Note("pre " + Tag()); }
    void OnRegister() override { Note("register " + Tag() + " " + view->name()); }
    void OnRemove() override { Note("remove " + Tag()); }
    void OnEnabled() override { Note("enabled " + Tag()); }
    void OnDisabled() override { Note("disabled " + Tag()); }

private:
    static std::string Tag() { return "m" + std::to_string(N); }
};

class AbstractShopMediator : public Mediator {
public:
    // Asks for the interface and not the view class, so it can be filled only when the binding
    // names that interface as its abstraction.
    Inject<IShopView*> view{this};
    Inject<Ref<GameObject>> root{this, ContextKeys::CONTEXT_VIEW};
    void OnRegister() override { Note(view->Title() + " in " + root.get()->name()); }
};

class ShopLite : public MediatorLite {
public:
    Inject<ShopView*> view{this};
    void OnRegister() override {
        MediatorLite::OnRegister();
        Note("lite register");
    }
    void OnRemove() override {
        MediatorLite::OnRemove();
        Note("lite remove");
    }
};

// Deliberately no mediator of either kind, to provoke the binder's error.
class NotAMediator {};

class MVCViewTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        gTrace = &trace;
        ResetTestContext<1>();
        TestContext<1>::trace = &trace;
        // Looks at bind when the context maps its bindings, not now, so a test may still replace
        // it after SetUp.
        TestContext<1>::onMapBindings = [this](TestContext<1>& context) {
            if (bind) {
                bind(*context.mediationBinder);
            }
        };
    }
    void TearDown() override {
        // The base teardown comes first, while the trace is still set, so hooks that fire during
        // it have somewhere valid to write.
        FrameworkTest::TearDown();
        gTrace = nullptr;
        ResetTestContext<1>();
    }

    // The root's context, made now.
    std::shared_ptr<TestContext<1>> Context(TestRoot<1>& root) { return ContextOf(root); }

    Trace trace;
    std::function<void(IMVCMediationBinder&)> bind = [](IMVCMediationBinder& binder) {
        binder.Bind<ShopView>().To<ShopMediator<1>>();
    };
};

TEST_F(MVCViewTest, ViewsOfALoadedSceneGetTheirMediatorsWhicheverWakesFirst) {
    bind = [](IMVCMediationBinder& binder) {
        // The mediator injects a ShopView pointer, so the more derived view has to be offered
        // under that type.
        binder.Bind<WakingShopView>().To<ShopMediator<1>>().ToAbstraction<ShopView>();
    };
    SceneManager::RegisterScene("RootFirst", [](Scene) {
        auto* root = MakeRoot<1>("Root");
        GameObject::Create("Shop", root->transform())->AddComponent<WakingShopView>();
    });
    // Same hierarchy as above, but the root component is added after the view, so the view wakes
    // before any context exists.
    SceneManager::RegisterScene("ViewFirst", [](Scene) {
        GameObject* root = GameObject::Create("Root");
        GameObject::Create("Shop", root->transform())->AddComponent<WakingShopView>();
        root->AddComponent<TestRoot<1>>();
    });
    const Trace made = {"BeforeCreateContext 1", "AfterCreateBeforeStartContext 1", "mapBindings 1",
                        "AfterStartBeforeLaunchContext 1"};
    const Trace mediated = {"pre m1", "register m1 Shop", "enabled m1"};
    auto concat = [](std::initializer_list<Trace> parts) {
        Trace all;
        for (const Trace& part : parts) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    };
    const struct {
        const char* scene;
        Trace expected;
    } cases[] = {
        {"RootFirst", concat({made, {"wake view"}, mediated, {"AfterLaunchContext 1"}})},
        // The view's search makes the root's context through its accessor.
        {"ViewFirst", concat({{"wake view"}, made, mediated, {"AfterLaunchContext 1"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        trace.clear();
        // Loading is additive, so the first scene stays; clearing the trace beforehand keeps its
        // earlier lines out of this comparison.
        SceneManager::LoadScene(c.scene, LoadSceneMode::Additive);
        Engine::Step(0.016f);
        EXPECT_EQ(trace, c.expected);
    }
}

TEST_F(MVCViewTest, DisableEnableAndDestroyReachEveryMediatorOnceInBindingOrder) {
    bind = [](IMVCMediationBinder& binder) {
        binder.Bind<ShopView>().To<ShopMediator<1>>().To<ShopMediator<2>>();
    };
    auto* root = MakeRoot<1>("Root");
    GameObject* shop = GameObject::Create("Shop", root->transform());
    shop->AddComponent<ShopView>();
    // Each mediator goes through both register hooks before the next one is made, and the enable
    // calls follow once both are registered.
    EXPECT_EQ(trace,
              (Trace{"BeforeCreateContext 1", "AfterCreateBeforeStartContext 1", "mapBindings 1",
                     "AfterStartBeforeLaunchContext 1", "pre m1", "register m1 Shop", "pre m2",
                     "register m2 Shop", "enabled m1", "enabled m2"}));

    Engine::Step(0.016f);  // the root launches
    trace.clear();
    shop->SetActive(false);
    shop->SetActive(true);
    Object::Destroy(root->gameObject());  // the root goes first, the view's mediators still hear it
    Engine::Step(0.016f);
    // The first four lines come from the toggle and the last four from the destruction, where both
    // mediators are disabled before either is removed.
    EXPECT_EQ(trace, (Trace{"disabled m1", "disabled m2", "enabled m1", "enabled m2", "disabled m1",
                            "disabled m2", "remove m1", "remove m2"}));
}

TEST_F(MVCViewTest, ViewsOutOfReachOfARootStayUnregisteredWithTheFixedLine) {
    auto* root = MakeRoot<1>("Root");
    // Sits on the root object itself. The search starts at the parent, so it fails even though the
    // context is on the same object.
    auto* own = root->gameObject()->AddComponent<ShopView>();
    Transform* parent = root->transform();
    for (int depth = 1; depth <= 100; ++depth) {
        parent = GameObject::Create("Level" + std::to_string(depth), parent)->transform();
    }
    LogCapture capture;
    // Its parent is Level100, which puts it 101 steps below the root, one more than the search
    // climbs. The next view hangs from Level99, exactly 100 steps down, and is still found.
    auto* deepest = GameObject::Create("Deepest", parent)->AddComponent<ShopView>();
    auto* hundred = GameObject::Create("Hundredth", parent->parent())->AddComponent<ShopView>();
    Engine::Step(0.016f);

    EXPECT_FALSE(own->registeredWithContext());
    EXPECT_FALSE(deepest->registeredWithContext());
    EXPECT_TRUE(hundred->registeredWithContext());
    EXPECT_EQ(capture->Count("Context cannot be found by Deepest"), 2u) << "wake and final try";
    // The capture opened after this view woke, so the line found here comes from its later try
    // during the step.
    EXPECT_TRUE(capture->Contains(LogType::Error, "Context cannot be found by Root"));
}

TEST_F(MVCViewTest, UnboundViewLogsAndGetsNoMediator) {
    auto* root = MakeRoot<1>("Root");
    LogCapture capture;
    GameObject* object = GameObject::Create("Loose", root->transform());
    object->AddComponent<UnboundView>();
    // A missing binding is only logged, with the object's name and its type; nothing is thrown out
    // of AddComponent.
    EXPECT_TRUE(
        capture->Contains(LogType::Error,
                          "Hello there, you are trying to bind Loose (sv::test::(anonymous "
                          "namespace)::UnboundView) without a mediation. This is not allowed."));
    EXPECT_EQ(object->GetComponent<Mediator>(), nullptr);
}

TEST_F(MVCViewTest, MediatorBoundToItsOwnViewTypeOrToNoMediatorKindThrows) {
    bind = [](IMVCMediationBinder& binder) {
        binder.Bind<SelfMediatedView>().To<SelfMediatedView>();
        binder.Bind<UnboundView>().To<NotAMediator>();
    };
    auto* root = MakeRoot<1>("Root");
    auto context = Context(*root);
    auto* looped =
        GameObject::Create("Looped", root->transform())->AddComponent<SelfMediatedView>();
    auto* odd = GameObject::Create("Odd", root->transform())->AddComponent<UnboundView>();
    try {
        // Triggered directly so that the exception reaches this catch. If nothing is thrown, FAIL
        // ends the test at the next line.
        context->mediationBinder->Trigger(MediationEvent::AWAKE, *looped);
        FAIL();
    } catch (const MediationException& e) {
        EXPECT_EQ(e.type, MediationExceptionType::MEDIATOR_VIEW_STACK_OVERFLOW);
        EXPECT_EQ(std::string(e.what()),
                  "sv::test::(anonymous namespace)::SelfMediatedViewmapped to itself. The "
                  "result would be a stack overflow.");
    }
    try {
        context->mediationBinder->Trigger(MediationEvent::AWAKE, *odd);
        FAIL();
    } catch (const MediationException& e) {
        // The target type is checked only when a mediator has to be made; binding it raised
        // nothing.
        EXPECT_EQ(e.type, MediationExceptionType::NULL_MEDIATOR);
        EXPECT_NE(std::string(e.what()).find("NotAMediator is not a scene behaviour"),
                  std::string::npos);
    }
}

TEST_F(MVCViewTest, MediatorGetsTheViewByAbstractionAndNothingStaysBound) {
    bind = [](IMVCMediationBinder& binder) {
        binder.Bind<ShopView>().To<AbstractShopMediator>().ToAbstraction<IShopView>();
    };
    auto* root = MakeRoot<1>("Root");
    GameObject::Create("Store", root->transform())->AddComponent<ShopView>();
    // Both halves depend on injection: the title is read through the interface, the root's name
    // through the context view key.
    EXPECT_EQ(trace.back(), "shop:Store in Root");
    auto context = Context(*root);
    // The view is bound just while its mediator is injected. A binding left behind would hand this
    // view to later, unrelated injections.
    EXPECT_EQ(context->binder().GetBinding<IShopView>(), nullptr);
    EXPECT_EQ(context->binder().GetBinding<ShopView>(), nullptr);
}

TEST_F(MVCViewTest, RegisteringTwiceMakesNoSecondMediator) {
    auto* root = MakeRoot<1>("Root");
    auto* view = GameObject::Create("Shop", root->transform())->AddComponent<ShopView>();
    LogCapture capture;
    // Tries both ways in, first through the view and then through the binder, and neither may add
    // a second mediator.
    view->Initialize();
    Context(*root)->mediationBinder->Trigger(MediationEvent::AWAKE, *view);
    EXPECT_EQ(view->GetComponents<Mediator>().size(), 1u);
    EXPECT_TRUE(capture->Contains(
        "You are trying to register a view that has already been registered with context!"));

    // Takes the mediator away at once, with no frame in between, and clears the registered flag,
    // so the Initialize below can make a new one.
    view->RemoveRegistration();
    EXPECT_FALSE(view->registeredWithContext());
    EXPECT_EQ(view->GetComponent<Mediator>(), nullptr);
    view->Initialize();
    EXPECT_EQ(view->GetComponents<Mediator>().size(), 1u);
}

// A mediator whose injection failed never registered: its view going takes it without an
// OnRemove, which would reach through its empty members.
class NothingBindsThis {};
// The base is a parameter so that the same failing injection can be tried on a scene behaviour and
// on a lite mediator.
template <class Base>
class NeedyMediator : public Base {
public:
    Inject<NothingBindsThis> missing{this};
    void OnRegister() override { Note("register needy"); }
    void OnRemove() override { Note("remove needy"); }
};

TEST_F(MVCViewTest, AMediatorWhoseInjectionFailedIsNeverRemoved) {
    const std::vector<std::pair<const char*, std::function<void(IMVCMediationBinder&)>>> kinds{
        {"behaviour",
         [](IMVCMediationBinder& binder) {
             binder.Bind<ShopView>().To<NeedyMediator<Mediator>>();
         }},
        {"lite",
         [](IMVCMediationBinder& binder) {
             binder.Bind<ShopView>().To<NeedyMediator<MediatorLite>>();
         }},
    };
    for (const auto& [kind, binding] : kinds) {
        SCOPED_TRACE(kind);
        // Must come before the root is made, because the context maps its bindings then.
        bind = binding;
        auto* root = MakeRoot<1>("Root");
        // Lets the root launch first, so that its own lines are in the trace before the clear and
        // not after it.
        Engine::Step(0.016f);
        LogCapture capture;
        trace.clear();
        GameObject* shop = GameObject::Create("Shop", root->transform());
        try {
            shop->AddComponent<ShopView>();
        } catch (const std::exception&) {
            // the failed injection, whether the engine logs it or hands it on
        }
        // The shop is a child of the root and goes with it. An empty trace then means that neither
        // hook of the needy mediator ran.
        Object::Destroy(root->gameObject());
        Engine::Step(0.016f);
        EXPECT_EQ(trace, Trace{});
    }
}

TEST_F(MVCViewTest, LiteMediatorLeavesOnDisableAndReturnsOnEnable) {
    bind = [](IMVCMediationBinder& binder) { binder.Bind<ShopView>().To<ShopLite>(); };
    auto* root = MakeRoot<1>("Root");
    Engine::Step(0.016f);
    trace.clear();
    GameObject* shop = GameObject::Create("Shop", root->transform());
    shop->AddComponent<ShopView>();
    shop->SetActive(false);
    shop->SetActive(true);
    // The count is available on the concrete binder only, and holding it shared keeps it usable
    // after the shop is gone.
    auto binder = std::dynamic_pointer_cast<MVCMediationBinder>(Context(*root)->mediationBinder);
    // Switching off and on again leaves one entry for the view, not two.
    EXPECT_EQ(binder->liteMediatorViewCount(), 1u);
    Object::Destroy(shop);
    Engine::Step(0.016f);
    // Destroying disables first (the lite mediator leaves), then removes it for good.
    EXPECT_EQ(trace, (Trace{"lite register", "lite remove", "lite register", "lite remove",
                            "lite remove"}));
    // The trace above ends in two removes with no register between them, so a lite mediator's
    // OnRemove must tolerate being called again.
    EXPECT_EQ(binder->liteMediatorViewCount(), 0u);
}

TEST_F(MVCViewTest, RootReceivesInjectionAfterBindingsAndAMissingRootIsLogged) {
    class InjectedRoot : public MVCContextRoot<TestContext<1>> {
    public:
        Inject<IUpdateProvider> updateProvider{this};
    };
    auto* root = GameObject::Create("Root")->AddComponent<InjectedRoot>();
    // The injected provider is the very instance the context holds, which also shows that the
    // bindings existed when the root was injected.
    EXPECT_EQ(root->updateProvider.get(), root->currentContext()->updateProvider);

    LogCapture capture;
    // A null root is answered with a logged error and no exception, so the call returns normally.
    root->currentContext()->mediationBinder->ActivateRoot(nullptr);
    EXPECT_TRUE(capture->Contains(
        LogType::Error, "Context Root either invalid or given null.Context Root cannot be null!"));
}

}  // namespace
}  // namespace sv::test
