#pragma once

#include "framework/command/MVCCommandBinder.h"

namespace sv {

// The command binder of every context: listens to each signal it binds (once per signal,
// after the signal's direct listeners) and hands each command the dispatched values by type,
// through an overlay that exists only while the command is created.
class MVCSignalCommandBinder : public MVCCommandBinder {
public:
    using MVCCommandBinder::Unbind;
    void Unbind(SignalBase& trigger) override;
    // Leaves every bound signal; the context then unbinds everything.
    void OnRemove() override;

protected:
    std::shared_ptr<MVCCommandBase> CreateCommand(const CommandType& type,
                                                  const std::shared_ptr<MVCCommandBinding>& binding,
                                                  const std::any& data) override;
    void OnBindingAdded(MVCCommandBinding& binding) override;

private:
    void OnDispatch(SignalBase& signal, const SignalValues& values);
};

}  // namespace sv
