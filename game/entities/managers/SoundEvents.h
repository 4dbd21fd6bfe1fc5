#pragma once

#include "game/data/enums/SoundType.h"
#include "platform/ioc/Signal.h"

namespace sv {

// The one way button taps of the whole interface reach the sound manager: buttons raise it
// with their sound, the sound mediators answer it.
struct SoundEvents {
    static inline Signal<SoundType> ButtonClick;
};

}  // namespace sv
