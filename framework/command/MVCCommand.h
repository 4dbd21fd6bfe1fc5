#pragma once

#include <any>
#include <string>
#include <tuple>
#include <utility>

#include "framework/command/IMVCCommand.h"
#include "framework/command/MVCCommandBase.h"
#include "platform/ioc/IocException.h"

namespace sv {

// Base of every command. MVCCommand<> does its work in Execute(); the typed forms
// MVCCommand<T1..T4> take their values positionally in Execute(T1, ...) and run only through
// RunCommand. Collaborators, and a signal's values, arrive by injection (Inject<T> members);
// constructors do no work.
template <class... TExecute>
class MVCCommand : public MVCCommandBase, public IMVCCommand<TExecute...> {
public:
    using ExecuteArgs = std::tuple<TExecute...>;
    static constexpr bool IsGenericCommand = sizeof...(TExecute) > 0;

    std::vector<TypeKey> GetGenericArguments() const final { return {KeyOf<TExecute>()...}; }

    void InvokeWork(const SequenceData& sequenceData) final {
        if constexpr (sizeof...(TExecute) == 0) {
            this->Execute();
        } else {
            if (sequenceData.size() != sizeof...(TExecute)) {
                throw CommandException(TypeName(typeid(*this)) + " takes " +
                                           std::to_string(sizeof...(TExecute)) +
                                           " values in Execute but was given " +
                                           std::to_string(sequenceData.size()) + ".",
                                       CommandExceptionType::EXECUTE_ARGUMENTS);
            }
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                this->Execute(ValueAt<I, TExecute>(sequenceData)...);
            }
            (std::index_sequence_for<TExecute...>{});
        }
    }

private:
    template <std::size_t I, class T>
    Stored<T> ValueAt(const SequenceData& sequenceData) const {
        if (const auto* value = std::any_cast<Stored<T>>(&sequenceData[I])) {
            return *value;
        }
        throw CommandException(TypeName(typeid(*this)) + ": value " + std::to_string(I) + " is a " +
                                   TypeName(sequenceData[I].type()) + ", Execute takes a " +
                                   TypeName<Stored<T>>() + ".",
                               CommandExceptionType::EXECUTE_ARGUMENTS);
    }
};

}  // namespace sv
