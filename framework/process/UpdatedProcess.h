/*
 * Runs a reusable process as a set of steps called by the update provider. DoStart calls OnStart
 * and then subscribes three ticks; each tick runs its overridable step through Step, and a step
 * that sets its flag sends the process back through ReturnSelf. The provider then calls OnReturn,
 * which ends the subscriptions.
 */
#pragma once

#include <memory>

#include "framework/process/ContinuousProcess.h"
#include "framework/process/IProcessProvider.h"
#include "framework/update/IUpdateProvider.h"
#include "platform/ioc/Inject.h"

namespace sv {

// A process driven by the update provider's three callback lists while it runs; any step may
// ask to give the process back.
template <class T>
class UpdatedProcess : public ContinuousProcess {
public:
    Inject<IUpdateProvider> UpdateProvider{this};

    // The flag skips the removal for a process that gave itself back from OnStart, before it had
    // subscribed.
    void OnReturn() override {
        ContinuousProcess::OnReturn();
        if (_isListeningUpdater) {
            UpdateProvider->RemoveUpdate(UpdateAction::Of(this, &UpdatedProcess::UpdateTick));
            UpdateProvider->RemoveFixedUpdate(
                UpdateAction::Of(this, &UpdatedProcess::FixedUpdateTick));
            UpdateProvider->RemoveLateUpdate(
                UpdateAction::Of(this, &UpdatedProcess::LateUpdateTick));
            _isListeningUpdater = false;
        }
    }

protected:
    virtual void OnStart(bool& shouldReturn) { shouldReturn = false; }
    virtual void OnUpdate(bool& shouldReturn) { shouldReturn = false; }
    virtual void OnFixedUpdate(bool& shouldReturn) { shouldReturn = false; }
    virtual void OnLateUpdate(bool& shouldReturn) { shouldReturn = false; }

    // OnStart runs before the subscription, so no tick can come ahead of it, and a process that
    // finishes at once is never subscribed.
    void DoStart() override {
        bool shouldReturn = false;
        OnStart(shouldReturn);
        if (shouldReturn) {
            ReturnSelf();
            return;
        }
        if (!_isListeningUpdater) {
            const auto self = std::static_pointer_cast<UpdatedProcess>(shared_from_this());
            UpdateProvider->AddUpdate(UpdateAction::Of(self, &UpdatedProcess::UpdateTick));
            UpdateProvider->AddFixedUpdate(
                UpdateAction::Of(self, &UpdatedProcess::FixedUpdateTick));
            UpdateProvider->AddLateUpdate(UpdateAction::Of(self, &UpdatedProcess::LateUpdateTick));
            _isListeningUpdater = true;
        }
    }

    // True between subscribing and OnReturn; it keeps a reused process from being subscribed
    // twice.
    bool _isListeningUpdater = false;

private:
    void UpdateTick() { Step(&UpdatedProcess::OnUpdate); }
    void FixedUpdateTick() { Step(&UpdatedProcess::OnFixedUpdate); }
    void LateUpdateTick() { Step(&UpdatedProcess::OnLateUpdate); }

    // The call through the member pointer is virtual, so it reaches the override in T.
    void Step(void (UpdatedProcess::*step)(bool&)) {
        bool shouldReturn = false;
        (this->*step)(shouldReturn);
        if (shouldReturn) {
            ReturnSelf();
        }
    }
    // T must be the type the process was requested as, because the provider finds it by that type.
    // If the provider is gone, nothing happens and the process stays subscribed.
    void ReturnSelf() {
        if (const auto provider = ProcessProvider()) {
            provider->Return(std::static_pointer_cast<T>(shared_from_this()));
        }
    }
};

}  // namespace sv
