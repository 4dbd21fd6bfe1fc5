#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/ioc/IMediator.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// Base of the game's mediators: a behaviour on the view's object that receives injection and
// listens to signals for its view. Every hook is empty; mediators subscribe in OnRegister and
// unsubscribe in OnRemove.
class Mediator : public Behaviour, public Injectable, public IMediator {
public:
    Ref<GameObject> contextView() const override { return contextView_; }
    void SetContextView(Ref<GameObject> view) override { contextView_ = std::move(view); }

    void PreRegister() override {}
    void OnRegister() override {}
    void OnRemove() override {}
    void OnEnabled() override {}
    void OnDisabled() override {}

private:
    Ref<GameObject> contextView_;
};

}  // namespace sv
