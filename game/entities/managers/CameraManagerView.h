#pragma once

#include "framework/view/MVCView.h"

namespace sv {

// The level's virtual cameras.
class CameraManagerView : public MVCView {};

}  // namespace sv
