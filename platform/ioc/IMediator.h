#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace sv {

// What the mediation binder drives on every mediator of a view, in this order over its life:
// PreRegister, injection, OnRegister, then any number of OnEnabled / OnDisabled, then OnRemove.
// A mediator whose injection failed never registered, and is never removed either.
class IMediator {
public:
    IMediator() = default;
    // A copy (a cloned view's) has not been registered yet, whatever its original has.
    IMediator(const IMediator& /*other*/) {}
    IMediator& operator=(const IMediator& /*other*/) { return *this; }
    virtual ~IMediator() = default;

    // Kept by the mediation binder: true from OnRegister until OnRemove.
    bool isMediationRegistered() const { return mediationRegistered_; }
    void SetMediationRegistered(bool registered) { mediationRegistered_ = registered; }

    // The root scene object of the mediator's context.
    virtual Ref<GameObject> contextView() const = 0;
    virtual void SetContextView(Ref<GameObject> view) = 0;

    virtual void PreRegister() = 0;
    virtual void OnRegister() = 0;
    virtual void OnRemove() = 0;
    virtual void OnEnabled() = 0;
    virtual void OnDisabled() = 0;

private:
    bool mediationRegistered_ = false;
};

}  // namespace sv
