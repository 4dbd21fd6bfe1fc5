#pragma once

#include <memory>
#include <unordered_map>

#include "framework/mediation/IMVCMediationBinder.h"
#include "platform/ioc/ContextKeys.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/InjectionBinder.h"

namespace sv {

// What a mediator the binder made looks like to it: the mediator contract (null for a type
// that does not implement it) and its injectable side (null when it takes no injection).
struct MediatorInstance {
    IMediator* mediator = nullptr;
    Injectable* injectable = nullptr;
    bool made = false;
};

// The mediation rules: bindings by the view's exact type, one mediator of each bound type per
// view, each mediator given the view (as its type or its abstraction) by injection for its
// own creation only. How mediators are made, found and told is left to the derived binder.
class AbstractMVCMediationBinder : public IMVCMediationBinder, public Injectable {
public:
    Inject<InjectionBinder> injectionBinder{this};
    Inject<Ref<GameObject>> contextView{this, ContextKeys::CONTEXT_VIEW};

    void Trigger(MediationEvent event, MVCView& view) override;
    void ActivateRoot(const Ref<GameObject>& root) override;
    std::shared_ptr<MediationBinding> GetBinding(TypeKey viewType) const override;
    void Unbind(TypeKey viewType) override;

protected:
    std::shared_ptr<MediationBinding> BindType(TypeKey viewType, TypeKey injectedType,
                                               MediationBinding::ViewValue viewValue) override;

    virtual void ApplyMediationToView(const MediationBinding& binding, MVCView& view,
                                      const MediatorType& mediatorType);
    virtual bool IsTrueMediator(const MediatorType& mediatorType) const {
        return mediatorType.isTrueMediator;
    }
    virtual void MapView(MVCView& view, const MediationBinding& binding);
    virtual void UnmapView(MVCView& view, const MediationBinding& binding);
    virtual void EnableView(MVCView& view, const MediationBinding& binding);
    virtual void DisableView(MVCView& view, const MediationBinding& binding);
    using MediatorCall = void (AbstractMVCMediationBinder::*)(MVCView&, const MediatorType&);
    virtual void TriggerInBindings(MVCView& view, const MediationBinding& binding,
                                   MediatorCall method);

    virtual MediatorInstance CreateMediator(MVCView& view, const MediatorType& mediatorType) = 0;
    virtual void DestroyMediator(MVCView& view, const MediatorType& mediatorType) = 0;
    virtual void EnableMediator(MVCView& view, const MediatorType& mediatorType) = 0;
    virtual void DisableMediator(MVCView& view, const MediatorType& mediatorType) = 0;
    virtual bool HasMediator(MVCView& view, const MediatorType& mediatorType) const = 0;
    [[noreturn]] virtual void ThrowNullMediatorError(TypeKey viewType,
                                                     const MediatorType& mediatorType) = 0;

private:
    std::unordered_map<TypeKey, std::shared_ptr<MediationBinding>> bindings_;
};

}  // namespace sv
