#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "framework/mediation/AbstractMVCMediationBinder.h"

namespace sv {

// The context's mediation binder: behaviour mediators live on the view's object (and go with
// it); lite mediators are kept here per view until the view is destroyed.
class MVCMediationBinder : public AbstractMVCMediationBinder {
public:
    std::size_t liteMediatorViewCount() const { return _mediatorLites.size(); }

protected:
    MediatorInstance CreateMediator(MVCView& view, const MediatorType& mediatorType) override;
    void DestroyMediator(MVCView& view, const MediatorType& mediatorType) override;
    void EnableMediator(MVCView& view, const MediatorType& mediatorType) override;
    void DisableMediator(MVCView& view, const MediatorType& mediatorType) override;
    bool HasMediator(MVCView& view, const MediatorType& mediatorType) const override;
    [[noreturn]] void ThrowNullMediatorError(TypeKey viewType,
                                             const MediatorType& mediatorType) override;

private:
    // The mediator of that type on the view, or null.
    IMediator* Find(MVCView& view, const MediatorType& mediatorType) const;

    using Lites = std::map<TypeKey, std::shared_ptr<MediatorLite>>;
    std::unordered_map<Ref<MVCView>, Lites, RefHash, RefIdentityEqual> _mediatorLites;
};

}  // namespace sv
