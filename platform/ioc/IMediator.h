#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace sv {

// What the mediation binder drives on every mediator of a view, in this order over its life:
// PreRegister, injection, OnRegister, then any number of OnEnabled / OnDisabled, then OnRemove.
class IMediator {
public:
    virtual ~IMediator() = default;

    // The root scene object of the mediator's context.
    virtual Ref<GameObject> contextView() const = 0;
    virtual void SetContextView(Ref<GameObject> view) = 0;

    virtual void PreRegister() = 0;
    virtual void OnRegister() = 0;
    virtual void OnRemove() = 0;
    virtual void OnEnabled() = 0;
    virtual void OnDisabled() = 0;
};

}  // namespace sv
