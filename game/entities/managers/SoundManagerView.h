#pragma once

#include "framework/view/MVCView.h"

namespace sv {

// The scene's sound player; which event plays which sound is its mediator's.
class SoundManagerView : public MVCView {};

}  // namespace sv
