/*
 * Makes, finds and removes mediators of two kinds for the base binder. Components are added to the
 * view's game object and looked up there each time; lite mediators are owned by _mediatorLites,
 * keyed by view and then by mediator type. Destroying a mediator runs OnRemove at most once per
 * registration, because the registered flag is cleared first.
 */
#include "framework/mediation/MVCMediationBinder.h"

#include "framework/view/MVCView.h"
#include "platform/ioc/IocException.h"

namespace sv {

MediatorInstance MVCMediationBinder::CreateMediator(MVCView& view,
                                                    const MediatorType& mediatorType) {
    if (mediatorType.addComponent) {
        Component* component = mediatorType.addComponent(*view.gameObject());
        // A null component gives made as false, which the base binder turns into the null mediator
        // error. A component that is no IMediator still counts as made.
        return {dynamic_cast<IMediator*>(component), dynamic_cast<Injectable*>(component),
                component != nullptr};
    }
    if (mediatorType.makeLite) {
        auto lite = mediatorType.makeLite();
        // The map's shared pointer keeps the lite alive behind the raw pointers returned below. It
        // is stored before injection, so HasMediator already finds it then.
        _mediatorLites[Ref<MVCView>(&view)][mediatorType.type] = lite;
        return {lite.get(), lite.get(), true};
    }
    return {};
}

IMediator* MVCMediationBinder::Find(MVCView& view, const MediatorType& mediatorType) const {
    if (mediatorType.findComponent) {
        return dynamic_cast<IMediator*>(mediatorType.findComponent(*view.gameObject()));
    }
    const auto it = _mediatorLites.find(Ref<MVCView>(&view));
    if (it == _mediatorLites.end()) {
        return nullptr;
    }
    const auto lite = it->second.find(mediatorType.type);
    return lite == it->second.end() ? nullptr : lite->second.get();
}

bool MVCMediationBinder::HasMediator(MVCView& view, const MediatorType& mediatorType) const {
    if (mediatorType.findComponent) {
        // Find would return null for a component that is not an IMediator, so presence is tested
        // on the component itself.
        return mediatorType.findComponent(*view.gameObject()) != nullptr;
    }
    return Find(view, mediatorType) != nullptr;
}

namespace {

// Only a mediator that registered has anything to undo: one whose injection failed has
// empty members.
void Remove(IMediator& mediator) {
    if (mediator.isMediationRegistered()) {
        mediator.SetMediationRegistered(false);
        mediator.OnRemove();
    }
}

}  // namespace

void MVCMediationBinder::DestroyMediator(MVCView& view, const MediatorType& mediatorType) {
    if (mediatorType.findComponent) {
        if (IMediator* mediator = Find(view, mediatorType)) {
            Remove(*mediator);  // the component itself goes with its object
        }
        return;
    }
    const auto it = _mediatorLites.find(Ref<MVCView>(&view));
    if (it == _mediatorLites.end()) {
        return;
    }
    const auto lite = it->second.find(mediatorType.type);
    if (lite == it->second.end()) {
        return;
    }
    // This copy keeps the mediator alive once its map entry is erased. The maps are tidied before
    // OnRemove runs, so a nested lookup no longer finds it. With two lites on a view, the first
    // removal keeps the view's entry and the second drops it, which keeps liteMediatorViewCount
    // exact.
    const std::shared_ptr<MediatorLite> mediator = lite->second;
    it->second.erase(lite);
    if (it->second.empty()) {
        _mediatorLites.erase(it);
    }
    Remove(*mediator);
}

void MVCMediationBinder::EnableMediator(MVCView& view, const MediatorType& mediatorType) {
    // The call does not depend on the registered flag; a mediator that was not found is skipped.
    if (IMediator* mediator = Find(view, mediatorType)) {
        mediator->OnEnabled();
    }
}

void MVCMediationBinder::DisableMediator(MVCView& view, const MediatorType& mediatorType) {
    if (IMediator* mediator = Find(view, mediatorType)) {
        mediator->OnDisabled();
    }
}

void MVCMediationBinder::ThrowNullMediatorError(TypeKey viewType,
                                                const MediatorType& mediatorType) {
    // Cuts the namespace off: in sv::FooMediator the last colon is at 3, so the short name starts
    // at 4.
    const auto at = mediatorType.name.rfind(':');
    const std::string shortName =
        at == std::string::npos ? mediatorType.name : mediatorType.name.substr(at + 1);
    throw MediationException("The view: " + TypeName(viewType) +
                                 " is mediated by: " + mediatorType.name +
                                 ". AddComponent resulted in null, which probably means " +
                                 shortName + " is not a scene behaviour.",
                             MediationExceptionType::NULL_MEDIATOR);
}

}  // namespace sv
