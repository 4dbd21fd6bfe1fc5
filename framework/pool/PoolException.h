/*
 * Names the reasons a pool can fail, carried by its exception.
 */
#pragma once

#include "platform/ioc/IocException.h"

namespace sv {

enum class PoolExceptionType {
    OVERFLOW = 0,
    TYPE_MISMATCH = 1,
    NO_INSTANCE_PROVIDER = 2,
};

using PoolException = IocException<PoolExceptionType>;

}  // namespace sv
