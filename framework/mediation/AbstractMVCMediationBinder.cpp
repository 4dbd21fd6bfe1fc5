/*
 * Reacts to view lifecycle events by looking up the binding for the view's runtime type and
 * running each mediator type listed there, in binding order. AWAKE makes, injects and registers
 * mediators here; the other three events go through one shared loop into hooks that the derived
 * binder implements. Bindings must exist before a view's event arrives, since an unbound view is
 * only logged. ActivateRoot is separate from this path and injects the root object's behaviour.
 */
#include "framework/mediation/AbstractMVCMediationBinder.h"

#include "framework/context/IMVCRoot.h"
#include "framework/view/MVCView.h"
#include "platform/engine/Debug.h"
#include "platform/ioc/ArgumentScope.h"
#include "platform/ioc/IocException.h"

namespace sv {

namespace {

std::string ViewText(const MVCView& view) {
    return view.name() + " (" + TypeName(typeid(view)) + ")";
}

}  // namespace

std::shared_ptr<MediationBinding> AbstractMVCMediationBinder::BindType(
    TypeKey viewType, TypeKey injectedType, MediationBinding::ViewValue viewValue) {
    // operator[] leaves a null slot for a new type, filled just below. For a type already bound,
    // the passed injectedType and viewValue are ignored, so an abstraction set earlier survives a
    // second Bind.
    auto& binding = bindings_[viewType];
    if (!binding) {
        binding = std::make_shared<MediationBinding>(viewType, injectedType, std::move(viewValue));
    }
    return binding;
}

std::shared_ptr<MediationBinding> AbstractMVCMediationBinder::GetBinding(TypeKey viewType) const {
    const auto it = bindings_.find(viewType);
    return it == bindings_.end() ? nullptr : it->second;
}

void AbstractMVCMediationBinder::Unbind(TypeKey viewType) {
    bindings_.erase(viewType);
}

void AbstractMVCMediationBinder::Trigger(MediationEvent event, MVCView& view) {
    // typeid on the reference gives the dynamic type, so a binding for a base view class does not
    // match a derived view. The local shared_ptr keeps the binding alive even if a mediator
    // unbinds the type during the event.
    const auto binding = GetBinding(TypeKey(typeid(view)));
    if (!binding) {
        Debug::LogError("Hello there, you are trying to bind " + ViewText(view) +
                        " without a mediation. This is not allowed.");
        return;
    }
    switch (event) {
        case MediationEvent::AWAKE:
            MapView(view, *binding);
            break;
        case MediationEvent::DESTROYED:
            UnmapView(view, *binding);
            break;
        case MediationEvent::ENABLED:
            EnableView(view, *binding);
            break;
        case MediationEvent::DISABLED:
            DisableView(view, *binding);
            break;
    }
}

void AbstractMVCMediationBinder::MapView(MVCView& view, const MediationBinding& binding) {
    const TypeKey viewType(typeid(view));
    for (const MediatorType& mediatorType : binding.mediators()) {
        if (mediatorType.type == viewType) {
            throw MediationException(
                TypeName(viewType) + "mapped to itself. The result would be a stack overflow.",
                MediationExceptionType::MEDIATOR_VIEW_STACK_OVERFLOW);
        }
        ApplyMediationToView(binding, view, mediatorType);
    }
}

void AbstractMVCMediationBinder::ApplyMediationToView(const MediationBinding& binding,
                                                      MVCView& view,
                                                      const MediatorType& mediatorType) {
    const bool isTrueMediator = IsTrueMediator(mediatorType);
    // A repeated AWAKE therefore neither makes nor registers a second mediator. Types that don't
    // implement IMediator skip this check.
    if (isTrueMediator && HasMediator(view, mediatorType)) {
        return;
    }
    const MediatorInstance made = CreateMediator(view, mediatorType);
    if (!made.made) {
        ThrowNullMediatorError(TypeKey(typeid(view)), mediatorType);
    }
    // Runs before injection, so PreRegister cannot rely on injected fields.
    if (isTrueMediator && made.mediator != nullptr) {
        made.mediator->PreRegister();
    }
    // The view is reachable by its key type while this mediator (and the view) are filled,
    // and from nowhere else: nothing stays bound afterwards.
    const std::any viewValue = binding.InjectedView(view);
    ArgumentScope scope;
    scope.Bind(binding.injectedType(), viewValue);
    if (made.mediator != nullptr) {
        made.mediator->SetContextView(contextView.get());
    }
    if (made.injectable != nullptr) {
        injectionBinder->Inject(*made.injectable, &scope);
    }
    // This sits in the per-mediator path: a view with two newly made mediators is injected twice,
    // and one with an empty mediator list is not injected here.
    if (view.isInjectable()) {
        injectionBinder->Inject(view, &scope);
    }
    // Registration comes last so OnRegister can use the injected view. If injection throws, the
    // mediator is never marked registered.
    if (isTrueMediator && made.mediator != nullptr) {
        made.mediator->SetMediationRegistered(true);
        made.mediator->OnRegister();
    }
}

void AbstractMVCMediationBinder::UnmapView(MVCView& view, const MediationBinding& binding) {
    TriggerInBindings(view, binding, &AbstractMVCMediationBinder::DestroyMediator);
}

void AbstractMVCMediationBinder::EnableView(MVCView& view, const MediationBinding& binding) {
    TriggerInBindings(view, binding, &AbstractMVCMediationBinder::EnableMediator);
}

void AbstractMVCMediationBinder::DisableView(MVCView& view, const MediationBinding& binding) {
    TriggerInBindings(view, binding, &AbstractMVCMediationBinder::DisableMediator);
}

void AbstractMVCMediationBinder::TriggerInBindings(MVCView& view, const MediationBinding& binding,
                                                   MediatorCall method) {
    // The member pointer names a virtual function, so the call lands in the derived binder's
    // override.
    for (const MediatorType& mediatorType : binding.mediators()) {
        (this->*method)(view, mediatorType);
    }
}

void AbstractMVCMediationBinder::ActivateRoot(const Ref<GameObject>& root) {
    if (!root) {
        Debug::LogError("Context Root either invalid or given null.Context Root cannot be null!");
        return;
    }
    // dynamic_cast turns a null component into null, so a root without an injectable IMVCRoot is
    // skipped silently.
    if (auto* injectable = dynamic_cast<Injectable*>(root->GetComponent<IMVCRoot>())) {
        injectionBinder->Inject(*injectable);
    }
}

}  // namespace sv
