#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ioc/InjectionTraits.h"

namespace sv {

// A request to the location indicator: point from one object to another, with a message.
struct IndicateLocationArgs {
    // The opening command puts the player's soldier in place of a missing `from`.
    bool userPlayerIfFromIsNull = false;
    Ref<Transform> from;
    Ref<Transform> to;
    // Above 0 the indicator closes itself that many seconds after it opened.
    float selfDestroyAfter = 0.0f;
    std::string message;
    // Only close the indicator.
    bool clear = false;
};

template <>
struct IsValueKind<IndicateLocationArgs> : std::true_type {};

}  // namespace sv
