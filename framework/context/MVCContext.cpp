/*
 * Builds a scene's context, tears it down again, and passes view events to its mediation binder.
 * Initialize joins or founds the shared binder, then binds and creates the core parts; Start adds
 * the scene's bindings and mediates waiting views; Launch announces the start. The three run in
 * that order, because each uses what the one before it set up. A static registry links the
 * contexts: it tells a new one whose shared binder to use and lets RemoveAll reach those still
 * alive.
 */
#include "framework/context/MVCContext.h"

#include <algorithm>

#include "framework/command/MVCSignalCommandBinder.h"
#include "framework/context/EventDispatcher.h"
#include "framework/function/MVCFunctionBinder.h"
#include "framework/implicit/MVCImplicitBinder.h"
#include "framework/mediation/MVCMediationBinder.h"
#include "framework/process/ProcessProvider.h"
#include "framework/update/UpdateProvider.h"
#include "framework/view/MVCView.h"
#include "framework/view/ViewOperationHandler.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/ioc/BindingExtension.h"
#include "platform/ioc/ContextKeys.h"
#include "platform/ioc/IocException.h"

namespace sv {

namespace {

// What all contexts share: the first context, every context made (to clean up at an engine
// reset, so nothing survives into the next test), and the views waiting for mediation.
struct ContextRegistry {
    // Weak pointers, so the registry never keeps a context alive; its root or another holder does.
    std::weak_ptr<MVCContext> first;
    std::vector<std::weak_ptr<MVCContext>> all;
    std::vector<Ref<MVCView>> viewCache;
};

ContextRegistry& Registry() {
    static ContextRegistry registry;
    return registry;
}

}  // namespace

std::shared_ptr<MVCContext> MVCContext::firstContext() {
    return Registry().first.lock();
}

std::size_t MVCContext::cachedViewCount() {
    return Registry().viewCache.size();
}

void MVCContext::Initialize(GameObject* root) {
    // The static initialiser runs once per process, so RemoveAll is registered a single time
    // however many contexts are made.
    static const bool installed = [] {
        PlayerLoop::AddSystem(FramePhase::EndOfFrame, LoopOrder::Destroy, "MVC contexts", {},
                              &MVCContext::RemoveAll);
        return true;
    }();
    (void)installed;

    auto& registry = Registry();
    // Dead entries are dropped here, which keeps the list from growing as scenes come and go. The
    // context must already be owned by a shared_ptr, or weak_from_this gives an empty pointer and
    // the later shared_from_this throws.
    std::erase_if(registry.all, [](const auto& weak) { return weak.expired(); });
    registry.all.push_back(weak_from_this());

    _rootObject = root;
    contextView_ = root;
    // This must come before the injection binder is made, since that binder is built over the
    // shared one chosen here.
    AttachToFirstContext();
    injectionBinder_ = std::make_shared<InjectionBinder>(crossContextBinder_);
    addCoreComponents();
    instantiateCoreComponents();
}

void MVCContext::AttachToFirstContext() {
    auto& registry = Registry();
    const auto first = registry.first.lock();
    // A second context normally takes the first one's binder. If the first one's root object is
    // gone, the test fails and this context founds a new binder, while contexts attached earlier
    // keep the old one. Several shared binders can therefore exist at once.
    if (first && first.get() != this && first->GetContextView()) {
        crossContextBinder_ = first->crossContextBinder_;
        return;
    }
    // No first context, or one whose root is gone: this one takes its place.
    registry.first = weak_from_this();
    crossContextBinder_ = std::make_shared<InjectionBinder>();
}

void MVCContext::addCoreComponents() {
    InjectionBinder& binder = *injectionBinder_;
    binder.Bind<InjectionBinder>().ToValue(injectionBinder_);
    // The context owns the binder and the binder now refers back to the context. Unbinding breaks
    // this circle.
    binder.Bind<IContext>()
        .ToValue(std::static_pointer_cast<IContext>(shared_from_this()))
        .ToName(ContextKeys::CONTEXT);
    binder.Bind<IMVCCommandBinder>().To<MVCSignalCommandBinder>().ToSingleton();
    binder.Bind<IMVCMediationBinder>().To<MVCMediationBinder>().ToSingleton();
    // The unnamed binding is not a singleton; the named one below is, and it is the one fetched
    // into the dispatcher member.
    binder.Bind<IEventDispatcher>().To<EventDispatcher>();
    binder.Bind<IEventDispatcher>().To<EventDispatcher>().ToSingleton().ToName(
        ContextKeys::CONTEXT_DISPATCHER);
    binder.Bind<IImplicitBinder>().To<MVCImplicitBinder>().ToSingleton();
    binder.Bind<IUpdateProvider>().To<UpdateProvider>().ToSingleton();
    binder.Bind<IProcessProvider>().To<ProcessProvider>().ToSingleton();
}

void MVCContext::instantiateCoreComponents() {
    InjectionBinder& binder = *injectionBinder_;
    CoreContextSignals = BindingExtension::BindSingletonInstance<sv::CoreContextSignals>(binder);
    // Bound ahead of the GetInstance calls below, so the parts they create can already have the
    // root object injected.
    binder.Bind<Ref<GameObject>>().ToValue(contextView_).ToName(ContextKeys::CONTEXT_VIEW);
    commandBinder = binder.GetInstance<IMVCCommandBinder>();
    mediationBinder = binder.GetInstance<IMVCMediationBinder>();
    ViewOperationHandler::Init(shared_from_this());
    dispatcher = binder.GetInstance<IEventDispatcher>(ContextKeys::CONTEXT_DISPATCHER);
    implicitBinder = binder.GetInstance<IImplicitBinder>();
    // Making the update provider makes the updater object under the root.
    updateProvider = binder.GetInstance<IUpdateProvider>();
    processProvider = binder.GetInstance<IProcessProvider>();
}

void MVCContext::mapBindings() {
    functionBinder =
        BindingExtension::BindCrossContextSingletonInstance<IMVCFunctionBinder, MVCFunctionBinder>(
            *injectionBinder_);
}

std::shared_ptr<MVCContext> MVCContext::Start() {
    // Bindings come first, because postBindings triggers mediation for waiting views and that
    // relies on the scene's mediator bindings.
    mapBindings();
    postBindings();
    return shared_from_this();
}

void MVCContext::postBindings() {
    mediateViewCache();
    mediationBinder->ActivateRoot(contextView_);
}

void MVCContext::Launch() {
    dispatcher->Dispatch(ContextEvent::START);
    CoreContextSignals->Start.Dispatch();
}

void MVCContext::AddView(MVCView& view) {
    // The binder is null until instantiateCoreComponents sets it. A view that arrives earlier
    // waits in the shared cache, and the next context to run mediateViewCache takes it, whichever
    // context that is.
    if (mediationBinder) {
        mediationBinder->Trigger(MediationEvent::AWAKE, view);
    } else {
        cacheView(view);
    }
}

void MVCContext::RemoveView(MVCView& view) {
    // Without a binder nothing was mediated, so there is nothing to undo.
    if (mediationBinder) {
        mediationBinder->Trigger(MediationEvent::DESTROYED, view);
    }
}

void MVCContext::EnableView(MVCView& view) {
    if (mediationBinder) {
        mediationBinder->Trigger(MediationEvent::ENABLED, view);
    }
}

void MVCContext::DisableView(MVCView& view) {
    if (mediationBinder) {
        mediationBinder->Trigger(MediationEvent::DISABLED, view);
    }
}

void MVCContext::cacheView(MVCView& view) {
    Registry().viewCache.emplace_back(&view);
}

void MVCContext::mediateViewCache() {
    if (!mediationBinder) {
        throw ContextException("MVCContext cannot mediate views without a mediationBinder",
                               ContextExceptionType::NO_MEDIATION_BINDER);
    }
    // The cache is emptied before any trigger, so a nested call cannot handle the same views again
    // or disturb this loop. With three waiting views of which one has been destroyed, two get
    // AWAKE and the cache ends up empty.
    const auto cached = std::exchange(Registry().viewCache, {});
    for (const Ref<MVCView>& view : cached) {
        if (view) {
            mediationBinder->Trigger(MediationEvent::AWAKE, *view);
        }
    }
}

void MVCContext::OnRemove() {
    // A null command binder, or one not derived from MVCCommandBinder, is skipped by the cast.
    if (const auto binder = std::dynamic_pointer_cast<MVCCommandBinder>(commandBinder)) {
        binder->OnRemove();
    }
    UnbindAllBinder();
}

void MVCContext::UnbindAllBinder() {
    // Only bindings go; members such as mediationBinder stay set, so a view that leaves after the
    // removal still reaches it.
    if (injectionBinder_) {
        injectionBinder_->UnbindAll();
    }
    if (const auto binder = std::dynamic_pointer_cast<MVCCommandBinder>(commandBinder)) {
        binder->UnbindAll();
    }
}

void MVCContext::RemoveContext(const std::shared_ptr<MVCContext>& context) {
    if (!context || context->removed_) {
        return;
    }
    // Set before OnRemove runs, so a repeated or nested removal returns early.
    context->removed_ = true;
    auto& registry = Registry();
    if (registry.first.lock() == context) {
        registry.first.reset();  // the next context made starts a new shared binder
    }
    context->OnRemove();
    context->Detach();
}

void MVCContext::Detach() {
    // Shared objects this context filled keep its (now empty) binder; the binder no longer
    // keeps the shared ones.
    if (injectionBinder_) {
        injectionBinder_->SetCrossContextBinder(nullptr);
    }
}

void MVCContext::RemoveAll() {
    auto& registry = Registry();
    const auto all = std::exchange(registry.all, {});
    // Shared binders are collected first and emptied after the loop, so each OnRemove runs while
    // the shared bindings still exist. Three contexts on one binder add it three times; the
    // repeated UnbindAll finds nothing left.
    std::vector<std::shared_ptr<InjectionBinder>> sharedBinders;
    for (const auto& weak : all) {
        if (const auto context = weak.lock()) {
            if (!context->removed_) {
                context->removed_ = true;
                context->OnRemove();
            }
            // Also done for contexts removed earlier but still alive, since RemoveContext leaves
            // their crossContextBinder_ set.
            context->Detach();
            if (context->crossContextBinder_) {
                sharedBinders.push_back(context->crossContextBinder_);
            }
            context->crossContextBinder_.reset();
        }
    }
    for (const auto& shared : sharedBinders) {
        shared->UnbindAll();
    }
    // With the registry back in its starting state, the next context made becomes the first.
    registry.first.reset();
    registry.viewCache.clear();
    ViewOperationHandler::Reset();
}

}  // namespace sv
