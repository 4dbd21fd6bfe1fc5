#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/ioc/Mediator.h"

namespace sv {
namespace {

struct ScoreView : Behaviour {};

class ScoreMediator : public Mediator {
public:
    Inject<ScoreView*> view{this};
    Inject<std::string> title{this};
    std::string registeredWith;

    void OnRegister() override { registeredWith = *title; }
};

TEST(Mediator, ComponentMediatorIsInjectedLikeAnyOtherObject) {
    Engine::Reset();
    GameObject* root = GameObject::Create("root");
    GameObject* object = GameObject::Create("view", root->transform());
    ScoreView* view = object->AddComponent<ScoreView>();
    auto* mediator = object->AddComponent<ScoreMediator>();

    InjectionBinder binder;
    binder.Bind<std::string>().ToValue("score");
    binder.Bind<ScoreView*>().ToValue(view).ToInject(false);
    IMediator& contract = *mediator;
    contract.SetContextView(root);
    contract.PreRegister();
    binder.Inject(*mediator);
    contract.OnRegister();

    EXPECT_EQ(mediator->view.get(), view);
    EXPECT_EQ(mediator->registeredWith, "score");
    const Ref<GameObject> contextView = contract.contextView();
    EXPECT_EQ(contextView.get(), root);

    Object::Destroy(root);
    Engine::Step(0.016f);
    EXPECT_FALSE(contextView);
    binder.UnbindAll();
    Engine::Reset();
}

}  // namespace
}  // namespace sv
