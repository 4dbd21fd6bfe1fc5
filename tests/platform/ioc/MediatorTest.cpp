/*
 * Fills Inject members through an InjectionBinder and checks what they hold, for a mediator on a
 * scene object, for a plain holder, and for a component and its clone. In each test the bindings
 * are made first, then Inject is called on the target, and only then are the members read.
 * Engine::Reset at both ends keeps the scene objects of one test from reaching the next, and the
 * bindings are dropped before the last reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ioc/ContextKeys.h"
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

    // Reads the injected title, so registeredWith shows that injection had already happened by
    // then.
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
    // The order matters: OnRegister dereferences title, so Inject has to run before it.
    contract.PreRegister();
    binder.Inject(*mediator);
    contract.OnRegister();

    EXPECT_EQ(mediator->view.get(), view);
    EXPECT_EQ(mediator->registeredWith, "score");
    // Taken while root is alive and read again after the destruction, to show that a handle
    // already held turns false once the step has run.
    const Ref<GameObject> contextView = contract.contextView();
    EXPECT_EQ(contextView.get(), root);

    Object::Destroy(root);
    Engine::Step(0.016f);
    EXPECT_FALSE(contextView);
    binder.UnbindAll();
    Engine::Reset();
}

TEST(Mediator, SceneObjectsReachPointerAndHandleMembersAlike) {
    Engine::Reset();
    // Both members ask for the same name in different forms, but each pass binds one form, so one
    // member has to be served from the other form's binding.
    struct Holder : Injectable {
        Inject<Ref<GameObject>> handle{this, ContextKeys::CONTEXT_VIEW};
        Inject<GameObject*> pointer{this, ContextKeys::CONTEXT_VIEW};
    };
    GameObject* root = GameObject::Create("root");
    for (const bool boundAsHandle : {false, true}) {
        SCOPED_TRACE(boundAsHandle ? "bound as handle" : "bound as pointer");
        InjectionBinder binder;
        if (boundAsHandle) {
            binder.Bind<Ref<GameObject>>().ToName(ContextKeys::CONTEXT_VIEW).ToValue(root);
        } else {
            binder.Bind<GameObject*>().ToName(ContextKeys::CONTEXT_VIEW).ToValue(root);
        }
        Holder holder;
        binder.Inject(holder);
        EXPECT_EQ(holder.handle.get().get(), root);
        EXPECT_EQ(holder.pointer.get(), root);
        EXPECT_EQ(holder.handle->name(), "root");
        binder.UnbindAll();
    }
    Engine::Reset();
}

struct LabelView : Behaviour, Injectable {
    Inject<std::string> label{this};
};

TEST(Mediator, ClonedComponentHasItsOwnEmptyMembers) {
    Engine::Reset();
    GameObject* original = GameObject::Create("label");
    LabelView* source = original->AddComponent<LabelView>();
    InjectionBinder binder;
    binder.Bind<std::string>().ToValue("first");
    binder.Inject(*source);

    GameObject* clone = Object::Instantiate(original);
    LabelView* copy = clone->GetComponent<LabelView>();
    ASSERT_NE(copy, nullptr);
    // The source already holds "first" here; a clone that took over its members would show that
    // text.
    EXPECT_TRUE(copy->label.get().empty());

    binder.Unbind<std::string>();
    binder.Bind<std::string>().ToValue("second");
    // Only the copy is injected again. If its member were still tied to the source, "second" would
    // land there and the source would lose "first".
    binder.Inject(*copy);
    EXPECT_EQ(*copy->label, "second");
    EXPECT_EQ(*source->label, "first");
    binder.UnbindAll();
    Engine::Reset();
}

}  // namespace
}  // namespace sv
