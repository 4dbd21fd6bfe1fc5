#pragma once

#include <string>

#include "platform/ioc/InjectionTraits.h"

namespace sv {

// One interaction with a building's upgrade, for the interaction analytics.
struct InteractionArgs {
    std::string level_id;
    std::string progress_id;
};

template <>
struct IsValueKind<InteractionArgs> : std::true_type {};

}  // namespace sv
