#pragma once

#include <stdexcept>
#include <string>

namespace sv {

// The fixed kinds of programming error the container and the framework report.
enum class BinderExceptionType {
    CONFLICT_IN_BINDER = 0,
    RUNTIME_NULL_VALUE = 1,
};

enum class InjectionExceptionType {
    NULL_BINDING = 0,           // nothing bound for a requested key
    CIRCULAR_DEPENDENCY = 1,    // an object needs itself while it is being built
    NOT_INSTANTIABLE = 2,       // a binding without a concrete type to build
    NULL_VALUE_INJECTION = 3,   // a binding that hands out an empty pointer
    ILLEGAL_BINDING_VALUE = 4,  // a binding holds another form than the one asked for
    CROSS_CONTEXT_CONFLICT = 5,
};

enum class SignalExceptionType {
    COMMAND_VALUE_CONFLICT = 0,
    COMMAND_VALUE_NOT_FOUND = 1,
    COMMAND_NULL_INJECTION = 2,
};

enum class CommandExceptionType {
    EXECUTE_ARGUMENTS = 0,  // a typed command run with the wrong number or kind of values
    BAD_CONSTRUCTOR = 1,
};

enum class MediationExceptionType {
    MEDIATOR_VIEW_STACK_OVERFLOW = 0,
    NULL_MEDIATOR = 1,
};

enum class ContextExceptionType {
    NO_CONTEXT = 0,
    NO_MEDIATION_BINDER = 1,
};

// One exception class per kind enumeration; `type` tells the case, what() the fixed text.
template <class Kind>
class IocException : public std::runtime_error {
public:
    IocException(std::string message, Kind type)
        : std::runtime_error(std::move(message)), type(type) {}

    Kind type;
};

using BinderException = IocException<BinderExceptionType>;
using InjectionException = IocException<InjectionExceptionType>;
using SignalException = IocException<SignalExceptionType>;
using CommandException = IocException<CommandExceptionType>;
using MediationException = IocException<MediationExceptionType>;
using ContextException = IocException<ContextExceptionType>;

}  // namespace sv
