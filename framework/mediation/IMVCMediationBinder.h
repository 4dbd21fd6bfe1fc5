#pragma once

#include <memory>

#include "framework/mediation/MediationBinding.h"
#include "framework/mediation/MediationEvent.h"
#include "platform/engine/Ref.h"

namespace sv {

class GameObject;
class MVCView;

// Maps view types to mediator types and drives each view's mediators through its life.
class IMVCMediationBinder {
public:
    virtual ~IMVCMediationBinder() = default;

    virtual void Trigger(MediationEvent event, MVCView& view) = 0;
    // After a context's bindings: the root object's root behaviour receives injection.
    virtual void ActivateRoot(const Ref<GameObject>& root) = 0;
    // The binding of a view's exact type, or null.
    virtual std::shared_ptr<MediationBinding> GetBinding(TypeKey viewType) const = 0;
    virtual void Unbind(TypeKey viewType) = 0;

    // Binding a view type again adds to its existing binding.
    template <class TView>
    MediationBindingBuilder<TView> Bind() {
        return MediationBindingBuilder<TView>(
            BindType(TypeKey(typeid(TView)), KeyOf<TView*>(),
                     [](MVCView& view) { return std::any(&dynamic_cast<TView&>(view)); }));
    }
    template <class TView>
    MediationBindingBuilder<TView> BindView() {
        return Bind<TView>();
    }
    template <class TView>
    std::shared_ptr<MediationBinding> GetBinding() const {
        return GetBinding(TypeKey(typeid(TView)));
    }

protected:
    virtual std::shared_ptr<MediationBinding> BindType(TypeKey viewType, TypeKey injectedType,
                                                       MediationBinding::ViewValue viewValue) = 0;
};

}  // namespace sv
