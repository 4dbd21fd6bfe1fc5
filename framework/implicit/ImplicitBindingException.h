#pragma once

#include "platform/ioc/IocException.h"

namespace sv {

// The errors of the implicit binder: the container's own kinds have no cases for a scan.
enum class ImplicitBindingExceptionType {
    UNINITIALIZED_ASSEMBLY = 0,
    IMPLICIT_BINDING_IMPLEMENTATION_DOES_NOT_IMPLEMENT_INTERFACE = 1,
    IMPLICIT_BINDING_TYPE_DOES_NOT_IMPLEMENT_DESIGNATED_INTERFACE = 2,
    IMPLICIT_BINDING_MEDIATOR_TYPE_IS_NULL = 3,
    IMPLICIT_BINDING_VIEW_TYPE_IS_NULL = 4,
};

using ImplicitBindingException = IocException<ImplicitBindingExceptionType>;

}  // namespace sv
