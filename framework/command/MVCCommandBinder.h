#pragma once

#include <any>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "framework/command/IMVCCommandBinder.h"
#include "framework/command/MVCCommandBinding.h"
#include "platform/ioc/ArgumentScope.h"
#include "platform/ioc/BindingExtension.h"
#include "platform/ioc/Inject.h"

namespace sv {

// Maps triggers to command lists and runs them: a default binding runs every command in list
// order inside the trigger; a sequence starts each command when the previous one releases.
// A retained command stays active (held here) until it releases, fails or jumps.
class MVCCommandBinder : public IMVCCommandBinder,
                         public Injectable,
                         public std::enable_shared_from_this<MVCCommandBinder> {
public:
    Inject<InjectionBinder> injectionBinder{this};

    void ReactTo(SignalBase& trigger, const SequenceData& sequenceData) override;
    void ReactTo(SignalBase& trigger, const std::any& data,
                 const SequenceData& sequenceData) override;
    void ReleaseCommand(MVCCommandBase& command, const SequenceData& sequenceData) override;
    void Stop(MVCCommandBase& command) override;
    void Stop(SignalBase& trigger) override;

    MVCCommandBinding& Bind(SignalBase& trigger) override;
    std::shared_ptr<MVCCommandBinding> GetBinding(SignalBase& trigger) const override;
    // Binds the injected instance of T (bound as a singleton when T has no binding yet).
    template <class T>
    MVCCommandBinding& Bind() {
        BindingExtension::BindSingleton<T>(*injectionBinder);
        const auto instance = injectionBinder->GetInstance<T>();
        return AddBinding(std::make_shared<MVCCommandBinding>(*instance, instance));
    }
    template <class T>
    std::shared_ptr<MVCCommandBinding> GetBinding() const {
        return GetBinding(*injectionBinder->GetInstance<T>());
    }
    template <class T>
    void Unbind() {
        if (GetBinding<T>()) {
            Unbind(*injectionBinder->GetInstance<T>());
        }
    }
    virtual void Unbind(SignalBase& trigger);
    void Unbind(const std::shared_ptr<MVCCommandBinding>& binding);
    void UnbindAll();

    void Jump(TypeKey target, MVCCommandBase& command, const SequenceData& sequenceData) override;
    void JumpBack(TypeKey target, MVCCommandBase& command,
                  const SequenceData& sequenceData) override;
    std::shared_ptr<MVCCommandBase> RunCommand(const CommandType& type,
                                               const SequenceData* values) override;
    using IMVCCommandBinder::RunCommand;

    // The context is being removed: its commands no longer run (a row under way stops), so
    // the binder cancels the retained ones and lets go of every command it holds (a later
    // Release finds nothing). The signal binder also leaves every signal it bound.
    virtual void OnRemove();

    std::size_t activeCommandCount() const { return activeCommands_.size(); }
    std::size_t activeSequenceCount() const { return activeSequences_.size(); }

protected:
    virtual std::shared_ptr<MVCCommandBase> InvokeCommand(
        const CommandType& type, const std::shared_ptr<MVCCommandBinding>& binding,
        const std::any& data, int depth, const SequenceData& sequenceData);
    // Creates a command for a binding; the signal binder binds the dispatched values first.
    virtual std::shared_ptr<MVCCommandBase> CreateCommand(
        const CommandType& type, const std::shared_ptr<MVCCommandBinding>& binding,
        const std::any& data);
    // Constructs and injects a command, with `overlay` consulted first for its members.
    std::shared_ptr<MVCCommandBase> GetCommand(const CommandType& type, const std::any& data,
                                               const ArgumentScope* overlay);
    // Called once a binding is registered (each trigger's first binding included).
    virtual void OnBindingAdded(MVCCommandBinding& /*binding*/) {}

    MVCCommandBinding& AddBinding(std::shared_ptr<MVCCommandBinding> binding);
    // Bound signals in the order they were first bound; only those still alive.
    std::vector<SignalBase*> BoundTriggers() const;
    bool IsBound(SignalBase& trigger) const { return bindings_.contains(&trigger); }

private:
    struct ActiveSequence {
        std::shared_ptr<MVCCommandBase> command;
        std::shared_ptr<MVCCommandBinding> binding;
    };

    void Next(const std::shared_ptr<MVCCommandBinding>& binding, const std::any& data,
              std::size_t index, const SequenceData& sequenceData);
    void JumpTo(TypeKey target, MVCCommandBase& command, const SequenceData& sequenceData,
                bool forward);
    bool Forget(MVCCommandBase& command);
    void Deactivate(MVCCommandBase& command);
    static void CancelRetained(MVCCommandBase& command);

    std::unordered_map<SignalBase*, std::vector<std::shared_ptr<MVCCommandBinding>>> bindings_;
    std::vector<SignalBase*> triggerOrder_;
    // Most live only for their own Execute: a short list searched from the newest end.
    std::vector<std::shared_ptr<MVCCommandBase>> activeCommands_;
    std::map<const MVCCommandBase*, ActiveSequence> activeSequences_;
    // Retained commands started by RunCommand: kept alive until they release, never active.
    std::map<const MVCCommandBase*, std::shared_ptr<MVCCommandBase>> retainedRuns_;
    bool removed_ = false;
};

}  // namespace sv
