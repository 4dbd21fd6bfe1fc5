#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "framework/mediation/MediatorType.h"

namespace sv {

class MVCView;

// The mediators of one view type, in binding order, and the type under which the view is
// handed to them (the view's own type unless an abstraction is set).
class MediationBinding {
public:
    // The view as the injected form of the key type (a pointer of that type).
    using ViewValue = std::function<std::any(MVCView&)>;

    // injectedType: the key of the view's pointer form, KeyOf<TView*>().
    MediationBinding(TypeKey viewType, TypeKey injectedType, ViewValue viewValue)
        : viewType_(viewType), injectedType_(injectedType), viewValue_(std::move(viewValue)) {}

    TypeKey viewType() const { return viewType_; }
    const std::vector<MediatorType>& mediators() const { return mediators_; }
    TypeKey injectedType() const { return injectedType_; }
    bool hasAbstraction() const { return hasAbstraction_; }
    std::any InjectedView(MVCView& view) const { return viewValue_(view); }

    void AddMediator(MediatorType mediator) { mediators_.push_back(std::move(mediator)); }
    void SetAbstraction(TypeKey type, ViewValue viewValue) {
        injectedType_ = type;
        viewValue_ = std::move(viewValue);
        hasAbstraction_ = true;
    }

private:
    TypeKey viewType_;
    TypeKey injectedType_;
    ViewValue viewValue_;
    bool hasAbstraction_ = false;
    std::vector<MediatorType> mediators_;
};

// The typed side: Bind<UnitManagerView>().To<UnitManagerMediator>().ToAbstraction<IUnitView>().
template <class TView>
class MediationBindingBuilder {
public:
    explicit MediationBindingBuilder(std::shared_ptr<MediationBinding> binding)
        : binding_(std::move(binding)) {}

    template <class TMediator>
    MediationBindingBuilder& To() {
        binding_->AddMediator(MediatorType::Of<TMediator>());
        return *this;
    }

    // The view reaches its mediators as a TAbstraction* instead of a TView*.
    template <class TAbstraction>
    MediationBindingBuilder& ToAbstraction() {
        static_assert(std::is_base_of_v<TAbstraction, TView>,
                      "ToAbstraction: the view must derive from the abstraction");
        binding_->SetAbstraction(KeyOf<TAbstraction*>(), [](MVCView& view) {
            return std::any(static_cast<TAbstraction*>(&dynamic_cast<TView&>(view)));
        });
        return *this;
    }

    const std::shared_ptr<MediationBinding>& binding() const { return binding_; }

private:
    std::shared_ptr<MediationBinding> binding_;
};

}  // namespace sv
