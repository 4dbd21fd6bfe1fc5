#pragma once

#include "framework/context/MVCContextRoot.h"

namespace sv {

// A stand-alone root for a canvas scene: its context is a plain BaseUIContext on the root's
// own object, started and launched as soon as it is made.
class DefaultUICanvasRoot : public MVCContextRoot<> {
protected:
    void InitializeContext() override;
};

}  // namespace sv
