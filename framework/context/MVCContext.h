#pragma once

#include <memory>
#include <vector>

#include "framework/command/IMVCCommandBinder.h"
#include "framework/command/MVCCommandBinding.h"
#include "framework/context/CoreContextSignals.h"
#include "framework/context/IContext.h"
#include "framework/context/IEventDispatcher.h"
#include "framework/function/IMVCFunctionBinder.h"
#include "framework/implicit/IImplicitBinder.h"
#include "framework/mediation/IMVCMediationBinder.h"
#include "framework/process/IProcessProvider.h"
#include "framework/update/IUpdateProvider.h"
#include "platform/ioc/BindingExtension.h"
#include "platform/ioc/InjectionBinder.h"

namespace sv {

// The composition root of one scene: its own injection binder over the shared (cross-context)
// one, the framework's core parts, the scene's bindings, and its start announcement.
//
// The first context created is the shared parent: it owns the shared binder in which
// cross-context bindings live. Later contexts attach to it and look in their own bindings
// before the shared ones. Contexts are made by their root behaviour (MVCContextRoot) or by
// Create<T>(root); either way they live in a shared_ptr.
class MVCContext : public IContext, public std::enable_shared_from_this<MVCContext> {
public:
    MVCContext() = default;
    ~MVCContext() override = default;
    MVCContext(const MVCContext&) = delete;
    MVCContext& operator=(const MVCContext&) = delete;

    // A context of type T initialised for `root` at once.
    template <class T>
    static std::shared_ptr<T> Create(GameObject* root) {
        auto context = std::make_shared<T>();
        context->Initialize(root);
        return context;
    }

    // Attaches to the first context, remembers the root, binds and builds the core parts.
    void Initialize(GameObject* root);
    // mapBindings, then postBindings.
    virtual std::shared_ptr<MVCContext> Start();
    // Sends the start event on the dispatcher, then CoreContextSignals.Start.
    virtual void Launch();
    // The command binder leaves every signal, then everything is unbound.
    virtual void OnRemove();
    void UnbindAllBinder();

    // The instance bound to T (and name) here or in the shared binder; empty when unbound.
    template <class T>
    Stored<T> GetComponent(const BindingName& name = {}) {
        if (!injectionBinder_ || !injectionBinder_->GetBinding<T>(name)) {
            return Stored<T>{};
        }
        return injectionBinder_->GetInstance<T>(name);
    }

    Ref<GameObject> GetContextView() const override { return contextView_; }
    Ref<GameObject> RootObject() const { return _rootObject; }
    void AddView(MVCView& view) override;
    void RemoveView(MVCView& view) override;
    void EnableView(MVCView& view) override;
    void DisableView(MVCView& view) override;

    const std::shared_ptr<InjectionBinder>& injectionBinder() const { return injectionBinder_; }
    const std::shared_ptr<InjectionBinder>& crossContextBinder() const {
        return crossContextBinder_;
    }
    bool isRemoved() const { return removed_; }

    // The shared parent, or null when there is none (none created yet, or it was removed).
    static std::shared_ptr<MVCContext> firstContext();
    // Removes a context: the first context stops being the first; every context, the first
    // included, runs OnRemove once and lets go of the shared binder.
    static void RemoveContext(const std::shared_ptr<MVCContext>& context);
    // Removes every context and empties the shared binders, which breaks the links between
    // contexts and their binders: the engine resets, or the application quits.
    static void RemoveAll();
    // Views waiting for a context with a mediation binder.
    static std::size_t cachedViewCount();

    std::shared_ptr<IMVCMediationBinder> mediationBinder;
    std::shared_ptr<IMVCCommandBinder> commandBinder;
    std::shared_ptr<IEventDispatcher> dispatcher;
    std::shared_ptr<IImplicitBinder> implicitBinder;
    std::shared_ptr<IUpdateProvider> updateProvider;
    std::shared_ptr<IProcessProvider> processProvider;
    std::shared_ptr<sv::CoreContextSignals> CoreContextSignals;
    // The one function binder, made by the first context that maps its bindings.
    std::shared_ptr<IMVCFunctionBinder> functionBinder;

protected:
    virtual void addCoreComponents();
    virtual void instantiateCoreComponents();
    // The scene's bindings; game contexts override it and call this step first. The base
    // step binds the shared function binder.
    virtual void mapBindings();
    // Mediates the views that waited, then lets the root behaviour receive injection.
    virtual void postBindings();
    virtual void cacheView(MVCView& view);
    virtual void mediateViewCache();

private:
    void AttachToFirstContext();
    // Cuts the links that keep bindings and their instances alive.
    void Detach();

    std::shared_ptr<InjectionBinder> injectionBinder_;
    std::shared_ptr<InjectionBinder> crossContextBinder_;
    Ref<GameObject> contextView_;
    Ref<GameObject> _rootObject;
    bool removed_ = false;
};

}  // namespace sv
