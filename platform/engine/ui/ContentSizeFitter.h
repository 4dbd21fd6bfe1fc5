#pragma once

#include "platform/engine/ui/LayoutController.h"
#include "platform/engine/ui/UIBehaviour.h"

namespace sv {

enum class FitMode { Unconstrained, PreferredSize };

// Sizes its own rect to what its content asks for (a layout group's children, a text).
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void FitSelf() override;
};

}  // namespace sv
