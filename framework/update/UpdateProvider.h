#pragma once

#include <memory>
#include <string>

#include "framework/update/IUpdateProvider.h"
#include "framework/update/UpdateProviderEventHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/ioc/ContextKeys.h"
#include "platform/ioc/Inject.h"

namespace sv {

// The update provider of one context. After injection it creates the child object
// "Updater[<root name>]" under the context's root object and relays that object's callbacks,
// so everything registered here stops when the context's scene goes away. Once the updater
// object is gone every call does nothing: a shared object that outlives the context which
// created it cannot reach freed memory through its provider. The first callback or routine
// added after that logs a warning, so such an object does not stop working without a word.
class UpdateProvider : public IUpdateProvider,
                       public Injectable,
                       public std::enable_shared_from_this<UpdateProvider> {
public:
    Inject<Ref<GameObject>> contextView{this, ContextKeys::CONTEXT_VIEW};

    void AddUpdate(UpdateAction action) override;
    void RemoveUpdate(const UpdateAction& action) override;
    void AddFixedUpdate(UpdateAction action) override;
    void RemoveFixedUpdate(const UpdateAction& action) override;
    void AddLateUpdate(UpdateAction action) override;
    void RemoveLateUpdate(const UpdateAction& action) override;

    RoutineHandle StartCoroutine(Routine routine) override;
    void StopCoroutine(const RoutineHandle& routine) override;
    void StopAllCoroutines() override;

    std::shared_ptr<IScheduledUpdateAction> AddUpdateScheduledAction(
        float remainingTime, UpdateAction onUpdate, UpdateAction onComplete) override;
    void RemoveUpdateScheduledAction(
        const std::shared_ptr<IScheduledUpdateAction>& action) override;

    // The updater behaviour; empty once its object is destroyed.
    const Ref<UpdateProviderEventHandler>& eventHandler() const { return handler_; }

protected:
    void PostConstruct() override;
    void Deconstruct() override;

private:
    using List = UpdateCallbackList UpdateProviderEventHandler::*;
    void AddTo(List list, UpdateAction action);
    void RemoveFrom(List list, const UpdateAction& action);
    // Whether the updater still runs; warns once when something is added after it went.
    bool AcceptsAdditions();

    Ref<UpdateProviderEventHandler> handler_;
    std::string updaterName_;
    bool warnedGone_ = false;
};

}  // namespace sv
