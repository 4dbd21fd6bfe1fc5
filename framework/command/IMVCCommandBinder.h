#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "framework/command/CommandType.h"
#include "framework/command/IMVCCommandBody.h"
#include "platform/ioc/SignalBase.h"

namespace sv {

class MVCCommandBase;
class MVCCommandBinding;

// A context's command binder: binds signals to ordered lists of commands, runs them when a
// signal fires, and runs single commands by type.
class IMVCCommandBinder {
public:
    virtual ~IMVCCommandBinder() = default;

    // The reaction a signal calls with its values.
    virtual void ReactTo(SignalBase& trigger, const SequenceData& sequenceData) = 0;
    virtual void ReactTo(SignalBase& trigger, const std::any& data,
                         const SequenceData& sequenceData) = 0;
    virtual void ReleaseCommand(MVCCommandBase& command, const SequenceData& sequenceData) = 0;
    // Stops the active sequence a command belongs to, or every active sequence of a trigger.
    virtual void Stop(MVCCommandBase& command) = 0;
    virtual void Stop(SignalBase& trigger) = 0;

    // Bind(signals->StartGame).To<LoadLevelCommand>().To<StartLevelCommand>().InSequence();
    virtual MVCCommandBinding& Bind(SignalBase& trigger) = 0;
    virtual std::shared_ptr<MVCCommandBinding> GetBinding(SignalBase& trigger) const = 0;

    virtual void Jump(TypeKey target, MVCCommandBase& command,
                      const SequenceData& sequenceData) = 0;
    virtual void JumpBack(TypeKey target, MVCCommandBase& command,
                          const SequenceData& sequenceData) = 0;
    template <class TCommand>
    void Jump(MVCCommandBase& command, const SequenceData& sequenceData = {}) {
        Jump(TypeKey(typeid(TCommand)), command, sequenceData);
    }
    template <class TCommand>
    void JumpBack(MVCCommandBase& command, const SequenceData& sequenceData = {}) {
        JumpBack(TypeKey(typeid(TCommand)), command, sequenceData);
    }

    // Creates a command (no signal values bound), runs it once and never registers it. With
    // values, they are the typed Execute's arguments; null values means the untyped Execute().
    virtual std::shared_ptr<MVCCommandBase> RunCommand(const CommandType& type,
                                                       const SequenceData* values) = 0;

    // RunCommand<SaveGameCommand>(); RunCommand<LoadLevelCommand>(levelVo);
    template <class TCommand, class... TParam>
    std::shared_ptr<TCommand> RunCommand(TParam&&... values) {
        using Args = typename TCommand::ExecuteArgs;
        static_assert(std::tuple_size_v<Args> == sizeof...(TParam),
                      "RunCommand: give exactly the values the command's Execute takes");
        if constexpr (sizeof...(TParam) == 0) {
            return std::static_pointer_cast<TCommand>(
                RunCommand(CommandTypeOf<TCommand>(), nullptr));
        } else {
            const SequenceData packed = Pack<Args>(std::forward<TParam>(values)...);
            return std::static_pointer_cast<TCommand>(
                RunCommand(CommandTypeOf<TCommand>(), &packed));
        }
    }

private:
    // A raw pointer turned into a shared_ptr argument would be deleted by the command.
    template <class S, class P>
    static constexpr bool AdoptsRawPointer() {
        return std::is_pointer_v<std::remove_cvref_t<P>> &&
               !std::is_same_v<typename detail::SharedTarget<S>::type, void>;
    }

    template <class Args, class... TParam>
    static SequenceData Pack(TParam&&... values) {
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            static_assert(
                !(AdoptsRawPointer<Stored<std::tuple_element_t<I, Args>>, TParam>() || ...),
                "RunCommand: pass the shared_ptr, not a raw pointer to a shared object");
            return SequenceData{
                std::any(Stored<std::tuple_element_t<I, Args>>(std::forward<TParam>(values)))...};
        }
        (std::index_sequence_for<TParam...>{});
    }
};

}  // namespace sv
