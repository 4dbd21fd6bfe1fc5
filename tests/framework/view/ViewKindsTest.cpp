/*
 * Exercises three kinds of view on a live engine: screen views that unpack a typed parameter, pool
 * views that receive the object pool through mediation, and animated views that play an opening
 * transition. The pool test first installs bindings on a test context, then makes a root and hangs
 * the views below it. The animated tests need no context: their fixture builds an inactive object,
 * lets the test configure the view, and then activates it. Results are read after stepping the
 * engine by hand, so timing depends on the frames each test asks for.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/pool/PoolView.h"
#include "framework/screen/PanelVO.h"
#include "framework/view/MVCAnimatedView.h"
#include "framework/view/MVCPoolView.h"
#include "framework/view/MVCScreenView.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/ioc/Mediator.h"
#include "tests/framework/context/ContextTestSupport.h"

namespace sv::test {
namespace {

struct RewardParam {
    int coins = 0;
};
class RewardScreen : public MVCScreenView<RewardParam> {};
class FooterScreen : public MVCScreenView<> {};

using ScreenViewTest = FrameworkTest;

TEST_F(ScreenViewTest, ScreensWaitForTheManagerAndReadTheirParameter) {
    auto* root = MakeRoot<1>("UIRoot");
    auto* footer = GameObject::Create("Footer", root->transform())->AddComponent<FooterScreen>();
    Engine::Step(0.016f);
    EXPECT_FALSE(footer->registeredWithContext());
    EXPECT_EQ(footer->Key(), "");

    auto* reward = GameObject::Create("Reward", root->transform())->AddComponent<RewardScreen>();
    auto vo = std::make_shared<PanelVO>();
    // The parameter travels inside the panel object: CastParams takes the 25 out of it and puts it
    // into the typed screenParam.
    vo->SetParams(RewardParam{25});
    reward->SetVo(vo);
    reward->CastParams();
    EXPECT_EQ(reward->screenParam.coins, 25);
    // A parameter of another type must not disturb the screen: the cast finds no RewardParam, so
    // screenParam keeps the 25 from the earlier cast.
    vo->SetParams(std::string("not a reward"));
    reward->CastParams();
    EXPECT_EQ(reward->screenParam.coins, 25);
    EXPECT_EQ(reward->GetGameObject(), reward->gameObject());
}

class BuildingManagerView : public MVCPoolView {};
class BuildingManagerMediator : public Mediator {};
class CrateView : public PoolView {};

using PoolViewTest = FrameworkTest;

TEST_F(PoolViewTest, PoolViewIsInjectedWithThePoolWhenMediated) {
    // The test compares just the address of this pool, so its methods do nothing and report null
    // or false.
    class NoPool : public IObjectPoolModel {
    public:
        void Pool(const std::string&, const GameObject*, int) override {}
        GameObject* Get(const std::string&, bool) override { return nullptr; }
        GameObject* Get(const std::string&, Transform*) override { return nullptr; }
        void Return(GameObject*) override {}
        void HideAll() override {}
        bool Has(const std::string&) const override { return false; }
    };
    ResetTestContext<1>();
    // Set before MakeRoot, so that the bindings are in place when the root's context maps them and
    // the views below it are mediated.
    TestContext<1>::onMapBindings = [](TestContext<1>& context) {
        context.binder().Bind<IObjectPoolModel>().To<NoPool>().ToSingleton();
        context.mediationBinder->Bind<BuildingManagerView>().To<BuildingManagerMediator>();
        context.mediationBinder->Bind<CrateView>().To<BuildingManagerMediator>();
    };
    auto* root = MakeRoot<1>("LevelRoot");
    auto* view =
        GameObject::Create("Buildings", root->transform())->AddComponent<BuildingManagerView>();
    auto* crates = GameObject::Create("Crates", root->transform())->AddComponent<CrateView>();
    const auto pool = ContextOf(*root)->GetComponent<IObjectPoolModel>();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(view->Pool.get(), pool);
    EXPECT_EQ(crates->pool.get(), pool);
    ResetTestContext<1>();
}

class AnimatedViewTest : public FrameworkTest {
protected:
    // Components are added while the object is inactive, so setup can choose the TransitionType
    // before activation starts the view. Setting it after Make returns would be too late for the
    // opening transition.
    template <class F>
    MVCAnimatedView* Make(F&& setup) {
        GameObject* object = GameObject::Create("Popup");
        object->SetActive(false);
        object->AddComponent<CanvasGroup>();
        GameObject::Create("Panel", object->transform());
        auto* view = object->AddComponent<MVCAnimatedView>();
        view->SetAutoRegisterWithContext(false);
        setup(*view);
        object->SetActive(true);
        return view;
    }
};

TEST_F(AnimatedViewTest, DissolveFadesInOnRealTimeEvenWhilePaused) {
    auto* view = Make([](MVCAnimatedView&) {});
    CanvasGroup* group = view->GetComponent<CanvasGroup>();
    // With the time scale at zero, scaled time stands still, so the rise in alpha below can come
    // just from unscaled time. Alpha is 0 at first, strictly between 0 and 1 after 10 frames, and
    // 1 after 30 in all.
    Time::SetTimeScale(0.0f);
    Engine::Step(0.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    Engine::StepFrames(10, 40.0f);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 1.0f);
    Engine::StepFrames(20, 40.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    Time::SetTimeScale(1.0f);
}

TEST_F(AnimatedViewTest, ScaleGrowsTheFirstChildAndDestroyKillsTheTween) {
    auto* view = Make([](MVCAnimatedView& v) { v.TransitionType = ScreenTransitionType::Scale; });
    Transform* panel = view->transform()->GetChild(0);
    // Read before any step: activation alone has already put the child at its starting scale of
    // 0.7, while the view's own transform stays at 1.
    EXPECT_FLOAT_EQ(panel->localScale().x, 0.7f);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 1.0f);
    Engine::StepFrames(5, 40.0f);
    const float midway = panel->localScale().x;
    EXPECT_GT(midway, 0.7f);
    // The handle is copied out while the view still exists, so the tween can be queried after its
    // owner is destroyed.
    const Tween tween = view->openTween();
    Object::Destroy(view->gameObject());
    Engine::Step(0.016f);
    EXPECT_FALSE(tween.IsActive());
    // Inactive yet not complete tells a killed tween from one that ran to its end.
    EXPECT_FALSE(tween.IsComplete());
}

TEST_F(AnimatedViewTest, NoTransitionLeavesEverythingAsAuthored) {
    auto* view = Make([](MVCAnimatedView& v) { v.TransitionType = ScreenTransitionType::None; });
    EXPECT_FALSE(view->openTween());
    EXPECT_FLOAT_EQ(view->GetComponent<CanvasGroup>()->alpha(), 1.0f);
}

}  // namespace
}  // namespace sv::test
