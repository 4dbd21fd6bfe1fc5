#pragma once

#include "platform/ioc/IMediator.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// A mediator that is a plain object rather than a behaviour on the view's object. It sees
// OnRemove when its view is disabled and OnRegister again when the view is enabled.
class MediatorLite : public Injectable, public IMediator {
public:
    Ref<GameObject> contextView() const override { return contextView_; }
    void SetContextView(Ref<GameObject> view) override { contextView_ = std::move(view); }

    void PreRegister() override {}
    void OnRegister() override;
    void OnRemove() override;
    void OnEnabled() override;
    void OnDisabled() override;

    bool isRegistered() const { return isRegistered_; }
    bool isInited() const { return isInited_; }

private:
    Ref<GameObject> contextView_;
    bool isRegistered_ = false;
    bool isInited_ = false;
};

}  // namespace sv
