#include "framework/command/MVCSignalCommandBinder.h"

#include "framework/command/MVCCommandBase.h"

namespace sv {

void MVCSignalCommandBinder::OnBindingAdded(MVCCommandBinding& binding) {
    // The signal ignores a listener it already has: one reaction per signal per binder.
    binding.trigger().AddListener(
        std::static_pointer_cast<MVCSignalCommandBinder>(shared_from_this()),
        &MVCSignalCommandBinder::OnDispatch);
}

void MVCSignalCommandBinder::OnDispatch(SignalBase& signal, const SignalValues& values) {
    ReactTo(signal, values);
}

// Callers pass only signals that are alive (they hold a reference to them).
void MVCSignalCommandBinder::Unbind(SignalBase& trigger) {
    if (IsBound(trigger)) {
        trigger.RemoveListener(this, &MVCSignalCommandBinder::OnDispatch);
    }
    MVCCommandBinder::Unbind(trigger);
}

void MVCSignalCommandBinder::OnRemove() {
    for (SignalBase* trigger : BoundTriggers()) {
        trigger->RemoveListener(this, &MVCSignalCommandBinder::OnDispatch);
    }
    MVCCommandBinder::OnRemove();
}

std::shared_ptr<MVCCommandBase> MVCSignalCommandBinder::CreateCommand(
    const CommandType& type, const std::shared_ptr<MVCCommandBinding>& binding,
    const std::any& data) {
    ArgumentScope scope;
    if (const auto* values = std::any_cast<SignalData>(&data); values && *values) {
        if (binding->triggerAlive()) {
            scope.BindSignalValues(binding->trigger(), **values, type.name);
        } else {
            // A run that outlived its signal: the values passed the checks when it began.
            const auto& types = binding->signalTypes();
            for (std::size_t i = 0; i < types.size() && i < (*values)->size(); ++i) {
                scope.Bind(types[i], (**values)[i]);
            }
        }
    }
    return GetCommand(type, data, &scope);
}

}  // namespace sv
